#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Input/Input.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceRegistration.h"
#include "Source/Core/Services/ServiceTicker.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/UI/Popups/AbstractPopupBase.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Tests/Support/UiFixture.h"

namespace game::testing {

using Json = nlohmann::ordered_json;

// A popup for the tests: it counts its creation and can be told to fail while hiding.
class ProbePopup : public AbstractPopupBase {
public:
    enum class Failure { None, BeforeBase, AfterBase };

    int Created = 0;
    int Shown = 0;
    Failure FailOnHide = Failure::None;
    engine::Ref<engine::Button> ActionButton;
    int Actions = 0;

    void Fields(engine::FieldVisitor& visitor) override {
        AbstractPopupBase::Fields(visitor);
        visitor.Field("ActionButton", ActionButton);
    }

protected:
    void OnAwake() override { ++Created; }
    void OnShow(const std::any& args) override {
        AbstractPopupBase::OnShow(args);
        ++Shown;
    }
    void OnHide() override {
        if (FailOnHide == Failure::BeforeBase) {
            throw std::runtime_error("the hide failed before closing");
        }
        AbstractPopupBase::OnHide();
        if (FailOnHide == Failure::AfterBase) {
            throw std::runtime_error("the hide failed after closing");
        }
    }
    void MapButtonClickCallbacks() override {
        AbstractPopupBase::MapButtonClickCallbacks();
        if (engine::Button* button = ActionButton.Get()) {
            MapButton(button, [this] { ++Actions; }, true);
        }
    }
};

// The default flags: the back key closes it, it locks input.
class WinProbe : public ProbePopup {
public:
    PopupType Type() const override { return PopupType::LevelWinPopup; }
};
class PauseProbe : public ProbePopup {
public:
    PopupType Type() const override { return PopupType::LevelPausePopup; }
};
// Refuses the back key.
class BossProbe : public ProbePopup {
public:
    PopupType Type() const override { return PopupType::BossIncomingPopup; }
    bool IsBackButtonAvailable() const override { return false; }
};
// Does not lock input.
class InfoProbe : public ProbePopup {
public:
    PopupType Type() const override { return PopupType::PowerUpInfoPopup; }
    bool IsLockInput() const override { return false; }
};
class ChanceProbe : public ProbePopup {
public:
    PopupType Type() const override { return PopupType::LastChancePopup; }
};
// The level HUD: neither closes by the back key nor locks input, and stays under the others.
class HudProbe : public ProbePopup {
public:
    PopupType Type() const override { return PopupType::GameHud; }
    bool IsBackButtonAvailable() const override { return false; }
    bool IsLockInput() const override { return false; }
    bool IsCustomSiblingIndex() const override { return true; }
    int CustomSiblingIndex() const override { return 0; }
};

// What a popup template holds.
struct PopupShape {
    bool Background = false;  // a full-screen dark background button
    bool CloseButton = true;
    bool ActionButton = true;
    bool Transition = false;  // an animation container with a 0.25 s fade of the panel
    // Where the panel's lower left corner lies on the screen.
    float PanelX = 100;
    float PanelY = 100;
};

// Booted into "Loading" with the input service running, a popup manager under the canvas, and the popup
// templates of the probes above on disk under Popups/.
class PopupTest : public zktest::UiTest {
protected:
    PopupTest() : PopupTest(std::vector<ServiceRegistration>{}) {}
    // With these services started too.
    explicit PopupTest(std::vector<ServiceRegistration> services) {
        engine::SceneManager::Register("Loading", [](engine::Scene&) {
            engine::SceneObject::Create("ServiceTicker")->AddComponent<ServiceTicker>();
        });
        _registry = std::move(services);
        _registry.push_back(ZK_SERVICE(InputService));
        engine::Application::SetEntryHook([this] { ServiceLocator::Init(_registry); });
        App().Boot("Loading");

        engine::SceneObject& container = Element("Popups", {0, 0}, {0, 0});
        Stretch(container);
        engine::Ref<engine::SceneObject> manager = engine::SceneObject::Create("PopupManager");
        auto& m = manager->AddComponent<PopupManager>();
        m.PopupsContainer = &container.GetTransform();
        m.ScreenCanvas = &RootCanvas();
    }

    void TearDown() override {
        engine::Application::SetEntryHook(nullptr);
        zktest::UiTest::TearDown();
    }

    PopupManager& Manager() { return *PopupManager::Instance(); }
    InputService& Input() { return *ServiceLocator::Get<InputService>(); }

