#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Backends/Desktop/DesktopWindow.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

namespace zktest {

// A fresh world with an offscreen desktop window over it (SDL's offscreen video driver and software
// renderer, so no display is needed), and helpers to build a battlefield seen from above.
//
// The default window is 540 x 960; the camera from TopDownCamera looks down onto the plane y = 0 from
// above the origin with half a view height of 5 units, so one world unit is 96 pixels and the world point
// (x, 0, z) lies at window pixel (270 + 96 x, 480 - 96 z).
class DesktopTest : public EngineTest {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;
    static constexpr float PixelsPerUnit = 96;

    DesktopTest() {
        // The game's own sorting layers.
        WriteResource("Settings/SortingLayers.json", ReadSourceFile("Resources/Settings/SortingLayers.json"));
    }

    static std::string ReadSourceFile(const std::string& relative) {
        std::ifstream in(std::filesystem::path(ZK_SOURCE_DIR) / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void TearDown() override {
        _window.reset();
        EngineTest::TearDown();
    }

    engine::desktop::DesktopWindow& OpenWindow(int width = Width, int height = Height) {
        engine::desktop::WindowOptions options;
        options.Offscreen = true;
        options.Sound = false;
        options.Width = width;
        options.Height = height;
        _window = std::make_unique<engine::desktop::DesktopWindow>(App(), options);
        _window->KeepFrames(true);
        return *_window;
    }
    engine::desktop::DesktopWindow& Window() { return *_window; }
    // Closes the window and opens a new one (which reads the settings anew).
    void ReopenWindow() {
        _window.reset();
        OpenWindow();
    }

    // Steps one frame and gives what it drew.
    const engine::desktop::FramePixels& Frame() {
        KeepForDevelopers();
        Step();
        return _window->LastFrame();
    }
    engine::Color32 PixelAt(int x, int y) { return _window->LastFrame().At(x, y); }
    engine::Color32 Background() const {
        return engine::Color32::FromColor(engine::desktop::DesktopSettings{}.Background);
    }

    // The window pixel of a point of the battlefield.
    static std::pair<int, int> WindowPixel(float x, float z) {
        return {static_cast<int>(Width / 2.0f + PixelsPerUnit * x), static_cast<int>(Height / 2.0f - PixelsPerUnit * z)};
    }

    engine::Camera& TopDownCamera(float halfHeight = 5) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Main Camera");
        object->GetTransform().SetPosition({0, 10, 0});
        object->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
        auto& camera = object->AddComponent<engine::Camera>();
        camera.Orthographic = true;
        camera.OrthographicSize = halfHeight;
        camera.IsMainCamera = true;
        return camera;
    }

    // A sprite asset: a plain shape of the given size in pixels (100 pixels a unit), or a region of an image.
    static void RegisterSprite(const std::string& path, engine::Color color, int shape = 0, float width = 100,
                               float height = 100, const std::string& texture = "",
                               engine::Rect region = {0, 0, 0, 0}, engine::SpriteEdges border = {}) {
        nlohmann::ordered_json json = {
            {"Texture", texture},
            {"Region",
             {{"x", region.x}, {"y", region.y}, {"width", region.width > 0 ? region.width : width},
              {"height", region.height > 0 ? region.height : height}}},
            {"Border", {{"Left", border.Left}, {"Bottom", border.Bottom}, {"Right", border.Right}, {"Top", border.Top}}},
            {"Shape", shape},
            {"ShapeColor", {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}}};
        engine::Resources::RegisterJson(path, json);
    }

    // A sprite renderer lying on the battlefield (turned to face up), at (x, 0, z).
    static engine::SpriteRenderer& SpriteAt(const std::string& name, const std::string& sprite, float x, float z,
                                            int order = 0, bool lying = true) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
        object->GetTransform().SetPosition({x, 0, z});
        if (lying) {
            object->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
        }
        auto& renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.OrderInLayer = order;
        return renderer;
    }

    // Colours after 8-bit rounding and blending differ by a step or two.
    static ::testing::AssertionResult Near(engine::Color32 got, engine::Color32 expected, int tolerance = 4) {
        auto far = [&](uint8_t a, uint8_t b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)) > tolerance; };
        if (far(got.r, expected.r) || far(got.g, expected.g) || far(got.b, expected.b)) {
            return ::testing::AssertionFailure()
                   << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), expected ("
                   << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
        }
        return ::testing::AssertionSuccess();
    }
    static engine::Color32 Rgb(int r, int g, int b) {
        return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
    }

private:
    // With ZK_KEEP_FRAMES=<folder> in the environment, each test's last frame is written there as a PNG (to
    // look at what a test drew).
    void KeepForDevelopers() {
        const char* folder = std::getenv("ZK_KEEP_FRAMES");
        if (!folder || !*folder) {
            return;
        }
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path file =
            std::filesystem::path(folder) / (std::string(info->test_suite_name()) + "." + info->name() + ".png");
        _window->CaptureFrame(App().GetTime().FrameCount + 1, file);
    }

    std::unique_ptr<engine::desktop::DesktopWindow> _window;
};

}  // namespace zktest
