// The game's audio on the shipped content: the mixer, the source template, the shells and their clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Audio/AudioCameraProjectionUtil.h"
#include "Source/Audio/AudioConstants.h"
#include "Source/Audio/AudioHandler.h"
#include "Source/Audio/AudioMonoSpawner.h"
#include "Source/Audio/AudioService.h"
#include "Source/Audio/EventAudioTrigger.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/CommonLocalPool.h"
#include "Source/Core/Pools/ObjectPoolExtensions.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Core/Services/ServiceTicker.h"
#include "Source/Game/Get.h"
#include "Source/Settings/AudioSettings.h"
#include "Source/Settings/SettingsLinker.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace {

using engine::HeadlessAudioBackend;
using engine::LogLevel;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using namespace game;

// The service writes this very constant for a muted group, so the tests can compare volumes with
// it exactly, without a tolerance.
constexpr float Mute = AudioService::MUTE_VOLUME;

// Boots the progress and audio services as the game starts them, with the shared pool and the keyed sounds
// in the first scene.
class AudioServiceTest : public zktest::EngineTest {
protected:
    // The content root is set before any scene is built. The lambda runs only when "Loading" is
    // loaded, so the handler's template is looked up under that root. ServiceTicker,
    // CommonLocalPool and the handler must all be in the scene, because the helpers below
    // dereference the pool and the handler without a null check.
    AudioServiceTest() {
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
        engine::SceneManager::Register("Loading", [](engine::Scene&) {
            SceneObject::Create("ServiceTicker")->AddComponent<ServiceTicker>();
            SceneObject::Create("CommonLocalPool")->AddComponent<CommonLocalPool>();
            engine::Instantiate(*engine::Templates::Load("Prefabs/Audio/AudioHandler"));
        });
    }

    // The registration list is a member because the entry hook captures this and reads the list
    // later, when the application boots. The hook therefore has to be set before App().Boot.
    void Boot() {
        _registry = {ZK_SERVICE(ProgressService), ZK_SERVICE(AudioService)};
        engine::Application::SetEntryHook([this] { ServiceLocator::Init(_registry); });
        App().Boot("Loading");
    }

    // Boots, runs the first frame (the services start) and announces the progress.
    void BootLoaded() {
        // The frame between booting and loading matters: the audio service mutes its groups on its
        // start, and the saved flags have to arrive after that to lift the silence.
        Boot();
        Step();
        LoadProgress();
    }

    // Publishing alone is what tells the services that the record can be read, so any flag a test
    // wants applied must be written into ProgressData before this call.
    void LoadProgress() {
        Progress().PublishProgressLoaded();
        Step(3);
    }

    static AudioService& Service() { return *ServiceLocator::Get<AudioService>(); }
    static ProgressService& Progress() { return *ServiceLocator::Get<ProgressService>(); }
    static AudioHandler& Handler() { return *AudioHandler::Instance(); }
    static HeadlessAudioBackend& Backend() { return *engine::Audio::Headless(); }

    // The volume parameters as the mixer has them: music, sfx, ui.
    static std::vector<float> Volumes() {
        return {Service().GetVolume(AudioGroup::Music), Service().GetVolume(AudioGroup::Sfx),
                Service().GetVolume(AudioGroup::UI)};
    }
    static std::vector<bool> Mutes() {
        return {Service().GetMute(AudioGroup::Music), Service().GetMute(AudioGroup::Sfx),
                Service().GetMute(AudioGroup::UI)};
    }

    // The pool is asked by template, so this has to be the same component of the same prefab that
    // the service spawns from. Another instance would be counted as a different pool entry.
    static const AudioSourceShell& SourceTemplate() {
        return *Get::Settings().Audio()->GetSourcePrefab()->GetComponent<AudioSourceShell>();
    }
    // Counts the clones handed out and not yet returned. A released source no longer counts,
    // though its object lives on for reuse.
    static int SourcesOut() {
        return CommonLocalPool::Instance()->GetPool()->GetSpawnedCount(SourceTemplate());
    }
    static engine::Ref<AudioClipShell> Shell(const std::string& key) {
        return AudioClipShell::LoadAsset("Audio/Shells/" + key);
    }

