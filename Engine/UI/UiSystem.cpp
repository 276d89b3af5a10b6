/*
 * Keeps the shared lists of live interface components and drives them from two stages of the
 * application's frame. Switching on a canvas hooks the pointer and layout steps into the current
 * application, and switching off the last one unhooks them; scalers and watchers alone do not keep
 * the steps running. Components enter and leave the lists through the paired calls, while graphics
 * queue themselves for one rebuild at a time.
 */
#include "Engine/UI/UiSystem.h"

#include <algorithm>

#include "Engine/Application/Application.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/HookGuard.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace engine {

namespace {

struct State {
    std::vector<Ref<Canvas>> Canvases;
    std::vector<Ref<CanvasScaler>> Scalers;
    std::vector<Ref<Component>> Watchers;
    std::vector<Ref<Graphic>> Graphics;
    Application* InstalledIn = nullptr;
    int PointerHandler = 0;
    int LayoutHandler = 0;
};

State& S() {
    // Built on first use, so it is ready whichever static initialiser or component asks first.
    static State state;
    return state;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("UiSystem", [] { UiSystem::Reset(); });

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Dead references are dropped on each addition. An item already listed keeps its place, so the
    // order stays that of switching on.
    std::erase_if(list, [](const Ref<T>& r) { return !r.IsAlive(); });
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.Get() == &item; })) {
        list.emplace_back(&item);
    }
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r.IsAlive() || r.Get() == &item; });
}

void Install() {
    State& s = S();
    Application* app = Application::Current();
    // Runs at every CanvasOn, so it must not add the handlers twice to one application. Without a
    // current application nothing is recorded, and the next CanvasOn tries again.
    if (!app || s.InstalledIn == app) {
        return;
    }
    s.InstalledIn = app;
    s.PointerHandler = app->AddStageHandler(FrameStage::PointerEvents, [] { UiSystem::RunPointerStep(); });
    s.LayoutHandler = app->AddStageHandler(FrameStage::Layout, [] { UiSystem::RunLayoutStep(); });
}

void Uninstall() {
    State& s = S();
    // The stored pointer is compared with the current application before it is followed, since the
    // application it names may be gone. In that case it is only cleared.
    if (s.InstalledIn && s.InstalledIn == Application::Current()) {
        s.InstalledIn->RemoveStageHandler(s.PointerHandler);
        s.InstalledIn->RemoveStageHandler(s.LayoutHandler);
    }
    s.InstalledIn = nullptr;
}

}  // namespace

void UiSystem::CanvasOn(Canvas& canvas) {
    AddOnce(S().Canvases, canvas);
    Install();
}

void UiSystem::CanvasOff(Canvas& canvas) {
    Remove(S().Canvases, canvas);
    // Remove has also dropped dead canvases, so one destroyed earlier does not keep the handlers
    // installed.
    if (S().Canvases.empty()) {
        Uninstall();
    }
}

std::vector<Canvas*> UiSystem::Canvases() {
    std::vector<Canvas*> out;
    for (const auto& c : S().Canvases) {
        if (Canvas* canvas = c.Get()) {
            out.push_back(canvas);
        }
    }
    return out;
}

void UiSystem::ScalerOn(CanvasScaler& scaler) {
    AddOnce(S().Scalers, scaler);
}

void UiSystem::ScalerOff(CanvasScaler& scaler) {
    Remove(S().Scalers, scaler);
}

void UiSystem::Watch(Component& watcher) {
    AddOnce(S().Watchers, watcher);
}

void UiSystem::Unwatch(Component& watcher) {
    Remove(S().Watchers, watcher);
}

void UiSystem::QueueGraphic(Graphic& graphic) {
    // The flag spares a search through the list. RunLayoutStep clears it when it takes the graphic
    // out.
    if (!graphic._queuedForRebuild) {
        graphic._queuedForRebuild = true;
        S().Graphics.emplace_back(&graphic);
    }
}

void UiSystem::RunLayoutStep() {
    State& s = S();
    // This loop and the next two walk copies, because the calls they make may switch components on
    // or off and so change the lists. A component destroyed on the way yields null and is passed
    // over.
    for (const auto& ref : std::vector<Ref<CanvasScaler>>(s.Scalers)) {
        if (CanvasScaler* scaler = ref.Get(); scaler && scaler->IsActiveAndEnabled()) {
            GuardHook(*scaler, "Handle", [scaler] { scaler->Handle(); });
        }
    }
    for (const auto& ref : std::vector<Ref<Canvas>>(s.Canvases)) {
        if (Canvas* canvas = ref.Get()) {
            GuardHook(*canvas, "FitToScreen", [canvas] { canvas->FitToScreen(); });
        }
    }
    for (const auto& ref : std::vector<Ref<Component>>(s.Watchers)) {
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) {
            // Watch accepts any component; one that does not implement IUiLayoutWatcher is passed
            // over here.
            if (auto* watcher = dynamic_cast<IUiLayoutWatcher*>(c)) {
                GuardHook(*c, "CheckForChanges", [watcher] { watcher->CheckForChanges(); });
            }
        }
    }
    // After the watchers, so that layouts they mark are rebuilt in this same step, and before the
    // graphics, whose meshes depend on the resulting sizes.
    LayoutRebuilder::RebuildQueued();
    // Taken out of the shared list first, so a graphic queued during a Rebuild waits for the next
    // step instead of growing the list being walked.
    auto graphics = std::move(s.Graphics);
    s.Graphics.clear();
    for (const auto& ref : graphics) {
        Graphic* g = ref.Get();
        if (!g) {
            continue;
        }
        // Cleared before Rebuild, so a graphic may queue itself again from there. It is cleared
        // for disabled graphics too; otherwise QueueGraphic would ignore them from then on.
        g->_queuedForRebuild = false;
        if (g->IsActiveAndEnabled()) {
            GuardHook(*g, "Rebuild", [g] { g->Rebuild(); });
        }
    }
}

void UiSystem::RunPointerStep() {
    EventSystem::Process();
}

void UiSystem::Reset() {
    // Replacing the whole State also resets fields added to it later.
    S() = State{};
    LayoutRebuilder::Reset();
    EventSystem::Reset();
}

}  // namespace engine
