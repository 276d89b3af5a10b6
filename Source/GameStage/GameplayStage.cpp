/*
 * Runs one level as a stage made of sub-stages. Initialize settles which level is played, and Show
 * then builds fresh sub-stages and their controller, initialises the managers and starts with
 * either the load or the resume sub-stage. Requests to leave run through LeaveLevel, which tears
 * down the level's shared state, and then FinishTowards, which hands over to the transition stage
 * with arguments naming what follows. Hide deinitialises the managers but keeps them, along with
 * the controller and sub-stage objects, for the next Show to reuse or replace.
 */
#include "Source/GameStage/GameplayStage.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Ads/AdsService.h"
#include "Source/Game/BaseManager.h"
#include "Source/Game/Events/EventCheatCompleteLevel.h"
#include "Source/Game/Events/EventCheatCompleteWave.h"
#include "Source/Game/Events/EventCheatFailLevel.h"
#include "Source/Game/Events/EventCheatJumpToWave.h"
#include "Source/Game/Events/EventRequestRestartLevel.h"
#include "Source/Game/Events/EventRequestReturnToMenu.h"
#include "Source/Game/Events/EventRequestStartNextLevel.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/ActivationZone/ActivationZoneManager.h"
#include "Source/Game/Logic/DamageOverTimeManager.h"
#include "Source/Game/Logic/Drag/DragManager.h"
#include "Source/Game/Logic/Grid/GridManager.h"
#include "Source/Game/Logic/SlowMotionManager.h"
#include "Source/Game/PopupFront.h"
#include "Source/Game/View/MetaLevelViewOrigin.h"
#include "Source/Game/ViewVars.h"
#include "Source/GameStage/LevelCoins.h"
#include "Source/GameStage/LevelRoadContent.h"
#include "Source/GameStage/LevelRoadHooks.h"
#include "Source/GameStage/SubStages/BattleSubStage.h"
#include "Source/GameStage/SubStages/LastChanceSubStage.h"
#include "Source/GameStage/SubStages/LevelCompleteSubStage.h"
#include "Source/GameStage/SubStages/LevelFailSubStage.h"
#include "Source/GameStage/SubStages/LevelLoadSubStage.h"
#include "Source/GameStage/SubStages/LevelResumeSubStage.h"
#include "Source/GameStage/SubStages/PowerUpShopSubStage.h"
#include "Source/GameStage/SubStages/PreparationSubStage.h"
#include "Source/GameStage/SubStages/WaveCompleteSubStage.h"
#include "Source/GameStageSystem/MetaStageArgs.h"
#include "Source/GameStageSystem/TransitionStageArgs.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

using ChangeListener = Action<>;

// Null when the service is absent or holds no data, so callers test the result before use.
ProgressData* Progress() {
    auto* service = Get::Service<ProgressService>();
    return service ? service->ProgressData() : nullptr;
}

void SaveSoon() {
    // Without the service the save is skipped silently.
    if (auto* service = Get::Service<ProgressService>()) {
        service->SaveProgress(true);
    }
}

std::string ReasonName(RestartReason reason) {
    switch (reason) {
        case RestartReason::LevelFail:
            return "LevelFail";
        case RestartReason::LevelFailAdBonus:
            return "LevelFailAdBonus";
        case RestartReason::PlayerRequest:
            return "PlayerRequest";
    }
    // A value outside the named reasons is reported as its number. The switch has no default
    // label, which lets a compiler that warns about unhandled enumerators point out a newly added
    // reason.
    return std::to_string(static_cast<int32_t>(reason));
}

// Reads the level counter from LevelViewVars, which LeaveLevel clears, so it has to be called
// before LeaveLevel. Campaign levels and the others go to different analytics calls; without
// analytics or an origin nothing is sent.
void ReportLevelLeft(const LevelViewOrigin* origin, const std::string& reason) {
    AnalyticsEvents* analytics = levelroad::Analytics();
    if (!analytics || !origin) {
        return;
    }
    if (origin->IsCampaignLevel) {
        analytics->ChunkFailed();
        analytics->LevelFailed(origin->LevelId, Get::LevelViewVars().LevelIdIncremental.Value(), 0, reason);
    } else {
        analytics->ExtraLevelFailed(EnumToName(origin->LevelType), 0, origin->LevelId, reason);
    }
}

