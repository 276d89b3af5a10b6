#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Ref.h"

namespace engine {

// An asset held by its resource path (a sprite, a material, a clip, a controller), loaded on first use. T
// provides `static Ref<T> LoadAsset(std::string_view path)`. Stored in templates and assets as the path
// text; an empty path is none. A path that can't be loaded is logged once per holder and not tried again
// until the path changes, so a missing asset costs nothing per frame.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string path) : _path(std::move(path)) {}
    AssetRef(const char* path) : _path(path ? path : "") {}

    const std::string& Path() const { return _path; }
    bool IsSet() const { return !_path.empty(); }

    void SetPath(std::string path) {
        _path = std::move(path);
        _asset.Reset();
        _failed = false;
    }

    // The asset, or nullptr when no path is set or it can't be loaded.
    T* Get() const {
        if (T* asset = _asset.Get()) {
            return asset;
        }
        if (_path.empty() || _failed) {
            return nullptr;
        }
        std::string reason = "it is missing";
        try {
            _asset = T::LoadAsset(_path);
        } catch (const std::exception& e) {
            _asset.Reset();
            reason = e.what();
        }
        if (!_asset) {
            _failed = true;
            Log::Error(fmt::format("{} '{}' could not be loaded: {}", ShortTypeName<T>(), _path, reason));
        }
        return _asset.Get();
    }

    bool operator==(const AssetRef& other) const { return _path == other._path; }

private:
    std::string _path;
    mutable Ref<T> _asset;
    mutable bool _failed = false;
};

template <class Json, class T>
void to_json(Json& json, const AssetRef<T>& ref) {
    json = ref.Path();
}

template <class Json, class T>
void from_json(const Json& json, AssetRef<T>& ref) {
    ref.SetPath(json.is_null() ? std::string() : json.template get<std::string>());
}

}  // namespace engine
