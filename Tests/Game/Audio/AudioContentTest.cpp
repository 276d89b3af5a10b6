// The audio content that ships: every keyed sound has a spawner, a shell and a clip of the length it was
// made with; the settings name a mixer, groups and a source template that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Animation/AnimationController.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render2D/SortingLayer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Source/Audio/AudioConstants.h"
#include "Source/Audio/AudioHandler.h"
#include "Source/Audio/AudioService.h"
#include "Source/Audio/AudioSourceShell.h"
#include "Source/Game/Get.h"
#include "Source/Settings/AudioSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::LogLevel;
using namespace game;

class AudioContentTest : public zktest::EngineTest {
protected:
    // Points resource loading at the Resources folder of the source tree, so the tests read the
    // real content and not files written by a test.
    AudioContentTest() { engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources"); }
};

TEST_F(AudioContentTest, TheSettingsNameAMixerWithEveryVolumeAndTheSourceTemplate) {
    engine::Ref<AudioSettings> settings = Get::Settings().Audio();
    ASSERT_TRUE(settings);
    engine::Ref<engine::AudioMixer> mixer = settings->GetMixer();
    ASSERT_TRUE(mixer);
    for (const char* param : {AudioService::EXP_PARAM_MASTER_VOL, AudioService::EXP_PARAM_MUSIC_VOL,
                              AudioService::EXP_PARAM_SFX_VOL, AudioService::EXP_PARAM_UI_VOL}) {
        // Starts at -1 so that a lookup that leaves the value untouched cannot pass for the
        // expected 0.
        float value = -1;
        EXPECT_TRUE(mixer->GetFloat(param, value)) << param;
        EXPECT_EQ(value, 0) << param;
    }
    // The settings' groups are matched by their names in the mixer; the one the settings call FX
    // is named Sfx there.
    EXPECT_EQ(settings->GetGroupUI(), mixer->FindGroup("UI"));
    EXPECT_EQ(settings->GetGroupFX(), mixer->FindGroup("Sfx"));
    EXPECT_EQ(settings->GetGroupMusic(), mixer->FindGroup("Music"));
    ASSERT_TRUE(settings->GetGroupUI());
    engine::Ref<engine::SceneObject> prefab = settings->GetSourcePrefab();
    ASSERT_TRUE(prefab);
    const auto* shell = prefab->GetComponent<AudioSourceShell>();
    ASSERT_TRUE(shell);
    EXPECT_TRUE(shell->Source) << "the template links its source";
    // A broken reference may log an error and still leave a usable object, so the log is checked
    // as well.
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(AudioContentTest, EveryKeyHasASpawnerWhoseShellPlaysAClipOfItsLength) {
    // What one key must lead to: the length its clip reports and the group its shell plays in.
    struct Case {
        const char* Key;
        double Length;
        AudioGroup Group;
    };
    // A new keyed sound needs a row here as well as a pair in the AudioHandler template, because
    // the two counts are compared below.
    const Case cases[] = {
        {AudioConstants::Button_tap, 0.08, AudioGroup::UI},        {AudioConstants::Defeat, 1.6, AudioGroup::Sfx},
        {AudioConstants::Victory, 1.8, AudioGroup::Sfx},           {AudioConstants::Ball_Dead, 0.35, AudioGroup::Sfx},
        {AudioConstants::Fireball_Explode, 0.6, AudioGroup::Sfx},  {AudioConstants::Powerup_Select, 0.4, AudioGroup::UI},
        {AudioConstants::Ranged_Shoot, 0.2, AudioGroup::Sfx},      {AudioConstants::Weapon_Collide, 0.15, AudioGroup::Sfx},
        {AudioConstants::Weapon_Hit, 0.18, AudioGroup::Sfx},
    };
    engine::Ref<engine::SceneObject> handlerTemplate = engine::Templates::Load("Prefabs/Audio/AudioHandler");
    ASSERT_TRUE(handlerTemplate);
    auto* handler = handlerTemplate->GetComponent<AudioHandler>();
    ASSERT_TRUE(handler);
    // Together with the search below this rules out extra pairs: with nine distinct keys, nine
    // pairs and each key found, no pair is left over or repeated.
    EXPECT_EQ(handler->Pairs().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        // Takes the first pair with this key; the pointer stays null when there is none.
        const AudioPair* pair = nullptr;
        for (const AudioPair& p : handler->Pairs()) {
            if (p.Key == c.Key) {
                pair = &p;
                break;
            }
        }
        // The lines below follow the chain from pair to source to shell to clip, so each link is
        // asserted before it is used. A failed ASSERT leaves the whole test, and the remaining
        // keys are then not checked.
        ASSERT_TRUE(pair && pair->Source);
        EXPECT_FALSE(pair->Source->PlayOnEnable) << "keyed sounds play when asked, not when loaded";
        AudioClipShell* shell = pair->Source->Shell.Get();
        ASSERT_TRUE(shell);
        EXPECT_EQ(shell->Group, c.Group);
        EXPECT_FALSE(shell->IsLooping);
        ASSERT_TRUE(shell->Clip.Get());
        // The tolerance is absolute: a clip listed as 0.08 may report from 0.079 to 0.081.
        EXPECT_NEAR(shell->Clip.Get()->Length(), c.Length, 1e-3);
    }
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u);
}

TEST_F(AudioContentTest, TheShippedAnimatorControllersAndSortingLayersReadWithoutComplaint) {
    for (const char* path : {"Animators/Building", "Animators/MeleeCharacter", "Animators/RangedCharacter"}) {
        engine::Ref<engine::AnimationController> controller = engine::AnimationController::LoadAsset(path);
        ASSERT_TRUE(controller) << path;
        // State 0 counts as a valid default; a negative number does not.
        EXPECT_GE(controller->DefaultState(), 0) << path;
    }
    // Compares the order as well as the names, so moving a layer fails this test just as renaming
    // one does.
    EXPECT_EQ(engine::SortingLayer::Layers(),
              (std::vector<std::string>{"Back", "Default", "Dynamic", "Front", "WorldUI"}));
    // Warnings count here too, unlike in the tests above; the sum is 0 only when neither kind was
    // logged.
    EXPECT_EQ(Logs().Count(LogLevel::Error) + Logs().Count(LogLevel::Warning), 0u);
}

}  // namespace