// Creates a manager through an optional hook. An unset hook is reported and yields null, which
// GetOrCreateManagers filters out, so the level starts without that manager.
std::shared_ptr<BaseManager> Made(const std::function<std::shared_ptr<BaseManager>(LevelViewVars&)>& make,
                                  const char* name) {
    if (make) {
        return make(Get::LevelViewVars());
    }
    LevelRoadHooks::ReportMissing(name, "the level plays without it");
    return nullptr;
}

// The origin playing the level the counter names; level 1's (or the first) when the table lacks that id.
std::shared_ptr<LevelViewOrigin> OriginForCounter(int32_t counter) {
    const auto& origins = Get::ViewVars().LevelOrigins;
    int32_t id = GameplayStage::GetLevelId(counter);
    for (const auto& origin : origins) {
        if (origin && origin->LevelId == id) {
            return origin;
        }
    }
    // The empty list is handled before the fallback, because front() on an empty vector is
    // undefined.
    if (origins.empty()) {
        engine::Log::Error("There are no levels to play");
        return nullptr;
    }
    engine::Log::Error(fmt::format("The levels table has no level {}; level 1 is played", id));
    for (const auto& origin : origins) {
        if (origin && origin->LevelId == 1) {
            return origin;
        }
    }
    return origins.front();
}

}  // namespace

GameplayStage::GameplayStage() = default;

GameplayStage::~GameplayStage() {
    // Covers a stage destroyed while still shown; Hide removes the same listener in the normal
    // course.
    if (_stageController) {
        _stageController->StageChanged.Remove(ChangeListener::Bind<&GameplayStage::OnStageChanged>(this));
    }
}

int32_t GameplayStage::GetLevelId(int32_t incrementalId) {
    int32_t max = 0;
    if (const std::vector<LevelEconomy>* levels = levelroad::Levels()) {
        for (const LevelEconomy& level : *levels) {
            // Takes the highest id and not the number of rows, so gaps in the table do not shorten
            // the cycle.
            max = std::max(max, level.LevelId);
        }
    }
    if (max <= 0) {
        engine::Log::Error("The levels table holds no level with a positive id; level 1 is played");
        return 1;
    }
    if (incrementalId <= 0) {
        engine::Log::Error(fmt::format("The level counter {} names no level; level 1 is played", incrementalId));
        return 1;
    }
    // Wraps the counter, which starts at 1, into 1 to max: with max 10, counter 10 gives 9 % 10 +
    // 1 = 10, 11 gives 1 and 12 gives 2. The result may still be an id the table lacks, which
    // OriginForCounter handles.
    return (incrementalId - 1) % max + 1;
}

void GameplayStage::UpdateLevelViewOrigins() {
    ViewVars& view = Get::ViewVars();
    // The origins are built only while the list is empty. Later calls keep the same shared
    // objects, so changes other holders made to them survive.
    if (view.LevelOrigins.empty()) {
        if (const std::vector<LevelEconomy>* levels = levelroad::Levels()) {
            for (const LevelEconomy& level : *levels) {
                auto origin = std::make_shared<MetaLevelViewOrigin>();
                origin->LevelId = level.LevelId;
                origin->LevelTypeId = level.LevelId;
                origin->LevelType = level.LevelType;
                origin->LevelName = level.LevelName;
                origin->BgType = level.LevelBg;
                origin->IsLocked = true;
                origin->IsCampaignLevel = true;
                view.LevelOrigins.push_back(std::move(origin));
            }
        }
    }
    ProgressData* progress = Progress();
    // Without progress the counter is 0, which GetLevelId logs and turns into level 1.
    int32_t counter = progress ? progress->LevelIdIncremental : 0;
    Get::LevelViewVars().LevelIdIncremental.SetValue(counter);
    view.NextLevelToPlay = OriginForCounter(counter);
}

