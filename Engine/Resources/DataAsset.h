#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class FieldVisitor;

// An asset of plain data (tuning authored by hand) stored as a JSON resource: one object holding the asset's
// fields by name, read through its Fields list the way a component's fields are read from a template.
// Loaded assets are kept by path and class until they are unloaded; a Ref to one reads as none from then on.
// Main thread only.
class DataAsset : public Object {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    // The last segment of the path it was loaded from; empty for an asset made in code.
    std::string GetName() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Lists the stored fields, in order. An asset has no scene: reference fields are left as none.
    virtual void Fields(FieldVisitor& /*visitor*/) {}

    // The asset of class T stored at the path: the one loaded before while it is still loaded, else read now.
    // None when the resource is missing (quietly: what that means is the caller's to say) or is not a JSON
    // object (logged as an error; nothing is kept, so the next call tries again). A value of the wrong
    // type is logged and that field keeps its default. A refused path throws engine::ResourceError.
    template <class T>
    requires std::derived_from<T, DataAsset> && std::default_initializable<T>
    static Ref<T> Load(std::string_view path) {
        return LoadAs(path, typeid(T), [] { return std::unique_ptr<DataAsset>(new T()); }).template As<T>();
    }

    // Reads stored fields into an asset; `context` names the source in log lines.
    static void ReadFields(DataAsset& asset, const nlohmann::ordered_json& fields,
                           const std::string& context);

    // Destroys a loaded asset (Refs to it read as none). An asset that was not loaded is left alone.
    static void Unload(const DataAsset& asset);
    // Destroys every loaded asset (the test fixture calls it through StaticReset).
    static void UnloadAll();
    static size_t LoadedCount();

private:
    using Factory = std::function<std::unique_ptr<DataAsset>()>;
    static Ref<DataAsset> LoadAs(std::string_view path, std::type_index type, const Factory& make);

    std::string _name;
};

}  // namespace engine
