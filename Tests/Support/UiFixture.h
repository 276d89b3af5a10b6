#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Input/Input.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Support/EngineTest.h"

namespace zktest {

// A new element under the parent whose lower left corner sits at min from the parent's lower left corner.
inline engine::SceneObject& ElementAtLowerLeft(const std::string& name, engine::SceneObject& parent, engine::Vector2 min,
                                               engine::Vector2 size) {
    engine::Ref<engine::SceneObject> o = engine::SceneObject::CreateWithRect(name, &parent);
    auto& rect = dynamic_cast<engine::RectTransform&>(o->GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(min);
    return *o;
}

// A fresh world with a screen-space canvas over the default 1080 x 1920 screen (scale 1, so canvas units are
// screen pixels), kept across scene loads, and helpers to lay out elements and to press the mouse.
class UiTest : public EngineTest {
protected:
    UiTest() {
        _canvas = engine::SceneObject::CreateWithRect("Canvas");
        CanvasObject().AddComponent<engine::Canvas>();
        _canvas->DontDestroyOnLoad();
    }

    engine::SceneObject& CanvasObject() { return *_canvas; }
    engine::Canvas& RootCanvas() { return *_canvas->GetComponent<engine::Canvas>(); }

    static engine::RectTransform& RectOf(engine::SceneObject& o) {
        return dynamic_cast<engine::RectTransform&>(o.GetTransform());
    }

    // An element whose lower left corner sits at min from its parent's lower left corner (screen pixels
    // under the canvas).
    engine::SceneObject& Element(const std::string& name, engine::Vector2 min, engine::Vector2 size,
                                 engine::SceneObject* parent = nullptr) {
        return ElementAtLowerLeft(name, parent ? *parent : *_canvas, min, size);
    }

    template <class T>
    T& ElementWith(const std::string& name, engine::Vector2 min, engine::Vector2 size,
                   engine::SceneObject* parent = nullptr) {
        return Element(name, min, size, parent).AddComponent<T>();
    }

    // Registers a plain-shape sprite asset of that size in pixels at the path, as the game ships them.
    static void RegisterSprite(const std::string& path, engine::Vector2 size, engine::SpriteEdges border = {},
                               engine::SpriteEdges padding = {}) {
        auto edges = [](const engine::SpriteEdges& e) {
            return nlohmann::ordered_json{
                {"Left", e.Left}, {"Bottom", e.Bottom}, {"Right", e.Right}, {"Top", e.Top}};
        };
        engine::Resources::RegisterJson(path, {{"Region",
                                                {{"x", 0},
                                                 {"y", 0},
                                                 {"width", size.x - padding.Left - padding.Right},
                                                 {"height", size.y - padding.Bottom - padding.Top}}},
                                               {"Border", edges(border)},
                                               {"Padding", edges(padding)}});
    }

    void MouseDown(engine::Vector2 p) {
        engine::Input::FeedMousePosition(p);
        engine::Input::FeedMouseButton(0, true);
        Step();
    }
    void MouseMove(engine::Vector2 p) {
        engine::Input::FeedMousePosition(p);
        Step();
    }
    void MouseUp(engine::Vector2 p) {
        engine::Input::FeedMousePosition(p);
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
    void Click(engine::Vector2 p) {
        MouseDown(p);
        MouseUp(p);
    }
    // Presses at from, moves to to in the given number of frames, releases there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        MouseDown(from);
        for (int i = 1; i <= steps; ++i) {
            MouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        MouseUp(to);
    }

private:
    engine::Ref<engine::SceneObject> _canvas;
};

}  // namespace zktest