void GameplayStage::Initialize(const std::any& data) {
    AbstractStageBase::Initialize(data);
    _args = ArgsAs<GameplayStageArgs>(data);
    // Arguments that are absent or of another type end up here. UpdateLevelViewOrigins has to run
    // before the level is read, because it sets NextLevelToPlay; that stays null when there are no
    // levels.
    if (!_args) {
        engine::Log::Info("_args is null. creating default args");
        UpdateLevelViewOrigins();
        _args = std::make_shared<GameplayStageArgs>();
        _args->Level = Get::ViewVars().NextLevelToPlay;
        _args->GiveAdBonus = false;
    }
}

// Makes new objects on each call and passes ownership to the caller. The order does not choose the
// first sub-stage, which Show names when it initialises the controller.
std::vector<std::unique_ptr<AbstractStageBase>> GameplayStage::GetStages() {
    std::vector<std::unique_ptr<AbstractStageBase>> stages;
    stages.push_back(std::make_unique<PowerUpShopSubStage>());
    stages.push_back(std::make_unique<WaveCompleteSubStage>());
    stages.push_back(std::make_unique<LevelCompleteSubStage>());
    stages.push_back(std::make_unique<LevelFailSubStage>());
    stages.push_back(std::make_unique<LevelResumeSubStage>());
    stages.push_back(std::make_unique<LevelLoadSubStage>());
    stages.push_back(std::make_unique<LastChanceSubStage>());
    stages.push_back(std::make_unique<PreparationSubStage>());
    stages.push_back(std::make_unique<BattleSubStage>());
    return stages;
}

const std::vector<std::shared_ptr<BaseManager>>& GameplayStage::GetOrCreateManagers() {
    // Managers are made once per stage object; a later Show initialises the same ones again.
    if (!_managers.empty()) {
        return _managers;
    }
    LevelViewVars& vars = Get::LevelViewVars();
    LevelRoadHooks& hooks = LevelRoadHooks::Current();
    // The list is filled locally and stored at the end, so an exception midway leaves _managers
    // empty and the next call starts over. Its order is also the order in which Show initialises
    // and Hide deinitialises the managers.
    std::vector<std::shared_ptr<BaseManager>> managers;
    managers.push_back(Made(hooks.CreateLevelModelManager, "level model manager"));
    managers.push_back(Made(hooks.CreatePowerUpManager, "power-up manager"));
    managers.push_back(Made(hooks.CreateBuildingsManager, "buildings manager"));
    // Managers made here directly are also published in LevelViewVars, so the list and the
    // variables share ownership of one object.
    vars.DamageOverTimeManager = std::make_shared<DamageOverTimeManager>();
    managers.push_back(vars.DamageOverTimeManager);
    vars.SlowMotionManager = std::make_shared<SlowMotionManager>();
    managers.push_back(vars.SlowMotionManager);
    vars.GridManager = std::make_shared<GridManager>();
    managers.push_back(vars.GridManager);
    vars.ActivationZoneManager = std::make_shared<ActivationZoneManager>();
    managers.push_back(vars.ActivationZoneManager);
    managers.push_back(Made(hooks.CreateItemDragHandlerManager, "item drag handler manager"));
    vars.DragManager = std::make_shared<DragManager>();
    managers.push_back(vars.DragManager);
    // Dropping the nulls lets the loops in Show and Hide call every manager without a test.
    std::erase(managers, nullptr);
    _managers = std::move(managers);
    return _managers;
}

