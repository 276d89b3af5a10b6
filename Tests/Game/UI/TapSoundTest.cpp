// A sounded button of a shipped popup plays the shipped keyed sound "button_tap" after its action.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Engine/Audio/Audio.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Audio/AudioService.h"
#include "Source/Core/Pools/CommonLocalPool.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceTicker.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/Popups/TutorialInfoPopup.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

using engine::HeadlessAudioBackend;

// Boots the application with real services and the shipped resources, then reads what was played
// from the headless audio backend's records instead of listening to sound.
class TapSoundTest : public zktest::EngineTest {
protected:
    TapSoundTest() {
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        // The builder runs when the scene loads. It creates the ticker, the pool and the audio
        // handler that the services work with.
        engine::SceneManager::Register("Loading", [](engine::Scene&) {
            engine::SceneObject::Create("ServiceTicker")->AddComponent<ServiceTicker>();
            engine::SceneObject::Create("CommonLocalPool")->AddComponent<CommonLocalPool>();
            engine::Instantiate(*engine::Templates::Load("Prefabs/Audio/AudioHandler"));
        });
        _registry = {ZK_SERVICE(ProgressService), ZK_SERVICE(AudioService), ZK_SERVICE(InputService)};
        // The hook reads the member registry, so the list above must be filled before Boot runs
        // and has to outlive the hook.
        engine::Application::SetEntryHook([this] { ServiceLocator::Init(_registry); });
        App().Boot("Loading");
        Step();
        // Announces that progress is loaded and gives the services a few frames to react before
        // the interface is created.
        ServiceLocator::Get<ProgressService>()->PublishProgressLoaded();
        Step(3);
        _root = engine::Instantiate(*engine::Templates::Load("Prefabs/UI/UIRoot"));
        Step();
    }

    void TearDown() override {
        // The hook captures this fixture, so it is removed before the fixture goes away. Otherwise
        // a later boot would call into a destroyed object.
        engine::Application::SetEntryHook(nullptr);
        zktest::EngineTest::TearDown();
    }

    static HeadlessAudioBackend& Backend() { return *engine::Audio::Headless(); }

    static std::vector<HeadlessAudioBackend::Record> Taps() {
        std::vector<HeadlessAudioBackend::Record> out;
        for (const auto& r : Backend().Records()) {
            // Keeps play records of the tap clip and skips other kinds of record and other clips.
            if (r.What == HeadlessAudioBackend::Kind::Play && r.Clip == "Audio/Clips/button_tap") {
                out.push_back(r);
            }
        }
        return out;
    }

    void Click(engine::Vector2 p) {
        engine::Input::FeedMousePosition(p);
        engine::Input::FeedMouseButton(0, true);
        // The frame between press and release lets the button register the press first.
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }

private:
    std::vector<ServiceRegistration> _registry;
    engine::Ref<engine::SceneObject> _root;
};

TEST_F(TapSoundTest, TheCloseButtonClosesThePopupAndThenPlaysTheTapOnTheInterfaceGroup) {
    PopupManager& manager = *PopupManager::Instance();
    manager.ShowPopup(PopupType::TutorialInfoPopup);
    auto* info = manager.GetPopupByType<TutorialInfoPopup>(PopupType::TutorialInfoPopup);
    ASSERT_NE(info, nullptr);
    Step(30);
    // Drops whatever opening the popup recorded, so the counts below belong to the click.
    Backend().Clear();
    // Starts at a value the test cannot accept: if the close callback never ran, 99 would remain
    // and the check for 0 would fail.
    size_t tapsWhenClosed = 99;
    // Counts the taps at the moment the popup closes. Zero there and one after the click together
    // prove the order: action first, sound second.
    info->OnClosePopup().Add([&](PopupType) { tapsWhenClosed = Taps().size(); });

    // Its OK button sits at the bottom middle of its panel.
    Click({540, 960 - 280 + 100});
    EXPECT_EQ(tapsWhenClosed, 0u) << "the button's action runs first";
    auto taps = Taps();
    ASSERT_EQ(taps.size(), 1u);
    // The sound must go out through the mixer's UI group, not merely be played.
    EXPECT_EQ(taps[0].Output, "Audio/MainMixer:UI");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning) + Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
