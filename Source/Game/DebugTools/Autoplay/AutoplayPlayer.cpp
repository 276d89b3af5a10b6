#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"

#include <array>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Touch.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Button.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

// The finger the player presses with; the backend's mouse is finger 0.
constexpr int PlayerFinger = 7;

struct PlayerState {
    bool Running = false;
    int32_t Levels = 0;
    int32_t Completed = 0;
    std::vector<std::string> Story;
    engine::RoutineHandle Routine;
    SubStageName Seen = SubStageName::LevelLoad;
    bool SeenAny = false;
    bool StartPressed = false;
    bool MissingStartSaid = false;
    double LevelStartTime = 0;
};

PlayerState& State() {
    static PlayerState state;
    return state;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("AutoplayPlayer", [] { AutoplayPlayer::Reset(); });

void Tell(std::string line) {
    engine::Log::Info("Autoplay: " + line);
    State().Story.push_back(std::move(line));
}

int32_t LevelId() {
    const auto& origin = Get::LevelViewVars().CurrentLevelOrigin;
    return origin ? origin->LevelId : 0;
}

// The centre of an active button's rectangle, in screen pixels; false when there is none on screen.
bool FindButton(const char* name, engine::Vector2& position) {
    for (engine::Button* button : engine::SceneManager::FindObjectsOfType<engine::Button>()) {
        engine::SceneObject& object = button->GetSceneObject();
        if (object.GetName() != name || !object.ActiveInHierarchy()) {
            continue;
        }
        auto* rect = dynamic_cast<engine::RectTransform*>(&object.GetTransform());
        if (!rect) {
            continue;
        }
        std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
        position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        return true;
    }
    return false;
}

engine::Routine Tap(engine::Vector2 position) {
    engine::Input::FeedTouch(PlayerFinger, engine::TouchPhase::Began, position);
    co_await engine::NextFrame{};
    engine::Input::FeedTouch(PlayerFinger, engine::TouchPhase::Ended, position);
}

void OnSubStage(SubStageName stage) {
    PlayerState& s = State();
    LevelViewVars& level = Get::LevelViewVars();
    double now = engine::Time::GameTimeAsDouble();
    switch (stage) {
        case SubStageName::LevelLoad:
        case SubStageName::LevelResume:
            s.LevelStartTime = now;
            Tell(fmt::format("level {} begins", LevelId()));
            break;
        case SubStageName::Battle:
            Tell(fmt::format("level {} wave {}: the battle begins, gate {:.0f}", LevelId(), level.Wave.Value(),
                             level.GateHealth.Value()));
            break;
        case SubStageName::LastChance:
            Tell(fmt::format("level {} wave {}: the gate falls", LevelId(), level.Wave.Value()));
            break;
        case SubStageName::LevelComplete:
            ++s.Completed;
            Tell(fmt::format("level {} won after {} waves, gate {:.0f}, {:.1f} s of game time", LevelId(),
                             level.Wave.Value(), level.GateHealth.Value(), now - s.LevelStartTime));
            break;
        case SubStageName::LevelFail:
            Tell(fmt::format("level {} lost in wave {}, {:.1f} s of game time", LevelId(), level.Wave.Value(),
                             now - s.LevelStartTime));
            break;
        default:
            break;
    }
    s.StartPressed = false;
}

void PlayFrame() {
    PlayerState& s = State();
    if (Get::ViewVars().CurrentStage.Value() != StageName::Gameplay) {
        return;
    }
    SubStageName stage = Get::LevelViewVars().CurrentSubStage.Value();
    if (!s.SeenAny || stage != s.Seen) {
        s.SeenAny = true;
        s.Seen = stage;
        OnSubStage(stage);
    }
    if (s.Levels > 0 && s.Completed >= s.Levels) {
        Tell(fmt::format("{} levels won; the run ends", s.Completed));
        if (auto* progress = Get::Service<ProgressService>()) {
            progress->ForceSaveProgress();
        }
        s.Running = false;
        if (engine::Application* app = engine::Application::Current()) {
            app->Quit();
        }
        return;
    }
    if (stage == SubStageName::Preparation && !s.StartPressed) {
        engine::Vector2 position;
        if (FindButton(AutoplayPlayer::StartButtonName, position)) {
            s.StartPressed = true;
            CoroutineHelper::Coroutine(Tap(position));
        } else if (!s.MissingStartSaid) {
            s.MissingStartSaid = true;
            Tell("there is no start button on screen; the player waits");
        }
    }
}

engine::Routine PlayRoutine() {
    while (State().Running) {
        PlayFrame();
        co_await engine::NextFrame{};
    }
}

}  // namespace

void AutoplayPlayer::Start(int32_t levels) {
    Stop();
    PlayerState& s = State();
    s.Running = true;
    s.Levels = levels;
    Tell(levels > 0 ? fmt::format("plays {} levels", levels) : std::string("plays on"));
    s.Routine = CoroutineHelper::Coroutine(PlayRoutine());
}

void AutoplayPlayer::Stop() {
    CoroutineHelper::Stop(State().Routine);
    State().Running = false;
}

bool AutoplayPlayer::IsRunning() {
    return State().Running;
}

int32_t AutoplayPlayer::LevelsCompleted() {
    return State().Completed;
}

const std::vector<std::string>& AutoplayPlayer::Story() {
    return State().Story;
}

void AutoplayPlayer::Reset() {
    State() = PlayerState{};
}

}  // namespace game
