/*
 * Builds a level from its table row in a fixed order: Initialize keeps the stage's arguments, Show
 * finds the row and its world, then fills the shared LevelViewVars, the resources and the cards.
 * LoadCurrentLevel returns null when there is no level to set up, and Show then skips that part.
 * The start is announced after the setup, so listeners read finished values. LoadLevelWorld keeps
 * no state of its own, which lets the level resume use it too.
 */
#include "Source/GameStage/SubStages/LevelLoadSubStage.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Events/EventLevelStarted.h"
#include "Source/Game/Get.h"
#include "Source/Game/Levels/LevelView.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/Tutorial/TutorialSystem.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/GameStage/LevelRoadContent.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

void LevelLoadSubStage::Initialize(const std::any& data) {
    GameplaySubStage::Initialize(data);
    _args = ArgsAs<GameplayStageArgs>(data);
}

void LevelLoadSubStage::LoadLevelWorld(const LevelEconomy& level) {
    LevelViewVars& vars = Get::LevelViewVars();
    LevelView* view = levelroad::CreateLevelView(level);
    vars.LevelView = view;
    // Past the start tutorial (which would switch it on at its step) the zone is shown and works from the start.
    if (TutorialSystem::IsStartTutorialPassed()) {
        Get::TutorialVars().IsActivationZoneActive.SetValue(true);
    }
    // The view is stored in the view vars before the grid and the zone are told of the load. When
    // no view could be created neither is told, but the camera still moves.
    if (view) {
        if (vars.GridManager) {
            vars.GridManager->OnLevelLoaded();
        }
        if (vars.ActivationZoneManager) {
            vars.ActivationZoneManager->OnLevelLoaded();
        }
    }
    if (auto& camera = LevelRoadHooks::Current().MoveCameraToStage) {
        camera(SubStageName::Preparation, true);
    }
}

const LevelEconomy* LevelLoadSubStage::LoadCurrentLevel() {
    LevelViewVars& vars = Get::LevelViewVars();
    // A level given in the arguments wins over the current one.
    const std::shared_ptr<LevelViewOrigin>& origin = _args && _args->Level ? _args->Level : vars.CurrentLevelOrigin;
    if (!origin) {
        engine::Log::Error("The level load was given no level to load");
        return nullptr;
    }
    int32_t key = origin->IsCampaignLevel ? origin->LevelTypeId : origin->LevelId;
    const LevelEconomy* level = levelroad::FindLevel(key);
    // Stored even when null, so that a failed lookup doesn't leave the previous level's row in the
    // view vars.
    vars.LevelEconomy = level;
    if (!level) {
        engine::Log::Error(fmt::format("There is no level {} in the levels table; nothing is loaded", key));
        return nullptr;
    }
    vars.LevelName.SetValue(level->LevelName);
    LoadLevelWorld(*level);
    return level;
}

void LevelLoadSubStage::SetStartResources(const LevelEconomy& level) {
    if (auto* resources = Get::Service<ResourceSystem>()) {
        // Every resource type goes to 0 first, because the level's start list need not name them
        // all: 30 left over from an earlier level of a type the list omits would otherwise carry
        // over.
        for (const auto& [type, name] : EnumNames<ResourceType>::Entries) {
            resources->SetResource(type, 0);
        }
    }
    if (auto* currencies = Get::Service<CurrencySystem>()) {
        currencies->SetCurrencyUntracked(CurrencyType::Soft, 0);
    }
    levelroad::ApplyResources(level.StartResources, levelroad::ApplyMode::Set);
}

// Adds on top of the start resources, so it has to run after SetStartResources: a start of 50 and
// a bonus of 20 give 70, while in the other order the bonus would be wiped by the reset to 0.
void LevelLoadSubStage::GiveAdBonusResources(const LevelEconomy& level) {
    levelroad::ApplyResources(level.AdBonusResources, levelroad::ApplyMode::Add);
}

void LevelLoadSubStage::Show() {
    LevelViewVars& vars = Get::LevelViewVars();
    const LevelEconomy* level = LoadCurrentLevel();
    if (level) {
        vars.LevelType.SetValue(level->LevelType);
        // Waves are counted from 1. The row may be null, in which case the preparation's timer is
        // set to 0.
        vars.WaveEconomy = levelroad::FindWave(level, 1);
        levelroad::SetWaveNotified(1);
        vars.GateHealth.SetValue(static_cast<float>(level->BaseHp));
        vars.InitEconomyValues();
        SetStartResources(*level);
        if (_args && _args->GiveAdBonus) {
            GiveAdBonusResources(*level);
        }
        // The cards come from a hook; without one the gap is reported and the level goes on.
        if (auto& cards = LevelRoadHooks::Current().CreateBuildingCards) {
            cards(level->StartBuildings);
        } else {
            LevelRoadHooks::ReportMissing("building cards", "the level starts without cards");
        }
    }

    const std::shared_ptr<LevelViewOrigin>& origin = vars.CurrentLevelOrigin;
    if (origin) {
        if (AnalyticsEvents* analytics = levelroad::Analytics()) {
            if (origin->IsCampaignLevel) {
                analytics->LevelStarted(origin->LevelId, vars.LevelIdIncremental.Value());
                analytics->ChunkStarted(origin->LevelId, 1);
            } else {
                analytics->ExtraLevelStarted(EnumToName(origin->LevelType), origin->LevelId);
            }
        }
        EventLevelStarted started;
        started.Type = vars.LevelType.Value();
        started.IsCampaignLevel = origin->IsCampaignLevel;
        started.LevelId = origin->IsCampaignLevel ? origin->LevelId : origin->LevelTypeId;
        ViewEventBus::Publish(started);
    }
    // Reached on the failed paths as well, so a level that couldn't be loaded doesn't hold up the
    // stage.
    FinishNextFrame();
}

}  // namespace game