    // Over the whole parent, its pivot in the middle (a popup's root is put at its parent's origin when it
    // starts).
    static void Stretch(engine::SceneObject& o) {
        auto& rect = RectOf(o);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
    }

    static Json Rect(Json anchorMin, Json anchorMax, Json pivot, Json position, Json size) {
        return {{"type", "RectTransform"},
                {"fields",
                 {{"AnchorMin", anchorMin}, {"AnchorMax", anchorMax}, {"Pivot", pivot}, {"AnchoredPosition", position},
                  {"SizeDelta", size}}}};
    }
    static Json Xy(float x, float y) { return {{"x", x}, {"y", y}}; }
    // An element at min (screen pixels from the lower left of a full-screen parent) of that size.
    static Json Box(float x, float y, float w, float h) { return Rect(Xy(0, 0), Xy(0, 0), Xy(0, 0), Xy(x, y), Xy(w, h)); }
    static Json Full() { return Rect(Xy(0, 0), Xy(1, 1), Xy(0.5f, 0.5f), Xy(0, 0), Xy(0, 0)); }
    static Json ButtonObject(const std::string& name, Json rect) {
        return {{"name", name},
                {"layer", 2},
                {"components", Json::array({rect, {{"type", "Image"}}, {{"type", "Button"}}})}};
    }

    // The popup's panel covers (100, 100) to (500, 500) unless moved; its close button (0..100, 0..100 of the
    // panel, so 100..200 on the screen) and its action button (200..300 of the panel: 300..400) lie in it.
    static Json PopupTemplate(const std::string& component, const PopupShape& shape = {}) {
        Json panelChildren = Json::array();
        if (shape.CloseButton) {
            panelChildren.push_back(ButtonObject("Close", Box(0, 0, 100, 100)));
        }
        if (shape.ActionButton) {
            panelChildren.push_back(ButtonObject("Action", Box(200, 0, 100, 100)));
        }
        Json panel = {{"name", "Panel"},
                      {"layer", 2},
                      {"components", Json::array({Box(shape.PanelX, shape.PanelY, 400, 400), {{"type", "Image"}}})},
                      {"children", panelChildren}};
        Json children = Json::array();
        if (shape.Background) {
            children.push_back(ButtonObject("Background", Full()));
        }
        children.push_back(panel);
        Json fields = {{"_panel", {{"ref", "Panel"}}}};
        if (shape.CloseButton) {
            fields["_closeButton"] = {{"ref", "Panel/Close"}, {"component", "Button"}};
        }
        if (shape.ActionButton) {
            fields["ActionButton"] = {{"ref", "Panel/Action"}, {"component", "Button"}};
        }
        if (shape.Background) {
            fields["_darkBackground"] = {{"ref", "Background"}, {"component", "Button"}};
        }
        Json components = Json::array({Full(), {{"type", component}, {"fields", fields}}});
        if (shape.Transition) {
            fields["AnimationContainer"] = {{"ref", ""}, {"component", "UIAnimationContainer"}};
            fields["_animations"] = Json::array({{{"ref", ""}, {"component", "UIAnimFade"}}});
            components[1]["fields"] = fields;
            components.push_back({{"type", "UIAnimationContainer"},
                                  {"fields", {{"Animations", Json::array({{{"ref", ""}, {"component", "UIAnimFade"}}})}}}});
            components.push_back({{"type", "UIAnimFade"},
                                  {"fields",
                                   {{"ZeroAlphaFromStart", false},
                                    {"Graphics", Json::array({{{"ref", "Panel"}, {"component", "Image"}}})}}}});
        }
        return {{"name", component}, {"layer", 2}, {"components", components}, {"children", children}};
    }

    // Writes the template of a popup type as a file, as the game ships it.
    void WritePopup(const std::string& typeName, const std::string& component, const PopupShape& shape = {}) {
        WriteResource("Popups/" + typeName + ".json", PopupTemplate(component, shape).dump());
    }

    template <class T>
    T& Popup(PopupType type) {
        T* popup = Manager().GetPopupByType<T>(type);
        if (!popup) {
            throw std::logic_error("no such popup");
        }
        return *popup;
    }

    void PressBack() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    }

    std::vector<PopupType> HistoryTypes() {
        std::vector<PopupType> out;
        for (IPopup* p : Manager().History()) {
            out.push_back(p->Type());
        }
        return out;
    }

private:
    std::vector<ServiceRegistration> _registry;
};

}  // namespace game::testing
