/*
 * Finds levels, waves and named resource types in the content data, applies resource entries to
 * the running services and puts a level's view into the scene. FindLevel reads through Levels, and
 * FindWave takes the level it gives and accepts null, so the two can be chained without a check
 * between them. The results point into the table itself, so they hold only as long as that table
 * stays in place. Failures come back as nullptr or an empty optional. The one state kept here is
 * the set of waves already reported as absent.
 */
#include "Source/GameStage/LevelRoadContent.h"

#include <exception>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Serialization/EnumNames.h"

namespace game::levelroad {

namespace {

// Function-local, so the set is built on first use, whatever the order in which static objects of
// the program are initialised. The key is the level id, then the wave id.
std::set<std::pair<int32_t, int32_t>>& ReportedWaves() {
    static std::set<std::pair<int32_t, int32_t>> reported;
    return reported;
}

// The bool exists only to run the registration at start-up. After a static reset an absent wave is
// logged again.
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("LevelRoadContent", [] { ReportedWaves().clear(); });

// The comparison is exact, case included. Entries are tried in table order, so the first match
// wins.
template <class E>
std::optional<E> MemberNamed(const std::string& name) {
    for (const auto& [member, memberName] : EnumNames<E>::Entries) {
        if (memberName == name) {
            return member;
        }
    }
    return std::nullopt;
}

// The placeholder takes the enum name of the background, so renaming a LevelBgType member also
// changes which template is looked for.
constexpr const char* LevelTemplate = "Prefabs/Levels/Level_{}";

// A template that doesn't load or instantiate gives nullptr without a line here, since
// CreateLevelView logs what follows from it. Only a template that loads but lacks the view is
// logged on the spot.
LevelView* Instantiated(const std::string& path) {
    engine::Ref<engine::SceneObject> prototype = engine::Templates::Load(path);
    if (!prototype) {
        return nullptr;
    }
    engine::Ref<engine::SceneObject> instance = engine::Instantiate(*prototype);
    if (!instance) {
        return nullptr;
    }
    if (auto* view = instance->GetComponent<LevelView>()) {
        return view;
    }
    engine::Log::Error(fmt::format("The template {} holds no level view", path));
    // Without this the object that has no view would stay in the scene beside the fallback's
    // instance.
    engine::Destroy(instance.Get());
    return nullptr;
}

}  // namespace

// Reading the table may throw; the exception stops here, so callers only test for null. A failure
// isn't remembered: the next call tries again, and logs again if it fails.
const std::vector<LevelEconomy>* Levels() {
    try {
        return &Get::LevelsEconomy().Levels;
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("The levels table can't be read: {}", e.what()));
        return nullptr;
    }
}

// nullptr means either an unknown id or an unreadable table; only the second has been logged by
// then.
const LevelEconomy* FindLevel(int32_t levelId) {
    const std::vector<LevelEconomy>* levels = Levels();
    if (!levels) {
        return nullptr;
    }
    for (const LevelEconomy& level : *levels) {
        if (level.LevelId == levelId) {
            return &level;
        }
    }
    return nullptr;
}

const LevelWaveEconomy* FindWave(const LevelEconomy* level, int32_t waveId) {
    if (!level) {
        return nullptr;
    }
    for (const LevelWaveEconomy& wave : level->Waves) {
        if (wave.WaveId == waveId) {
            return &wave;
        }
    }
    // insert gives true only for a new pair: asking for wave 9 of level 3 twice logs the first
    // time and is silent the second.
    if (ReportedWaves().insert({level->LevelId, waveId}).second) {
        engine::Log::Error(fmt::format("The level {} has no wave {}", level->LevelId, waveId));
    }
    return nullptr;
}

std::optional<ResourceType> ResourceNamed(const std::string& name) {
    return MemberNamed<ResourceType>(name);
}

std::optional<CurrencyType> CurrencyNamed(const std::string& name) {
    return MemberNamed<CurrencyType>(name);
}

// The name is resolved before the service is tested, so an unknown name is logged even when its
// service is absent. A known name without its service is passed over silently.
void ApplyResources(const std::vector<BuildingResourceData>& entries, ApplyMode mode) {
    auto* resources = Get::Service<ResourceSystem>();
    auto* currencies = Get::Service<CurrencySystem>();
    for (const BuildingResourceData& entry : entries) {
        if (entry.Type == BuildingProductionType::Resource) {
            std::optional<ResourceType> type = ResourceNamed(entry.P1);
            if (!type) {
                engine::Log::Error(fmt::format("Unknown resource in start resources: '{}'; skipped", entry.P1));
            } else if (resources) {
                // With two entries of 50 and 30 for one resource, Set leaves 30, while Add asks
                // for a change of 50 and then of 30.
                if (mode == ApplyMode::Set) {
                    resources->SetResource(*type, entry.Amount);
                } else {
                    resources->ModifyResource(*type, entry.Amount);
                }
            }
        } else if (entry.Type == BuildingProductionType::Currency) {
            std::optional<CurrencyType> type = CurrencyNamed(entry.P1);
            if (!type) {
                engine::Log::Error(fmt::format("Unknown currency in start resources: '{}'; skipped", entry.P1));
            } else if (currencies) {
                if (mode == ApplyMode::Set) {
                    currencies->SetCurrencyUntracked(*type, entry.Amount);
                } else {
                    currencies->ModifyCurrency(*type, entry.Amount, OperationSourceType::AdBonus);
                }
            }
        } else {
            engine::Log::Error("Unsupported production type in start resources: " + EnumToName(entry.Type));
        }
    }
}

LevelView* CreateLevelView(const LevelEconomy& level) {
    std::string path = fmt::format(fmt::runtime(LevelTemplate), EnumToName(level.LevelBg));
    if (LevelView* view = Instantiated(path)) {
        return view;
    }
    std::string fallback = fmt::format(fmt::runtime(LevelTemplate), EnumToName(LevelBgType::Basic));
    // A level whose own background is Basic has the same path twice; a second try would only
    // repeat the failure, so it goes straight to the last error.
    if (fallback != path) {
        engine::Log::Error(fmt::format("The level {} has no template {}; it is played on {}", level.LevelId,
                                       path, fallback));
        if (LevelView* view = Instantiated(fallback)) {
            return view;
        }
    }
    engine::Log::Error(fmt::format("The level {} has no level view; it is played without a field",
                                   level.LevelId));
    return nullptr;
}

// An unchanged number takes the ForceEvent branch, for instance when a level restarts at wave 1
// while 1 is still held. Each call takes just one branch, so listeners aren't told twice.
void SetWaveNotified(int32_t wave) {
    EventVariable<int32_t>& current = Get::LevelViewVars().Wave;
    if (current.Value() == wave) {
        current.ForceEvent();
    } else {
        current.SetValue(wave);
    }
}

// The pointer is borrowed from the service, which keeps ownership. It is also null when the
// service runs but holds no events object.
AnalyticsEvents* Analytics() {
    auto* service = Get::Service<AnalyticsService>();
    return service ? service->Events.get() : nullptr;
}

}  // namespace game::levelroad