void GameplayStage::Show() {
    if (!_isAppLoadedPublished) {
        if (std::shared_ptr<engine::IPublisherSdk> sdk = engine::PublisherSdk::Current()) {
            sdk->ApplicationLoaded();
        }
        // Set even when there is no SDK, so the notice is attempted on the first showing only.
        _isAppLoadedPublished = true;
    }
    if (!_args) {
        // Shown without Initialize.
        Initialize({});
    }
    LevelViewVars& vars = Get::LevelViewVars();
    Get::ViewVars().CurrentStage.SetValue(StageName::Gameplay);
    vars.CurrentLevelOrigin = _args->Level;

    // The sub-stages of the previous showing go only now: none of them is running any more.
    _subStages = GetStages();
    ClearSubStages();
    std::vector<AbstractStageBase*> list;
    for (const auto& stage : _subStages) {
        AddSubStage(*stage);
        // The controller receives bare pointers. _subStages owns the objects and must keep them
        // for as long as the controller uses them.
        list.push_back(stage.get());
    }
    _stageController = std::make_unique<StageController>(list);

    ProgressData* progress = Progress();
    auto& hasSnapshot = LevelRoadHooks::Current().HasSnapshot;
    // Resuming takes progress data, an installed snapshot hook and that hook's agreement;
    // otherwise the level is loaded afresh.
    bool resume = progress && hasSnapshot && hasSnapshot(*progress);

    // Managers are initialised before the controller gets its first sub-stage, so that sub-stage
    // finds them ready.
    for (const auto& manager : GetOrCreateManagers()) {
        manager->Init();
    }
    PopupFront::ShowPopup(PopupType::GameHud);
    // The listener is added before Init so that a change announced during Init is not missed.
    _stageController->StageChanged.Add(ChangeListener::Bind<&GameplayStage::OnStageChanged>(this));
    // The any holds a copy of the shared pointer, so the sub-stage and this stage see the same
    // arguments object.
    _stageController->Init(resume ? SubStageName::LevelResume : SubStageName::LevelLoad,
                           std::any(_args));

    SubscribeOnView([this](const EventRequestStartNextLevel& e) { OnStartNextLevelRequested(e); });
    SubscribeOnView([this](const EventRequestRestartLevel& e) { OnRestartLevelRequested(e); });
    SubscribeOnView([](const EventCheatJumpToWave&) {});
    SubscribeOnView([this](const EventCheatCompleteWave&) { CheatTo(SubStageName::PowerUpShop); });
    SubscribeOnView([this](const EventCheatCompleteLevel&) { CheatTo(SubStageName::LevelComplete); });
    SubscribeOnView([this](const EventCheatFailLevel&) { CheatTo(SubStageName::LevelFail); });
    // Publishes the first sub-stage explicitly, whether or not Init announced a change.
    OnStageChanged();

    if (progress && progress->IsRateUsShowed) {
        if (auto* ads = Get::Service<AdsService>()) {
            ads->ShowBanner();
        }
    }
}

void GameplayStage::Hide() {
    for (const auto& manager : _managers) {
        manager->Deinit();
    }
    if (_stageController) {
        // The listener goes before Dispose, so nothing the controller announces while shutting
        // down reaches OnStageChanged.
        _stageController->StageChanged.Remove(ChangeListener::Bind<&GameplayStage::OnStageChanged>(this));
        _stageController->Dispose();
    }
    // The controller goes with the next showing: the sub-stage that led here may still be on the way out.
    ClearSubStages();
    PopupFront::HidePopupByType(PopupType::GameHud);
}

void GameplayStage::OnStageChanged() {
    if (!_stageController) {
        return;
    }
    if (IStage* stage = _stageController->Stage()) {
        game::StageId current = stage->StageId();
        // A stage id can hold something other than a sub-stage name; get_if then returns null and
        // the published sub-stage stays as it was.
        if (const auto* id = std::get_if<SubStageName>(&current)) {
            Get::LevelViewVars().CurrentSubStage.SetValue(*id);
        }
    }
}

void GameplayStage::CheatTo(SubStageName stage) {
    if (_stageController) {
        _stageController->CheatInit(stage);
    }
}