    // The seconds are the application's, and how far game time moves in them depends on the time
    // scale: at scale 0, five seconds here leave game time where it was.
    void GameSeconds(double seconds) { App().RunFor(seconds); }

private:
    std::vector<ServiceRegistration> _registry;
};

// Boot alone only initialises the services, so the volumes are still 0 and nothing is muted. The
// first frame starts them, and only then does each group go to Mute.
TEST_F(AudioServiceTest, EveryGroupIsMutedFromTheStartUntilTheProgressIsLoaded) {
    Boot();
    EXPECT_EQ(Mutes(), (std::vector<bool>{false, false, false})) << "after Init";
    EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0}));
    Step();
    EXPECT_EQ(Mutes(), (std::vector<bool>{true, true, true})) << "after the start";
    EXPECT_EQ(Volumes(), (std::vector<float>{Mute, Mute, Mute}));

    // An output change before the progress is loaded keeps the silence and writes nothing.
    engine::Audio::NotifyOutputChanged(true);
    EXPECT_EQ(Volumes(), (std::vector<float>{Mute, Mute, Mute}));
    // A request for a save shortens this countdown, as the toggle test shows when it drops to 1,
    // so the full interval means that none was made.
    EXPECT_EQ(Progress().SecondsToNextSave(), ProgressService::SaveIntervalSeconds) << "no save was asked for";
}

// There is no flag for the interface: its expected volume is the third entry and follows SfxMute.
struct SavedFlags {
    bool MusicMute;
    bool SfxMute;
    std::vector<float> Expected;  // music, sfx, ui
};

class AudioSavedFlagsTest : public AudioServiceTest, public testing::WithParamInterface<SavedFlags> {};

TEST_P(AudioSavedFlagsTest, TheSavedFlagsApplyOnceTheProgressIsLoadedAndTheInterfaceFollowsSfx) {
    const SavedFlags& c = GetParam();
    Boot();
    Step();
    // The flags are written after the service has started but before the load is announced, so
    // they take effect through the announcement and not through the start.
    Progress().ProgressData()->MusicMute = c.MusicMute;
    Progress().ProgressData()->SfxMute = c.SfxMute;
    LoadProgress();
    EXPECT_EQ(Volumes(), c.Expected);
    EXPECT_EQ(Mutes(), (std::vector<bool>{c.MusicMute, c.SfxMute, c.SfxMute}));
    // An output change applies the saved flags again.
    Service().SetVolume(AudioGroup::Sfx, -20);
    // The volume of -20 set just before must not survive. With the flags {true, false} the effects
    // go from -20 back to 0, and with {false, true} back to Mute.
    engine::Audio::NotifyOutputChanged(true);
    EXPECT_EQ(Volumes(), c.Expected);
}

// Each row gives the music flag, the sfx flag and the resulting volumes. In the first row only
// music is silenced; in the second, sfx is, and the interface goes with it.
INSTANTIATE_TEST_SUITE_P(Flags, AudioSavedFlagsTest,
                         testing::Values(SavedFlags{true, false, {Mute, 0, 0}}, SavedFlags{false, true, {0, Mute, Mute}},
                                         SavedFlags{false, false, {0, 0, 0}}));

