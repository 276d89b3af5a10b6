#pragma once

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Ref.h"

namespace game {

// Base of a settings asset of class T (T derives from SettingsScriptableObject<T>): loaded on first use from
// "Settings/" followed by the class name and cached. A destroyed or unloaded asset, and a failed load, count
// as none: the next use loads again. Main thread only.
template <class T>
class SettingsScriptableObject : public engine::DataAsset {
public:
    static std::string FileName() { return "Settings/" + engine::ShortTypeName<T>(); }

    // The cached asset, loaded first when there is none; none while the resource is missing.
    static engine::Ref<T> Asset() {
        static const bool registered [[maybe_unused]] = engine::StaticReset::Register(
            "SettingsScriptableObject<" + engine::ShortTypeName<T>() + ">", [] { _asset.Reset(); });
        if (_asset.IsAlive()) {
            return _asset;
        }
        engine::Log::Info("SettingsScriptableObject. Loading from resources : " + FileName());
        try {
            _asset = engine::DataAsset::Load<T>(FileName());
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("{} could not be loaded: {}", FileName(), e.what()));
            _asset.Reset();
        }
        return _asset;
    }

protected:
    SettingsScriptableObject() = default;

private:
    static inline engine::Ref<T> _asset;
};

}  // namespace game