// The order matters: the running sub-stage is hidden and the coins are settled while the level's
// shared state still stands, and only then is that state cleared. Whatever a caller needs from
// LevelViewVars must be read beforehand.
void GameplayStage::LeaveLevel() {
    if (_stageController) {
        _stageController->HideCurrentStage();
    }
    LevelCoins::SettleAll();
    Get::LevelViewVars().Clear();
}

void GameplayStage::FinishTowards(std::shared_ptr<TransitionStageArgs> args) {
    // The next stage is set before StageFinished is raised, so whoever handles the event can
    // already read it.
    _nextStage = StageName::Transition;
    StageFinished(this, StageCallbackEventArgs{std::move(args)});
}

void GameplayStage::FinishTowardsLevel(std::shared_ptr<LevelViewOrigin> level, bool giveAdBonus) {
    auto args = std::make_shared<TransitionStageArgs>();
    args->NextStage = StageName::Gameplay;
    args->GameplayArgs = std::make_shared<GameplayStageArgs>();
    args->GameplayArgs->Level = std::move(level);
    args->GameplayArgs->GiveAdBonus = giveAdBonus;
    FinishTowards(std::move(args));
}

void GameplayStage::OnStartNextLevelRequested(const EventRequestStartNextLevel& /*e*/) {
    ProgressData* progress = Progress();
    // The saved counter wins over the published one, which serves only when there is no progress.
    // The counter is read here, not advanced.
    int32_t counter = progress ? progress->LevelIdIncremental : Get::LevelViewVars().LevelIdIncremental.Value();
    Get::LevelViewVars().LevelIdIncremental.SetValue(counter);
    Get::ViewVars().NextLevelToPlay = OriginForCounter(counter);
    LeaveLevel();
    // NextLevelToPlay lives in ViewVars, so clearing LevelViewVars in LeaveLevel does not touch
    // it.
    FinishTowardsLevel(Get::ViewVars().NextLevelToPlay, false);
}

void GameplayStage::OnRestartLevelRequested(const EventRequestRestartLevel& e) {
    // An event without a level restarts the one this stage was given. The local shared pointer
    // keeps the origin alive while LeaveLevel clears the level's state.
    std::shared_ptr<LevelViewOrigin> origin = e.LevelOrigin ? e.LevelOrigin : _args->Level;
    ReportLevelLeft(origin.get(), ReasonName(e.Reason));
    if (ProgressData* progress = Progress()) {
        // The stored level model is dropped before saving, so the saved progress does not carry
        // the abandoned attempt.
        progress->CurrentLevelModel = nullptr;
        SaveSoon();
    }
    LeaveLevel();
    FinishTowardsLevel(std::move(origin), e.AdBonusUsed);
}

void GameplayStage::OnReturnToMenuRequested(const EventRequestReturnToMenu& e) {
    ProgressData* progress = Progress();
    if (e.Reason == ReturnToMenuReason::LevelAbandoned) {
        ReportLevelLeft(e.LevelOrigin.get(), "LevelExit");
    } else if (e.Reason == ReturnToMenuReason::LevelCompleted && progress && e.LevelOrigin &&
               e.LevelOrigin->IsCampaignLevel) {
        auto& completed = progress->CompletedLevels;
        // The list is kept free of duplicates: completing level 3 again adds no second 3.
        if (std::find(completed.begin(), completed.end(), e.LevelOrigin->LevelId) == completed.end()) {
            completed.push_back(e.LevelOrigin->LevelId);
        }
    }
    if (progress) {
        progress->CurrentLevelModel = nullptr;
        SaveSoon();
    }
    LeaveLevel();
    auto args = std::make_shared<TransitionStageArgs>();
    args->NextStage = StageName::Meta;
    args->MetaArgs = std::make_shared<MetaStageArgs>();
    args->MetaArgs->Reason = e.Reason;
    args->MetaArgs->Level = e.LevelOrigin;
    args->MetaArgs->RedirectFeature = e.RedirectFeature;
    FinishTowards(std::move(args));
}

}  // namespace game