TEST_F(AudioServiceTest, ToggleMuteSavesTheChoiceAndUndefinedChangesNothing) {
    BootLoaded();
    // The second argument is the mute state and the third asks for the choice to be saved. Both
    // are true here, so Undefined is ignored despite a request that would otherwise change the
    // volumes and the record.
    Service().ToggleMute(AudioGroup::Undefined, true, true);
    EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0}));
    EXPECT_FALSE(Progress().ProgressData()->SfxMute);

    // The settings toggle mutes both effects and interface.
    Service().ToggleMute(AudioGroup::Sfx, true, true);
    Service().ToggleMute(AudioGroup::UI, true, true);
    EXPECT_TRUE(Progress().ProgressData()->SfxMute);
    EXPECT_FALSE(Progress().ProgressData()->MusicMute);
    EXPECT_EQ(Volumes(), (std::vector<float>{0, Mute, Mute}));
    EXPECT_EQ(Progress().SecondsToNextSave(), 1) << "a high-priority save is asked for";
    // With saving off, the mute does not reach the record, so it would not come back on the next
    // load.
    Service().ToggleMute(AudioGroup::Music, true, false);
    EXPECT_FALSE(Progress().ProgressData()->MusicMute) << "without save the record stays";
    // A value outside the enum yields null instead of a parameter name, so callers have to check
    // the result.
    EXPECT_EQ(AudioService::GetParamByGroup(static_cast<AudioGroup>(7)), nullptr);
}

TEST_F(AudioServiceTest, AKeyedSoundPlaysOnThePoolAndComesBackAfterItsLengthInGameTime) {
    BootLoaded();
    // Drops whatever was recorded during boot, so that index 0 below is this sound's own play.
    Backend().Clear();
    Handler().Play(AudioConstants::Victory);  // 1.8 s
    ASSERT_EQ(SourcesOut(), 1);
    ASSERT_EQ(Backend().Count(HeadlessAudioBackend::Kind::Play), 1u);
    EXPECT_EQ(Backend().Records()[0].Clip, "Audio/Clips/victory");
    EXPECT_EQ(Backend().Records()[0].Output, "Audio/MainMixer:Sfx");

    engine::Time::SetTimeScale(0);
    // Five seconds are well beyond the 1.8 s of the clip, so a release timed by real seconds would
    // already have returned the source.
    GameSeconds(5);
    EXPECT_EQ(SourcesOut(), 1) << "game time stood still";
    engine::Time::SetTimeScale(1);
    // The waits straddle the clip's length: 1.75 s is just short of 1.8 s, and the next 0.1 s
    // brings the total to 1.85 s, just past it.
    GameSeconds(1.75);
    EXPECT_EQ(SourcesOut(), 1);
    GameSeconds(0.1);
    EXPECT_EQ(SourcesOut(), 0);
    EXPECT_GE(Backend().Count(HeadlessAudioBackend::Kind::Stop), 1u) << "the source is stopped on its way back";

    Handler().Play(AudioConstants::Button_tap);
    // The output is written as mixer, colon, group. The key alone decides the group: the victory
    // sound went to Sfx, this one goes to UI.
    EXPECT_EQ(Backend().Records().back().Output, "Audio/MainMixer:UI");
    EXPECT_EQ(SourcesOut(), 1) << "the same clone serves again";
}

TEST_F(AudioServiceTest, ALoopingSoundNeverComesBackByItself) {
    BootLoaded();
    engine::AudioClip* clip = Shell(AudioConstants::Weapon_Hit)->Clip.Get();
    AudioSourceShell* shell = Service().Play(clip, {1, 2, 3}, AudioGroup::Sfx, true, 0.5f, true, false);
    ASSERT_TRUE(shell);
    // No release is timed for a looping sound, so whoever starts one has to release it, as is done
    // below.
    GameSeconds(10);
    EXPECT_EQ(SourcesOut(), 1);
    EXPECT_TRUE(shell->Source->IsPlaying());
    EXPECT_EQ(shell->Source->SpatialBlend, 1);
    EXPECT_EQ(shell->Source->Volume, 0.5f);
    EXPECT_TRUE(zktest::NearVector(shell->GetTransform().Position(), {1, 2, 3}, 1e-5f));
    ObjectPoolExtensions::Release(shell);
    EXPECT_EQ(SourcesOut(), 0);
    // The shell may still be read after its release because the pool stops and keeps the clone
    // instead of destroying it.
    EXPECT_FALSE(shell->Source->IsPlaying());
}

