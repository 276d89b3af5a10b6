/*
 * Plays clips through the headless audio backend, which records requests instead of making sound,
 * and compares its records with what the sources and the mixer were asked to do. Time moves only
 * when a test runs frames, so the position in a clip can be predicted from the seconds run. The
 * fixture writes a short tone and a mixer as resources before each test, and the tests load them
 * by path. The WAV parser is tested on its own, with headers altered byte by byte.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Wav.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/MathAssertions.h"

namespace engine {
namespace {

using Kind = HeadlessAudioBackend::Kind;

// Music and Sfx both hang below Master, so a change to Master reaches them through the parent
// link. Music starts at -6 rather than 0, which lets a test tell a value that was read from a
// default.
constexpr const char* Mixer = R"({
  "Groups": [{"Name": "Master"}, {"Name": "Music", "Parent": "Master"}, {"Name": "Sfx", "Parent": "Master"}],
  "Parameters": [{"Name": "MasterVolume", "Group": "Master", "Value": 0},
                 {"Name": "MusicVolume", "Group": "Music", "Value": -6},
                 {"Name": "SfxVolume", "Group": "Sfx", "Value": 0}]})";

class AudioTest : public zktest::EngineTest {
protected:
    AudioTest() {
        WriteResource("Audio/Clips/tone.wav", EncodeToneWav(0.25, 440));
        WriteResource("Audio/TestMixer.json", Mixer);
    }

    // Hands back a plain reference, which is valid only as long as the scene object lives.
    AudioSource& Source(const std::string& name = "Speaker") {
        Ref<SceneObject> object = SceneObject::Create(name);
        return object->AddComponent<AudioSource>();
    }

    // Dereferences without a check, so it may be called only while the headless backend is the
    // installed one.
    static HeadlessAudioBackend& Headless() { return *Audio::Headless(); }
};

// Starts from a valid file and damages one thing at a time, so each reason can be traced to a
// single cause. The format chunk's body takes up bytes 20 to 35: cutting at 24 leaves it
// incomplete, and cutting at 36 leaves it whole with nothing after it.
TEST(WavTest, TheHeaderGivesTheLengthAndBadFilesSayWhy) {
    auto info = ParseWav(EncodeToneWav(0.5, 440, 8000));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->SampleRate, 8000);
    EXPECT_EQ(info->Channels, 1);
    EXPECT_DOUBLE_EQ(info->Length(), 0.5);

    std::string good = EncodeToneWav(0.1, 440, 8000);
    struct Case {
        std::string Bytes;
        const char* Reason;
    };
    const Case cases[] = {
        {"", "not a RIFF/WAVE file"},
        {"RIFF\x04\0\0\0WAVX", "not a RIFF/WAVE file"},
        {good.substr(0, 24), "the format chunk is cut short"},
        {good.substr(0, 36), "there is no data chunk"},
        {std::string(good).replace(20, 1, "\x02"), "only uncompressed PCM"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseWav(c.Bytes, &error));
        // Looks for the reason inside the message, which leaves the parser free to add details
        // around it.
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    }
    // 32-bit samples are whole numbers or floats, as the format says.
    EXPECT_FALSE(info->Float);
    // Byte 20 holds the format tag, where 3 means float samples, and byte 34 the bits per sample,
    // here 0x20 = 32.
    std::string floats = good;
    floats.replace(20, 1, "\x03");
    floats.replace(34, 1, "\x20");
    ASSERT_TRUE(ParseWav(floats));
    EXPECT_TRUE(ParseWav(floats)->Float);
    // A size never patched by its writer ends with the file.
    std::string unpatched = good;
    // Bytes 40 to 43 hold the data size, low byte first. They now say 0x7FFFFFFF, far more than
    // the file has, and the length must come from the bytes really there: still 0.1 s.
    unpatched.replace(40, 4, "\xff\xff\xff\x7f");
    EXPECT_DOUBLE_EQ(ParseWav(unpatched)->Length(), 0.1);
}

// Two kinds of failure are kept apart: a missing clip gives an empty result without an error,
// while a file that exists but can't be parsed also logs one.
TEST_F(AudioTest, ClipsLoadByPathWithTheirLengthAndBadOnesAreReported) {
    Ref<AudioClip> clip = AudioClip::LoadAsset("Audio/Clips/tone");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.25, 1e-4);
    EXPECT_EQ(clip->GetName(), "tone");
    EXPECT_EQ(AudioClip::LoadAsset("Audio/Clips/tone").Get(), clip.Get()) << "loaded once";
    EXPECT_FALSE(AudioClip::LoadAsset("Audio/Clips/none"));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 0u) << "a missing clip is the caller's to report";
    // Has the RIFF and WAVE marks in their places but no usable chunk behind them, so it gets past
    // the first check.
    WriteResource("Audio/Clips/broken.wav", "RIFF....WAVEjunk");
    EXPECT_FALSE(AudioClip::LoadAsset("Audio/Clips/broken"));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Audio/Clips/broken.wav can't be read"));
}

// The tone lasts 0.25 s: it still plays after 0.2 s and has ended, with its position back at 0,
// after 0.3 s. A time scale of 0 proves that game time has no part in it.
TEST_F(AudioTest, AClipThatDoesNotLoopStopsAtItsEndInRealTime) {
    AudioSource& source = Source();
    source.SetClip(AudioClip::LoadAsset("Audio/Clips/tone").Get());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Time::SetTimeScale(0);
    App().RunFor(0.2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2, 1e-6) << "sound runs on real time";
    App().RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    source.Loop = true;
    source.Pitch = 2;
    source.Play();
    App().RunFor(0.1);
    EXPECT_NEAR(source.Time(), 0.2, 1e-6) << "pitch 2 plays twice as fast";
    // One more second at pitch 2 brings the total to 2.2 s of sound, more than eight rounds of the
    // clip, so the position must have wrapped to stay below its length.
    App().RunFor(1);
    EXPECT_TRUE(source.IsPlaying()) << "a looping clip goes on";
    EXPECT_LT(source.Time(), source.GetClip()->Length());
}

// The records keep the order of the calls. A loaded clip is named by its path and one made in code
// by its name, and the output reads as mixer path, colon, group.
TEST_F(AudioTest, TheHeadlessBackendRecordsPlaysStopsAndSoundsPlayedOnce) {
    Ref<AudioMixer> mixer = AudioMixer::LoadAsset("Audio/TestMixer");
    AudioSource& source = Source("Music");
    source.SetClip(AudioClip::LoadAsset("Audio/Clips/tone").Get());
    source.SetOutput(mixer->FindGroup("Music"));
    source.Volume = 0.5f;
    source.Play();
    // Create leaves ownership with the test, so the clip has to stay alive while the source may
    // still play it.
    auto shot = AudioClip::Create("click", 0.05);
    source.PlayOnce(shot.get(), 0.5f);
    source.Stop();
    const auto& records = Headless().Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].What, Kind::Play);
    EXPECT_EQ(records[0].Clip, "Audio/Clips/tone");
    EXPECT_EQ(records[0].Output, "Audio/TestMixer:Music");
    EXPECT_EQ(records[0].Source, "Music");
    EXPECT_EQ(records[1].What, Kind::PlayOnce);
    EXPECT_EQ(records[1].Clip, "click");
    // The source's volume times that of the single play: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(records[1].Volume, 0.25f);
    EXPECT_EQ(records[2].What, Kind::Stop);
    EXPECT_FALSE(source.IsPlaying());
}

// The source has no clip here, so IsPlaying answers for the single sound alone. That sound lasts
// 0.1 s and is over after 0.12 s without leaving a Stop record; the one Stop counted comes from
// disabling the source.
TEST_F(AudioTest, ASoundPlayedOncePlaysBesideTheClipAndDisablingStopsBoth) {
    AudioSource& source = Source();
    auto shot = AudioClip::Create("hit", 0.1);
    source.PlayOnce(shot.get());
    EXPECT_TRUE(source.IsPlaying());
    App().RunFor(0.12);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOnce(shot.get());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Headless().Count(Kind::Stop), 1u);
    source.Play();
    source.PlayOnce(shot.get());
    EXPECT_EQ(Headless().Count(Kind::PlayOnce), 2u) << "a disabled source plays nothing";
}

// An unknown parameter is refused by the result, leaves the caller's variable as it was and adds
// no record, which is why only two changes are counted.
TEST_F(AudioTest, TheMixerReportsWhetherAParameterIsExposedAndRecordsChanges) {
    Ref<AudioMixer> mixer = AudioMixer::LoadAsset("Audio/TestMixer");
    ASSERT_TRUE(mixer);
    float value = 123;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -6);
    EXPECT_FALSE(mixer->GetFloat("UIVolume", value));
    EXPECT_EQ(value, -6) << "left alone";
    EXPECT_FALSE(mixer->SetFloat("UIVolume", -1000));
    EXPECT_TRUE(mixer->SetFloat("MasterVolume", -1000));
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 3));
    // Decibels add up along the parents: 3 for Music and -1000 for Master give -997.
    EXPECT_EQ(mixer->GroupAttenuation(*mixer->FindGroup("Music")), -997);
    ASSERT_EQ(Headless().Count(Kind::SetParameter), 2u);
    EXPECT_EQ(Headless().Records()[0].Parameter, "MasterVolume");
    EXPECT_EQ(Headless().Records()[0].Value, -1000);
}

// The copy must share the very clip and group of the original, hence the comparison of pointers.
// The two failed lookups, an unknown group and a name without a colon, log one error each.
TEST_F(AudioTest, ASourceInATemplateNamesItsClipAndOutputByPath) {
    Ref<AudioMixer> mixer = AudioMixer::LoadAsset("Audio/TestMixer");
    AudioSource& source = Source();
    source.SetClip(AudioClip::LoadAsset("Audio/Clips/tone").Get());
    source.SetOutput(mixer->FindGroup("Sfx"));
    source.SpatialBlend = 1;
    AudioSource& copy = *Instantiate(source.GetSceneObject())->GetComponent<AudioSource>();
    EXPECT_EQ(copy.GetClip(), source.GetClip());
    EXPECT_EQ(copy.GetOutput(), mixer->FindGroup("Sfx"));
    EXPECT_EQ(copy.SpatialBlend, 1);

    EXPECT_EQ(MixerGroup::Find("Audio/TestMixer:Nope"), nullptr);
    EXPECT_EQ(MixerGroup::Find("NoColon"), nullptr);
    EXPECT_EQ(Logs().Count(LogLevel::Error), 2u);
}

TEST_F(AudioTest, ListenersAndConfigurationChangesReachTheirHandlers) {
    Ref<SceneObject> ear = SceneObject::Create("Ear");
    ear->GetTransform().SetPosition({1, 2, 3});
    ear->AddComponent<AudioListener>();
    Source();
    // The listener's position is looked up in the backend after a frame has run.
    Step();
    EXPECT_TRUE(zktest::NearVector(Headless().ListenerPosition(), {1, 2, 3}, 1e-6f));

    std::vector<bool> heard;
    int id = Audio::AddOutputListener([&](bool changed) { heard.push_back(changed); });
    // Throws at both notifications, giving the two errors counted below, and neither exception may
    // reach the caller.
    Audio::AddOutputListener([](bool) { throw std::runtime_error("listener failed"); });
    Audio::NotifyOutputChanged(true);
    // Removed between the two notifications, so the first handler hears true and never the false
    // that follows.
    Audio::RemoveOutputListener(id);
    Audio::NotifyOutputChanged(false);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_EQ(Logs().Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine
