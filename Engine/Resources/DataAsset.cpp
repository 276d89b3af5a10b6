/*
 * Turns JSON resources into DataAsset objects and keeps them in one table that owns them; callers
 * hold only a Ref. A load normalises the path and looks for that path and class in the table. Only
 * when nothing is found does it fetch the JSON, fill a new asset and enter it. The table has no
 * lock, so loads and unloads must stay on one thread.
 */
#include "Engine/Resources/DataAsset.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Resources/ResourcePath.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/JsonFieldReader.h"

namespace engine {

namespace {

// Loaded assets by normalised path and class: one path may be loaded as two classes, each its own asset.
using AssetKey = std::pair<std::string, std::type_index>;

std::map<AssetKey, std::unique_ptr<DataAsset>>& Loaded() {
    static std::map<AssetKey, std::unique_ptr<DataAsset>> loaded;
    return loaded;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("DataAsset", [] { DataAsset::UnloadAll(); });

// The field reader walks components; this one lends it an asset's field list.
class AssetFields final : public Component {
public:
    explicit AssetFields(DataAsset& asset) : _asset(asset) {}
    void Fields(FieldVisitor& visitor) override { _asset.Fields(visitor); }

private:
    DataAsset& _asset;
};

}  // namespace

void DataAsset::ReadFields(DataAsset& asset, const nlohmann::ordered_json& fields,
                           const std::string& context) {
    JsonFieldReader reader(context);
    AssetFields adapter(asset);
    reader.Read(adapter, fields, asset.GetName().empty() ? std::string("the asset") : asset.GetName());
    reader.ResolveReferences([](const nlohmann::ordered_json&) -> Object* {
        throw std::runtime_error("a data asset holds no references to scene objects");
    });
}

Ref<DataAsset> DataAsset::LoadAs(std::string_view path, std::type_index type, const Factory& make) {
    std::string normalized = ResourcePath::Normalize(path);
    auto& loaded = Loaded();
    AssetKey key{normalized, type};
    if (auto it = loaded.find(key); it != loaded.end()) {
        return Ref<DataAsset>(it->second.get());
    }

    std::optional<nlohmann::ordered_json> json = Resources::LoadJson(normalized);
    if (!json) {
        return nullptr;
    }
    if (!json->is_object()) {
        Log::Error(fmt::format("Data asset {} is not a JSON object ({}); it is not loaded", normalized,
                               json->type_name()));
        return nullptr;
    }
    std::unique_ptr<DataAsset> asset = make();
    // Named before the fields are read, because ReadFields uses the name as its label:
    // "Tuning/Enemies" gives "Enemies".
    asset->SetName(ResourcePath::FileName(normalized));
    ReadFields(*asset, *json, "Data asset " + normalized);
    // The Ref is taken while asset still points at the object; after the move into the table it is
    // null.
    Ref<DataAsset> result(asset.get());
    loaded.emplace(std::move(key), std::move(asset));
    return result;
}

void DataAsset::Unload(const DataAsset& asset) {
    auto& loaded = Loaded();
    // The search goes by address, since an asset keeps only the last segment of its path and can't
    // rebuild its key.
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        if (it->second.get() == &asset) {
            // Taken out first: a destructor that loads or unloads finds a consistent table.
            std::unique_ptr<DataAsset> doomed = std::move(it->second);
            loaded.erase(it);
            return;
        }
    }
}

void DataAsset::UnloadAll() {
    // The table is emptied before these assets die, so a destructor that calls Unload or
    // LoadedCount meets no half-destroyed entry. The clear is needed because a moved-from map is
    // only promised to be valid, not empty.
    auto doomed = std::move(Loaded());
    Loaded().clear();
    doomed.clear();
}

size_t DataAsset::LoadedCount() {
    return Loaded().size();
}

}  // namespace engine