TEST_F(AudioServiceTest, ASourceDestroyedWithItsSpawnerIsNeverHandedOutAgain) {
    BootLoaded();
    Ref<SceneObject> spawnerObject = SceneObject::Create("Cannon");
    // The object stays inactive while its spawner is set up, so that enabling it finds the fields
    // already filled in.
    spawnerObject->SetActive(false);
    auto& spawner = spawnerObject->AddComponent<AudioMonoSpawner>();
    spawner.Shell = engine::AssetRef<AudioClipShell>("Audio/Shells/victory");
    // As a child, the pooled source sits under the spawner's object and dies with it, without
    // passing through a release.
    spawner.AttachAsChild = true;
    spawner.PlayOnEnable = false;
    spawnerObject->SetActive(true);
    spawner.PlaySound();
    ASSERT_TRUE(spawner.HasSpawnedSources());
    ASSERT_EQ(spawnerObject->ChildCount(), 1u);
    Ref<SceneObject> child(&spawnerObject->GetChild(0));

    engine::Destroy(spawnerObject);
    // Destroy does not act at once, unlike DestroyImmediate, so frames have to pass before the
    // child is checked.
    Step(2);
    EXPECT_FALSE(child.IsAlive());
    GameSeconds(2);  // the dead source's release time passes without harm

    AudioSourceShell* again = Service().Play(Shell(AudioConstants::Victory).Get(), {0, 0, 0});
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->IsAlive());
    EXPECT_NE(&again->GetSceneObject(), child.Get());
    // The destroyed clone must have left the pool's count too; otherwise this would be 2.
    EXPECT_EQ(SourcesOut(), 1);
}

TEST_F(AudioServiceTest, ASpawnerLetsItsSoundsGoWhenDisabledAndForgetsThoseThatCameBack) {
    BootLoaded();
    Ref<SceneObject> object = SceneObject::Create("Fire");
    // PlayOnEnable is left at its default here, which plays as soon as the object is active, so
    // the shell has to be assigned first.
    object->SetActive(false);
    auto& spawner = object->AddComponent<AudioMonoSpawner>();
    spawner.Shell = engine::AssetRef<AudioClipShell>("Audio/Shells/fireball_explode");  // 0.6 s
    object->SetActive(true);  // plays on enable
    EXPECT_EQ(SourcesOut(), 1);
    GameSeconds(0.7);
    EXPECT_FALSE(spawner.HasSpawnedSources()) << "it came back by itself";
    spawner.PlaySound();
    // Disabling releases the sound at once: the count is checked without a frame in between, long
    // before the 0.6 s are over.
    object->SetActive(false);
    EXPECT_EQ(SourcesOut(), 0);
    EXPECT_FALSE(spawner.HasSpawnedSources());
}

TEST_F(AudioServiceTest, ExcludingThePreviousShellOfOnePlaysItEverySecondTime) {
    BootLoaded();
    Ref<SceneObject> object = SceneObject::Create("Shooter");
    object->SetActive(false);
    auto& spawner = object->AddComponent<AudioMonoSpawner>();
    spawner.PlayOnEnable = false;
    spawner.RandomShells = {engine::AssetRef<AudioClipShell>("Audio/Shells/ranged_shoot")};
    spawner.ExcludePreviousSoundFromRandom = true;
    object->SetActive(true);
    // Calls 1 and 3 play the only shell. Calls 2 and 4 exclude it as the previous one, find
    // nothing left and log an error. A failed call also forgets the previous shell, which is why
    // the next one plays again.
    for (int i = 0; i < 4; ++i) {
        spawner.PlaySound();
    }
    EXPECT_EQ(Backend().Count(HeadlessAudioBackend::Kind::Play), 2u);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No shell set, could not play audio at pos (0.00, 0.00, 0.00)."));
}

TEST_F(AudioServiceTest, TriggersOnTheViewBusPlayTheirKeyAndUnknownKeysAreReportedOnce) {
    BootLoaded();
    EventAudioTrigger hit;
    hit.Key = AudioConstants::Weapon_Hit;
    ViewEventBus::Publish(hit);
    // The handler answers inside Publish, so no frame has to be stepped before counting.
    EXPECT_EQ(Backend().Count(HeadlessAudioBackend::Kind::Play), 1u);
    EventAudioTrigger unknown;
    unknown.Key = "drum_roll";
    ViewEventBus::Publish(unknown);
    ViewEventBus::Publish(unknown);
    // The second publish of the same unknown key stays silent, which keeps a repeated event from
    // flooding the log.
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u);

    // Destroyed immediately so that the handler's subscription is gone before the next publish.
    engine::DestroyImmediate(&Handler().GetSceneObject());
    ViewEventBus::Publish(hit);  // no handler answers any more
    EXPECT_EQ(Backend().Count(HeadlessAudioBackend::Kind::Play), 1u);
}

TEST_F(AudioServiceTest, PlayBgmSwapsTheMusicSpawner) {
    BootLoaded();
    Handler().PlayBGM(AudioConstants::Defeat);
    AudioMonoSpawner* defeat = Handler().CurrentBgm();
    ASSERT_TRUE(defeat);
    // Set explicitly so that the swap, which disables this spawner, also releases its sound.
    defeat->ReleaseSoundsOnDisable = true;
    // An unknown key still ends the music that was playing: the current spawner becomes null
    // instead of staying at the old one.
    Handler().PlayBGM("no_such_music");
    EXPECT_EQ(Handler().CurrentBgm(), nullptr);
    EXPECT_FALSE(defeat->HasSpawnedSources()) << "the music that played let its sound go";
}

TEST_F(AudioServiceTest, AShellWithoutAClipPlaysNothingAndSaysSo) {
    BootLoaded();
    AudioClipShell empty;
    empty.SetName("Silent");
    // The overload with a position reports it in the error; the one without leaves it out. Both
    // return null, so callers must check before using the source.
    EXPECT_EQ(Service().Play(&empty, {1, 2, 3}), nullptr);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No clip set for audio clip shell Silent! Position: (1.00, 2.00, 3.00)"));
    EXPECT_EQ(Service().Play(&empty), nullptr);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "No clip set for audio clip shell Silent!"));
    EXPECT_EQ(SourcesOut(), 0);
}

TEST_F(AudioServiceTest, SoundsAreProjectedOntoTheGroundAlongTheLevelCamera) {
    // Without a camera lookup the position comes back unchanged.
    EXPECT_TRUE(zktest::NearVector(AudioCameraProjectionUtil::GetProjectedPos({1, 2, 3}), {1, 2, 3}, 1e-6f));
    Ref<SceneObject> camera = SceneObject::Create("LevelCamera");
    camera->GetTransform().SetRotation(engine::Quaternion::Euler({45, 0, 0}));
    // The lookup is asked on each use and returns null once the camera is gone, so the projection
    // never works with a dead transform.
    AudioCameraProjectionUtil::SetGameCameraLookup([camera]() -> const engine::Transform* {
        return camera ? &camera->GetTransform() : nullptr;
    });
    Vector3 f = camera->GetTransform().Forward();
    // The point moves by its height times the horizontal parts of the camera's forward vector, and
    // its y becomes 0. For {1, 2, 3} the height is 2, hence the factor 2 on both f.x and f.z.
    EXPECT_TRUE(zktest::NearVector(AudioCameraProjectionUtil::GetProjectedPos({1, 2, 3}),
                                   {1 + 2 * f.x, 0, 3 + 2 * f.z}, 1e-5f));
    EXPECT_EQ(AudioCameraProjectionUtil::GetAudioListenerTargetRotation(), camera->GetTransform().Rotation());
    engine::DestroyImmediate(camera);
    // With the camera destroyed the lookup yields null, and the result is the same as with no
    // lookup at all.
    EXPECT_TRUE(zktest::NearVector(AudioCameraProjectionUtil::GetProjectedPos({1, 2, 3}), {1, 2, 3}, 1e-6f));
    EXPECT_EQ(AudioCameraProjectionUtil::GetAudioListenerTargetPosition(), Vector3::Zero());
}

}  // namespace
