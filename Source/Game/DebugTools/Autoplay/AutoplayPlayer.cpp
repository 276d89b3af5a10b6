/*
 * Plays the game by feeding mouse input, one decision per pass of a coroutine loop. PlayRoutine
 * first lets Observe compare the current sub-stage with the last one seen; a change goes to
 * OnSubStage, which tells the story and clears the per-stage flags. Act then chooses the press for
 * that sub-stage: a swipe is awaited and holds the loop, while a tap runs as a coroutine of its
 * own. Settings, totals and flags share one PlayerState, which lives on through Stop and Start
 * until Reset.
 */
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Engine/Input/UiRaycaster.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/RectTransformUtility.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Canvas.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/Grid/GridCellView.h"
#include "Source/Game/View/LevelViewOrigin.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

using engine::Vector2;

// Frames a popup is left to settle (it appears, its offers are laid out) before the player presses in it,
// and between two of its presses.
constexpr int SettleFrames = 45;
// How far up the card is pulled to swipe it, in pixels; well past the drag threshold, and mostly vertical.
constexpr float SwipePixels = 80;
// One step per frame, so the drag from the pulled card to the cell takes this many frames.
constexpr int GlideFrames = 12;

// Three lifetimes share this struct. Passive, Revive and Screen are settings; the totals and Story
// grow until Reset; StartPressed, Bought, Refused and FramesInStage start afresh with each
// sub-stage that OnSubStage handles.
struct PlayerState {
    bool Running = false;
    bool Passive = false;
    AutoplayPlayer::ReviveChoice Revive = AutoplayPlayer::ReviveChoice::Refuse;
    AutoplayScreen Screen;
    int32_t Levels = 0;
    int32_t Completed = 0;
    int32_t Lost = 0;
    int32_t Placed = 0;
    std::vector<std::string> Story;
    engine::RoutineHandle Routine;
    SubStageName Seen = SubStageName::LevelLoad;
    // Until this is true, Seen holds only its initial value, so a first sub-stage of LevelLoad
    // still counts as a change.
    bool SeenAny = false;
    int FramesInStage = 0;
    // Passes of PlayRoutine left before the next popup press. It is not cleared when the sub-stage
    // changes.
    int Cooldown = 0;
    bool StartPressed = false;
    bool MissingStartSaid = false;
    bool Bought = false;
    // Card type and cell index pairs that did not take a building in this preparation.
    std::set<std::pair<int32_t, std::pair<int32_t, int32_t>>> Refused;
    double LevelStartTime = 0;
    // The wave of the last battle begun; the counter moves on before the wave's end is told.
    int32_t BattleWave = 0;
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
PlayerState& State() {
    static PlayerState state;
    return state;
}

// Registering is the side effect wanted here; nothing reads the value itself.
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("AutoplayPlayer", [] { AutoplayPlayer::Reset(); });

void Tell(std::string line) {
    // Log before the push: the line is moved from afterwards.
    engine::Log::Info("Autoplay: " + line);
    State().Story.push_back(std::move(line));
}

int32_t LevelId() {
    const auto& origin = Get::LevelViewVars().CurrentLevelOrigin;
    return origin ? origin->LevelId : 0;
}

bool OnScreen(Vector2 point) {
    // The far edges are excluded: on a screen 1920 wide, x = 1919.5 is inside and x = 1920 is not.
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(engine::Screen::Width()) &&
           point.y < static_cast<float>(engine::Screen::Height());
}

// The topmost hit on a button may be a child, such as its label, so the walk goes up from the hit
// object. A null object, when nothing was hit, gives false.
bool IsSelfOrBelow(const engine::SceneObject& ancestor, const engine::SceneObject* object) {
    for (const engine::SceneObject* o = object; o; o = o->GetParent()) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

bool HasAncestorNamed(const engine::SceneObject& object, std::string_view prefix) {
    for (const engine::SceneObject* o = &object; o; o = o->GetParent()) {
        // The object itself is tested too. Matching only the start of the name lets an instance
        // with a suffix pass, but also any longer name that begins the same way.
        if (o->GetName().starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// The screen centre of an element, through its canvas: screen pixels for a screen-space canvas, the
// canvas's event camera for a world-space one. False when it is off screen or something else covers it.
bool PressPoint(const engine::SceneObject& object, Vector2& point) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.GetTransform());
    if (!rect || !object.ActiveInHierarchy()) {
        return false;
    }
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas && !canvas->IsScreenSpace() ? canvas->GetEventCamera() : nullptr;
    point = engine::RectTransformUtility::ScreenRect(*rect, camera).Center();
    return OnScreen(point) && IsSelfOrBelow(object, engine::UiRaycaster::Topmost(point));
}

// An element by its object's name, below an object whose name starts with within (any, when empty).
bool FindElement(std::string_view name, std::string_view within, Vector2& point) {
    // An object with the right name that is hidden, off screen or covered does not end the search;
    // a later one may still be pressable. Rejected candidates can write to point, so it means
    // something only when the result is true.
    for (engine::RectTransform* rect : engine::SceneManager::FindObjectsOfType<engine::RectTransform>()) {
        const engine::SceneObject& object = rect->GetSceneObject();
        if (object.GetName() == name && (within.empty() || HasAncestorNamed(object, within)) &&
            PressPoint(object, point)) {
            return true;
        }
    }
    return false;
}

// Where a field cell is on screen, through the main camera. A drop lands on the ground under the pointer
// even where the HUD's panels cover it.
bool CellPoint(const GridCellView& cell, Vector2& point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return false;
    }
    // An off-screen position is still written before false is returned; only a missing camera
    // leaves point as it was.
    point = camera->WorldToScreenPoint(cell.GetTransform().Position()).XY();
    return OnScreen(point);
}

// The move and the press land in the same input step; the release in the next one.
engine::Routine Tap(Vector2 position) {
    engine::Input::FeedMousePosition(position);
    engine::Input::FeedMouseButton(0, true);
    co_await engine::NextFrame{};
    engine::Input::FeedMouseButton(0, false);
}

// Press the card, pull it up (a swipe: the card hands out its building), glide to the cell and let go.
// The cell is looked up again on every step, as the camera may move under the drag.
engine::Routine SwipeAndDrop(Vector2 card, engine::Ref<GridCellView> cell) {
    // The pointer rests on the card for a frame before the button goes down, so the press does not
    // arrive together with the move.
    engine::Input::FeedMousePosition(card);
    co_await engine::NextFrame{};
    engine::Input::FeedMouseButton(0, true);
    co_await engine::WaitFrames{2};
    const Vector2 pulled{card.x, card.y + SwipePixels};
    engine::Input::FeedMousePosition(pulled);
    co_await engine::WaitFrames{2};
    for (int step = 1; step <= GlideFrames; ++step) {
        // If the cell is gone, the target falls back to the pulled position and the pointer
        // returns there. CellPoint's result is ignored on purpose here, as the default also covers
        // a missing camera.
        Vector2 target = pulled;
        if (GridCellView* view = cell.Get()) {
            CellPoint(*view, target);
        }
        // Runs from 1/12 to exactly 1, so the last step lies on the target. For a cell 120 pixels
        // to the right of the pulled point, step 1 moves 10 pixels and step 6 moves 60.
        const float t = static_cast<float>(step) / GlideFrames;
        engine::Input::FeedMousePosition({pulled.x + (target.x - pulled.x) * t, pulled.y + (target.y - pulled.y) * t});
        co_await engine::NextFrame{};
    }
    co_await engine::WaitFrames{3};
    engine::Input::FeedMouseButton(0, false);
    // Gives the game a few frames to handle the drop before TryPlaceBuilding compares the card's
    // count and the cell.
    co_await engine::WaitFrames{3};
}

bool ProducesUnits(const AutoplayCard& card) {
    // The sort calls this before cards without an origin are filtered out, so null must be handled
    // here.
    if (!card.Origin) {
        return false;
    }
    switch (card.Origin->Type) {
        case BuildingType::ChickenCoop:
        case BuildingType::Armory:
        case BuildingType::BoarPen:
        case BuildingType::TrainingField:
        case BuildingType::MagicHut:
        case BuildingType::CannonWorkshop:
            return true;
        default:
            return false;
    }
}

// The first affordable card on screen and the first free cell of the zone it has not been refused on.
engine::Routine TryPlaceBuilding(bool& acted) {
    // At most one drop is tried per call. When no pair of card and cell is left, acted stays
    // false, which tells Act to go on to the start button.
    PlayerState& s = State();
    std::vector<GridCellView*> cells;
    for (GridCellView* cell : engine::SceneManager::FindObjectsOfType<GridCellView>()) {
        const CellOrigin* origin = cell->Origin.Get();
        // Cells without an origin are dropped here; the sort and the loop below dereference it
        // unchecked.
        if (origin && cell->GetSceneObject().ActiveInHierarchy() && !origin->HasBuilding.Value() &&
            origin->InActivationZone.Value()) {
            cells.push_back(cell);
        }
    }
    std::sort(cells.begin(), cells.end(), [](const GridCellView* a, const GridCellView* b) {
        const auto ia = a->Origin.Get()->Index;
        const auto ib = b->Origin.Get()->Index;
        // Row first, then column: index (5, 0) comes before (0, 1). The choice then does not
        // depend on the order in which the scene search returned the cells.
        return std::pair(ia.y, ia.x) < std::pair(ib.y, ib.x);
    });
    std::vector<AutoplayCard> cards = s.Screen.Cards ? s.Screen.Cards() : std::vector<AutoplayCard>{};
    // Units hold the gate: their buildings go first, the resources they live on after.
    std::stable_sort(cards.begin(), cards.end(), [](const AutoplayCard& a, const AutoplayCard& b) {
        // Only membership of the unit group is compared, so the stable sort keeps the order given
        // by Cards within each group.
        return ProducesUnits(a) && !ProducesUnits(b);
    });
    for (const AutoplayCard& card : cards) {
        const std::shared_ptr<BuildingCardOrigin>& origin = card.Origin;
        Vector2 cardPoint;
        if (!origin || !card.Object || !origin->IsEnoughForBuild.Value() || origin->Count.Value() <= 0 ||
            !PressPoint(*card.Object, cardPoint)) {
            continue;
        }
        const auto type = static_cast<int32_t>(origin->Type);
        for (GridCellView* cell : cells) {
            const CellOrigin* cellOrigin = cell->Origin.Get();
            const std::pair<int32_t, int32_t> index{cellOrigin->Index.x, cellOrigin->Index.y};
            Vector2 cellPoint;
            if (s.Refused.contains({type, index}) || !CellPoint(*cell, cellPoint)) {
                continue;
            }
            // Set before the wait, and also for a drop that will be refused, so that Act does not
            // press start in this pass.
            acted = true;
            const int32_t before = origin->Count.Value();
            // The cell may be destroyed during the frames of the swipe; the Ref is tested
            // afterwards instead of using the raw pointer again.
            engine::Ref<GridCellView> target(cell);
            co_await SwipeAndDrop(cardPoint, target);
            const CellOrigin* after = target ? target->Origin.Get() : nullptr;
            // Either sign is enough: the card's count fell, say from 2 to 1, or the cell now holds
            // a building.
            if (origin->Count.Value() < before || (after && after->HasBuilding.Value())) {
                ++State().Placed;
                Tell(fmt::format("level {}: builds a {} on cell ({}, {})", LevelId(),
                                 EnumToName(origin->Type), index.first, index.second));
            } else {
                // The next pass skips this pair and tries the card's next cell, then the next
                // card. Without this record the same drop would be repeated without end.
                State().Refused.insert({type, index});
            }
            co_return;
        }
    }
}

// Presses start once per preparation. While the button cannot be pressed, Act calls this again on
// each pass, but the complaint is told only once until Reset, since OnSubStage leaves
// MissingStartSaid alone.
void StartButton() {
    PlayerState& s = State();
    Vector2 position;
    if (FindElement(AutoplayPlayer::StartButtonName, "", position)) {
        s.StartPressed = true;
        CoroutineHelper::Coroutine(Tap(position));
    } else if (!s.MissingStartSaid) {
        s.MissingStartSaid = true;
        Tell("there is no start button on screen; the player waits");
    }
}

bool TapElement(std::string_view name, std::string_view within) {
    Vector2 position;
    if (!FindElement(name, within, position)) {
        return false;
    }
    // The cooldown is set only when something is pressed, so a missing element is looked for again
    // on the next pass. PlayRoutine lowers it from 45 to 44 in this same pass, so the next press
    // can come 45 passes later.
    State().Cooldown = SettleFrames;
    CoroutineHelper::Coroutine(Tap(position));
    return true;
}

// Buys at most once per visit. Bought is set along with the tap, so the next call, after the
// cooldown, goes straight to the close button. With nothing affordable and pressable, or for a
// passive player, the shop is closed at once.
void Shop() {
    PlayerState& s = State();
    if (!s.Passive && !s.Bought) {
        std::vector<AutoplayOffer> offers = s.Screen.Offers ? s.Screen.Offers() : std::vector<AutoplayOffer>{};
        for (const AutoplayOffer& offer : offers) {
            Vector2 position;
            if (offer.Affordable && offer.BuyButton && PressPoint(*offer.BuyButton, position)) {
                s.Bought = true;
                s.Cooldown = SettleFrames;
                Tell(fmt::format("level {}: buys a power-up", LevelId()));
                CoroutineHelper::Coroutine(Tap(position));
                return;
            }
        }
    }
    TapElement("CloseButton", "PowerUpShopPopup");
}

void OnSubStage(SubStageName stage) {
    PlayerState& s = State();
    LevelViewVars& level = Get::LevelViewVars();
    double now = engine::Time::GameTimeAsDouble();
    switch (stage) {
        case SubStageName::LevelLoad:
        case SubStageName::LevelResume:
            // A resumed level is timed from the resume, so the game time told at its end leaves
            // out what was played before.
            s.LevelStartTime = now;
            Tell(fmt::format("level {} begins", LevelId()));
            break;
        case SubStageName::Battle:
            // Kept for the WaveComplete line, which must name the wave just fought and not the
            // counter's new value.
            s.BattleWave = level.Wave.Value();
            Tell(fmt::format("level {} wave {}: the battle begins, gate {:.0f}", LevelId(), level.Wave.Value(),
                             level.GateHealth.Value()));
            Tell(fmt::format("level {} wave {}: {} buildings and {} heroes on the field", LevelId(), level.Wave.Value(),
                             level.BuildingsOnLevel.size(), level.HeroesOnLevel.size()));
            break;
        case SubStageName::WaveComplete:
            Tell(fmt::format("level {} wave {}: held, gate {:.0f}, {} heroes standing", LevelId(), s.BattleWave,
                             level.GateHealth.Value(), level.HeroesOnLevel.size()));
            break;
        case SubStageName::LastChance:
            Tell(fmt::format("level {} wave {}: the gate falls; the player {} the revive", LevelId(),
                             level.Wave.Value(),
                             s.Revive == AutoplayPlayer::ReviveChoice::Accept ? "accepts" : "refuses"));
            break;
        case SubStageName::LevelComplete:
            ++s.Completed;
            Tell(fmt::format("level {} won after {} waves, gate {:.0f}, {:.1f} s of game time", LevelId(),
                             level.Wave.Value(), level.GateHealth.Value(), now - s.LevelStartTime));
            break;
        case SubStageName::LevelFail:
            ++s.Lost;
            Tell(fmt::format("level {} lost in wave {}, {:.1f} s of game time", LevelId(), level.Wave.Value(),
                             now - s.LevelStartTime));
            break;
        default:
            break;
    }
    // Runs for every sub-stage, including those with no case above. Start can be pressed again in
    // the next preparation, and cells refused in the last one get another try.
    s.StartPressed = false;
    s.Bought = false;
    s.Refused.clear();
    s.FramesInStage = 0;
}

engine::Routine Act(SubStageName stage) {
    PlayerState& s = State();
    // Popups need both waits: 45 passes since the sub-stage began and an expired cooldown.
    // Preparation skips them, as each swipe is awaited to its end anyway.
    if (stage != SubStageName::Preparation && (s.FramesInStage < SettleFrames || s.Cooldown > 0)) {
        co_return;
    }
    switch (stage) {
        case SubStageName::Preparation: {
            bool acted = false;
            if (!s.Passive) {
                // acted lives in this coroutine's frame, which stays alive while the call is
                // awaited, so passing it by reference is sound.
                co_await TryPlaceBuilding(acted);
            }
            // Start waits for a pass in which no building was tried, so the player builds all it
            // can first.
            if (!acted && !s.StartPressed) {
                StartButton();
            }
            break;
        }
        case SubStageName::PowerUpShop:
            Shop();
            break;
        case SubStageName::LevelComplete:
            TapElement("ContinueButton", "LevelWinPopup");
            break;
        case SubStageName::LastChance:
            TapElement(s.Revive == AutoplayPlayer::ReviveChoice::Accept ? "AdsButton" : "Close", "LevelRevivePopup");
            break;
        case SubStageName::LevelFail:
            TapElement("RestartButton", "LevelLosePopup");
            break;
        default:
            break;
    }
}

// False once the run is over.
bool Observe() {
    PlayerState& s = State();
    // Outside gameplay the level's sub-stage is not read, and the run goes on waiting.
    if (Get::ViewVars().CurrentStage.Value() != StageName::Gameplay) {
        return true;
    }
    SubStageName stage = Get::LevelViewVars().CurrentSubStage.Value();
    if (!s.SeenAny || stage != s.Seen) {
        s.SeenAny = true;
        s.Seen = stage;
        OnSubStage(stage);
    }
    // OnSubStage has just counted a new win, so the run ends in the pass that sees the last
    // LevelComplete, before the win popup is pressed. A limit of 0 never ends it.
    if (s.Levels > 0 && s.Completed >= s.Levels) {
        Tell(fmt::format("{} levels won; the run ends", s.Completed));
        if (auto* progress = Get::Service<ProgressService>()) {
            // The save is forced before Quit is requested.
            progress->ForceSaveProgress();
        }
        s.Running = false;
        if (engine::Application* app = engine::Application::Current()) {
            app->Quit();
        }
        return false;
    }
    return true;
}

engine::Routine PlayRoutine() {
    while (State().Running) {
        // Must come before Act, which works from the Seen value and frame count refreshed here.
        if (!Observe()) {
            co_return;
        }
        PlayerState& s = State();
        if (Get::ViewVars().CurrentStage.Value() == StageName::Gameplay) {
            co_await Act(s.Seen);
            // Counts passes, not frames: a swipe spans many frames but adds one. Both counters
            // stand still outside gameplay.
            ++s.FramesInStage;
            s.Cooldown = std::max(0, s.Cooldown - 1);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace

void AutoplayPlayer::Start(int32_t levels) {
    // Ends an earlier loop first, so that two loops never drive the same pointer.
    Stop();
    PlayerState& s = State();
    // Must be set before the routine starts, because PlayRoutine tests it first and would
    // otherwise end at once.
    s.Running = true;
    // The limit is compared with all wins since the last Reset, as Start does not clear Completed:
    // after 2 wins, a limit of 3 leaves one to go.
    s.Levels = levels;
    Tell(levels > 0 ? fmt::format("plays {} levels", levels) : std::string("plays on"));
    s.Routine = CoroutineHelper::Coroutine(PlayRoutine());
}

void AutoplayPlayer::Stop() {
    // Only the main loop is stopped; a Tap already started is a separate coroutine whose handle is
    // not kept. Totals and story stay readable.
    CoroutineHelper::Stop(State().Routine);
    State().Running = false;
}

bool AutoplayPlayer::IsRunning() {
    // Also turns false when Observe ends the run at the level limit.
    return State().Running;
}

void AutoplayPlayer::SetPassive(bool passive) {
    State().Passive = passive;
}

void AutoplayPlayer::SetReviveChoice(ReviveChoice choice) {
    State().Revive = choice;
}

void AutoplayPlayer::SetScreen(AutoplayScreen screen) {
    // The finders are kept, not their results: they are called again for each building attempt and
    // each shop purchase attempt.
    State().Screen = std::move(screen);
}

int32_t AutoplayPlayer::LevelsCompleted() {
    return State().Completed;
}

int32_t AutoplayPlayer::LevelsLost() {
    return State().Lost;
}

int32_t AutoplayPlayer::BuildingsPlaced() {
    return State().Placed;
}

const std::vector<std::string>& AutoplayPlayer::Story() {
    // Refers to the live list, which grows with each Tell and is emptied by Reset; copy it to keep
    // the lines.
    return State().Story;
}

void AutoplayPlayer::Reset() {
    // Assigns into the same object, so references from State() stay valid. Running becomes false
    // too, and a loop still alive ends at its next test. The settings and finders go as well and
    // must be installed again.
    State() = PlayerState{};
}

}  // namespace game
