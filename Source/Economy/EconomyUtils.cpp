#include "Source/Economy/EconomyUtils.h"

#include <fmt/format.h>

#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Resources/DataAsset.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/EconomyNumbers.h"
#include "Source/Economy/GameEconomyFile.h"
#include "Source/Economy/LevelsEconomyFile.h"
#include "Source/Economy/ShopEconomyFile.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

// Table type name to table.
std::map<std::string, std::shared_ptr<EconomyConfig>>& CachedEconomies() {
    static std::map<std::string, std::shared_ptr<EconomyConfig>> cache;
    return cache;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("EconomyUtils", [] { EconomyUtils::Reset(); });

// Looked up at every request rather than kept: the locator owns the service and may be reset.
bool IsProgressInited() {
    auto* progress = ServiceLocator::Get<ProgressService>();
    return progress != nullptr && progress->IsProgressInited();
}

// The table held by the built-in asset of class File; an empty table, logged, when the asset is missing.
template <class File, class Table>
std::shared_ptr<Table> BuiltIn(Table File::*table) {
    engine::Ref<File> asset;
    try {
        asset = engine::DataAsset::Load<File>(File::ResourcePath);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("{} could not be loaded: {}", File::ResourcePath, e.what()));
    }
    if (!asset) {
        engine::Log::Error(fmt::format("The built-in economy table {} is missing; an empty table is used",
                                       File::ResourcePath));
        return std::make_shared<Table>();
    }
    return std::make_shared<Table>((*asset).*table);
}

// The remote text when it is not blank and is a valid table, else the built-in asset's table.
template <class File, class Table>
std::shared_ptr<Table> RemoteOrBuiltIn(const std::string& text, const char* field, Table File::*table) {
    if (EconomyNumbers::IsBlank(text)) {
        engine::Log::Info(fmt::format("Orvex.gameConfig.{} is IsNullOrWhiteSpace", field));
        return BuiltIn(table);
    }
    engine::Log::Info(fmt::format("Orvex.gameConfig.{} is not empty", field));
    auto remote = std::make_shared<Table>();
    try {
        ReadEconomyText(text, *remote);
    } catch (const std::exception& e) {
        // One bad remote text must not take every economy read down with it.
        engine::Log::Error(fmt::format(
            "Orvex.gameConfig.{} is not a valid table ({}); the built-in table is used", field, e.what()));
        return BuiltIn(table);
    }
    return remote;
}

}  // namespace

std::shared_ptr<GameEconomy> EconomyUtils::GetGameEconomy() {
    auto table = RemoteOrBuiltIn(engine::PublisherSdk::Current()->GetGameConfig().GameEconomy, "GameEconomy",
                                 &GameEconomyFile::GameEconomy);
    // The buildings' text names are read here, once; a name that does not parse is reported now.
    ResolveBuildingNames(table->Buildings);
    return table;
}

std::shared_ptr<LevelsEconomy> EconomyUtils::GetLevelsEconomy() {
    return RemoteOrBuiltIn(engine::PublisherSdk::Current()->GetGameConfig().LevelsEconomy, "LevelsEconomy",
                           &LevelsEconomyFile::LevelsEconomy);
}

std::shared_ptr<ShopEconomy> EconomyUtils::GetShopEconomy() {
    return BuiltIn(&ShopEconomyFile::ShopEconomy);
}

std::shared_ptr<EconomyConfig> EconomyUtils::GetEconomy(const std::string& typeName) {
    if (!IsProgressInited()) {
        throw EconomyError("Try to load economy before progress is inited.");
    }
    auto& cache = CachedEconomies();
    if (auto found = cache.find(typeName); found != cache.end()) {
        return found->second;
    }
    std::shared_ptr<EconomyConfig> table;
    if (typeName == "GameEconomy") {
        table = GetGameEconomy();
    } else if (typeName == "ShopEconomy") {
        table = GetShopEconomy();
    } else if (typeName == "LevelsEconomy") {
        table = GetLevelsEconomy();
    } else {
        throw EconomyError("Unknown economy type.");
    }
    cache[typeName] = table;
    return table;
}

void EconomyUtils::Reset() {
    CachedEconomies().clear();
}

}  // namespace game
