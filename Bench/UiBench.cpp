// A popup of 50 widgets (rows of an image button with a label, in a vertical layout), laid out from scratch
// and hit-tested once per iteration: the interface's work for one frame in which a popup's content changed.
// BM_UiPopupLayoutAndHitTest calls the layout step and one raycast directly; BM_UiPopupFrame runs whole
// frames with the mouse over the popup, so the pointer step's raycast and the rest of the frame count too.

#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Application/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/UiRaycaster.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiSystem.h"

namespace {

constexpr int Widgets = 50;

engine::RectTransform& RectOf(engine::SceneObject& o) {
    return dynamic_cast<engine::RectTransform&>(o.GetTransform());
}

// Builds the popup under a screen canvas; returns the panel that holds the rows.
engine::RectTransform& BuildPopup() {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::CreateWithRect("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Ref<engine::SceneObject> panel = engine::SceneObject::CreateWithRect("Panel", canvas.Get());
    auto& rect = RectOf(*panel);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-80, -80});
    panel->AddComponent<engine::Image>();
    auto& column = panel->AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({20, 20, 20, 20});
    column.SetSpacing(6);
    column.SetChildForceExpandHeight(false);
    for (int i = 0; i < Widgets; ++i) {
        engine::Ref<engine::SceneObject> row = engine::SceneObject::CreateWithRect("Row" + std::to_string(i), panel.Get());
        row->AddComponent<engine::Image>();
        row->AddComponent<engine::Button>();
        row->AddComponent<engine::LayoutElement>().SetPreferredHeight(28);
        engine::Ref<engine::SceneObject> label = engine::SceneObject::CreateWithRect("Label", row.Get());
        auto& labelRect = RectOf(*label);
        labelRect.SetAnchorMin({0, 0});
        labelRect.SetAnchorMax({1, 1});
        labelRect.SetSizeDelta({0, 0});
        auto& text = label->AddComponent<engine::TextLabel>();
        text.SetFontSize(24);
        text.SetText("Row <color=#FFD040>" + std::to_string(i) + "</color> <sprite=2> 1 500");
    }
    return rect;
}

void BM_UiPopupLayoutAndHitTest(benchmark::State& state) {
    engine::Application app;
    engine::RectTransform& panel = BuildPopup();
    app.Step();
    engine::Vector2 point{540, 960};
    for (auto _ : state) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(panel);
        engine::UiSystem::RunLayoutStep();
        auto hits = engine::UiRaycaster::RaycastAll(point);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * Widgets);
}
BENCHMARK(BM_UiPopupLayoutAndHitTest);

void BM_UiPopupFrame(benchmark::State& state) {
    engine::Application app;
    engine::RectTransform& panel = BuildPopup();
    engine::Input::FeedMousePosition({540, 960});
    app.Step();
    for (auto _ : state) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(panel);
        app.Step();
    }
    state.SetItemsProcessed(state.iterations() * Widgets);
    engine::Input::Reset();
}
BENCHMARK(BM_UiPopupFrame);

}  // namespace
