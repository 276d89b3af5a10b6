/*
 * Decodes WAV data and mixes voices in software, then judges the result by the loudest sample of a
 * stretch of output. Mixing moves the voices forward, so the calls to Peak in a test form a
 * timeline, and a result that is thrown away just skips frames. Most tests drive a mixer of their
 * own directly; the last two open an offscreen window and check that it swaps the audio backend
 * and gives the headless one back on closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Wav.h"
#include "Engine/Backends/Desktop/DesktopWindow.h"
#include "Engine/Backends/Desktop/SdlAudioBackend.h"
#include "Engine/Backends/Desktop/SoftwareMixer.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace engine::desktop {
namespace {

// Sfx starts at -6 dB and Music at 0, so the two groups can be told apart by loudness.
constexpr const char* MixerJson = R"({
  "Groups": [{"Name": "Master"}, {"Name": "Music", "Parent": "Master"}, {"Name": "Sfx", "Parent": "Master"}],
  "Parameters": [{"Name": "MasterVolume", "Group": "Master", "Value": 0},
                 {"Name": "MusicVolume", "Group": "Music", "Value": 0},
                 {"Name": "SfxVolume", "Group": "Sfx", "Value": -6}]})";

// The mixer at the clips' own rate, so that one output frame is one clip frame.
class DesktopAudioTest : public zktest::EngineTest {
protected:
    // The tone of 0.1 s has 2205 frames at this rate, and one wave of 441 Hz takes 50 frames. A
    // stretch of 1000 frames thus holds 20 waves and is sure to reach the peak.
    static constexpr int Rate = 22050;

    DesktopAudioTest() {
        WriteResource("Audio/Clips/tone.wav", EncodeToneWav(0.1, 441, Rate, 0.5));
        WriteResource("Audio/TestMixer.json", MixerJson);
        _clip = AudioClip::LoadAsset("Audio/Clips/tone");
        _mixer = AudioMixer::LoadAsset("Audio/TestMixer");
    }

    // Builds a request that doesn't loop, for the given source id, which is also what Stop takes.
    // It carries plain pointers to the clip and the group, which the fixture keeps alive.
    AudioVoice Voice(uint64_t source, const char* group = "Music") const {
        AudioVoice v;
        v.SourceId = source;
        v.Clip = _clip.Get();
        v.Output = _mixer->FindGroup(group);
        return v;
    }

    // The loudest sample of that many frames mixed now.
    float Peak(SoftwareMixer& mixer, int frames) {
        // Two samples for each frame, left and right.
        std::vector<float> out(static_cast<size_t>(2 * frames), 0.0f);
        mixer.Mix(out.data(), frames);
        float peak = 0;
        for (float s : out) {
            peak = std::max(peak, std::fabs(s));
        }
        return peak;
    }

    // Held for the whole test, because voices refer to the clip and to the mixer's groups by
    // pointer.
    Ref<AudioClip> _clip;
    Ref<AudioMixer> _mixer;
};

// Decodes the 16-bit tone first and takes its samples as the reference for the other encodings. At
// 22050 Hz, 0.01 s is 220.5 frames, which the encoder rounds to 221.
TEST_F(DesktopAudioTest, WaveFilesOfEveryKindDecodeToTheSameSamples) {
    Pcm pcm = *DecodeWav(EncodeToneWav(0.01, 441, Rate, 0.5));
    EXPECT_EQ(pcm.Channels, 1);
    EXPECT_EQ(pcm.SampleRate, Rate);
    EXPECT_EQ(pcm.Frames(), 221u);
    float peak = *std::max_element(pcm.Samples.begin(), pcm.Samples.end());
    EXPECT_NEAR(peak, 0.5f, 0.01f);

    // The same tone as 8-bit, 24-bit and float samples.
    std::string wav = EncodeToneWav(0.01, 441, Rate, 0.5);
    // The RIFF header (12 bytes), the format chunk (24) and the head of the data chunk (8) make 44
    // bytes; the samples follow.
    std::string header = wav.substr(0, 44);
    // Makes a new file from the old header by changing the format tag, the bits per sample and the
    // data size. Tag and bits are below 256, so writing their low byte is enough.
    auto rewrite = [&](uint16_t format, uint16_t bits, auto&& encode) {
        std::string out = header;
        out[20] = static_cast<char>(format);
        out[34] = static_cast<char>(bits);
        std::string data;
        for (float s : pcm.Samples) {
            encode(data, s);
        }
        uint32_t size = static_cast<uint32_t>(data.size());
        for (int i = 0; i < 4; ++i) {
            // The size is stored low byte first: 221 samples of 3 bytes are 663 = 0x297, written
            // as 97 02 00 00.
            out[40 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
        }
        return out + data;
    };
    // 8-bit WAV samples are unsigned with silence at 128, so 0.5 becomes 64 + 128 = 192.
    std::string u8 = rewrite(1, 8, [](std::string& d, float s) { d += static_cast<char>(std::lround(s * 127) + 128); });
    std::string s24 = rewrite(1, 24, [](std::string& d, float s) {
        // Scales to the largest 24-bit value, 2^23 - 1, and the loop then writes the three low
        // bytes, lowest first; a negative value keeps its two's complement form.
        auto v = static_cast<int32_t>(std::lround(s * 8388607));
        for (int i = 0; i < 3; ++i) {
            d += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    });
    std::string f32 = rewrite(3, 32, [](std::string& d, float s) { d.append(reinterpret_cast<const char*>(&s), 4); });
    for (const std::string* bytes : {&u8, &s24, &f32}) {
        std::optional<Pcm> other = DecodeWav(*bytes);
        ASSERT_TRUE(other);
        ASSERT_EQ(other->Frames(), pcm.Frames());
        for (size_t i = 0; i < pcm.Samples.size(); ++i) {
            // The tolerance has to cover the coarsest encoding: one 8-bit step is 1/127, about
            // 0.008.
            ASSERT_NEAR(other->Samples[i], pcm.Samples[i], 0.01f) << i;
        }
    }
    std::string error;
    EXPECT_FALSE(DecodeWav("RIFF", &error));
    EXPECT_EQ(error, "not a RIFF/WAVE file");
}

// A voice can end in two ways, by Stop or by running out of samples, and both must leave silence.
TEST_F(DesktopAudioTest, VoicesSoundAtTheirGroupsLevelUntilTheyEndOrStop) {
    SoftwareMixer mixer(Rate);
    mixer.Play(Voice(1, "Music"));
    EXPECT_NEAR(Peak(mixer, 1000), 0.5f, 0.01f);
    mixer.Stop(1);
    EXPECT_EQ(Peak(mixer, 100), 0.0f);
    // The effects group is 6 dB down: about half as loud.
    mixer.Play(Voice(2, "Sfx"));
    // -6 dB is a factor of about 0.501, so the peak of 0.5 drops to about 0.25.
    EXPECT_NEAR(Peak(mixer, 1000), 0.5f * GainOfDecibels(-6), 0.01f);
    // A clip that does not loop ends with its samples (0.1 s).
    Peak(mixer, 2000);
    EXPECT_EQ(Peak(mixer, 100), 0.0f);
    // Drops the finished voices; the count is taken after this.
    mixer.Collect();
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// Both voices loop, so silence can come only from the levels and not from a clip that has ended.
TEST_F(DesktopAudioTest, MutingAGroupSilencesItsVoicesAtOnceAndTheMasterSilencesAll) {
    SoftwareMixer mixer(Rate);
    AudioVoice music = Voice(1, "Music");
    music.Loop = true;
    mixer.Play(music);
    AudioVoice sfx = Voice(2, "Sfx");
    sfx.Loop = true;
    mixer.Play(sfx);
    _mixer->SetFloat("MusicVolume", -1000);
    // This mixer is not the installed backend, so the test itself has to pass on each change of a
    // parameter.
    mixer.MixerChanged(*_mixer);
    EXPECT_NEAR(Peak(mixer, 1000), 0.5f * GainOfDecibels(-6), 0.01f);
    _mixer->SetFloat("MasterVolume", -1000);
    mixer.MixerChanged(*_mixer);
    EXPECT_EQ(Peak(mixer, 1000), 0.0f);
    // Looping voices go on, silent, and sound again when the level comes back.
    _mixer->SetFloat("MasterVolume", 0);
    _mixer->SetFloat("MusicVolume", 0);
    mixer.MixerChanged(*_mixer);
    // Both voices started together on the same clip, so their waves add up to about 0.5 + 0.25 =
    // 0.75. A peak above 0.5 shows that both are heard again.
    EXPECT_GT(Peak(mixer, 10000), 0.5f);
    EXPECT_EQ(mixer.VoiceCount(), 2u);
}

TEST_F(DesktopAudioTest, PitchRateVolumeAndStartTimeShapeTheVoice) {
    SoftwareMixer mixer(Rate);
    AudioVoice fast = Voice(1);
    fast.Pitch = 2;
    fast.Volume = 0.5f;
    mixer.Play(fast);
    // Twice as fast: the 2205 frames of the clip are done in half the time.
    EXPECT_NEAR(Peak(mixer, 1000), 0.25f, 0.01f);
    // At pitch 2 the clip lasts 2205 / 2 = 1102.5 output frames, and 1000 + 110 goes just past
    // that.
    Peak(mixer, 110);
    EXPECT_EQ(Peak(mixer, 100), 0.0f);
    // At twice the clip's rate, starting half way: half of it is left, played over twice the frames.
    SoftwareMixer doubled(2 * Rate);
    AudioVoice late = Voice(2);
    late.StartTime = 0.05;
    doubled.Play(late);
    // From 0.05 s on, 1102.5 clip frames are left, spread over 2205 output frames. After 2000 the
    // voice still sounds; after 2000 + 100 + 200 = 2300 it is over.
    Peak(doubled, 2000);
    EXPECT_GT(Peak(doubled, 100), 0.05f);
    Peak(doubled, 200);
    EXPECT_EQ(Peak(doubled, 100), 0.0f);
}

// Tells a clip that never had a file, which is skipped without a warning, from a file that loads
// but holds no samples, which is warned about once even when played twice. Neither becomes a
// voice.
TEST_F(DesktopAudioTest, AClipThatCannotBePlayedIsSaidOnceAndPlaysNothing) {
    SoftwareMixer mixer(Rate);
    // A clip made in code has no samples to play: quietly nothing.
    std::unique_ptr<AudioClip> inCode = AudioClip::Create("beep", 0.5);
    AudioVoice made = Voice(1);
    made.Clip = inCode.get();
    mixer.Play(made);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 0u);
    // A file without samples is said once however often it plays.
    WriteResource("Audio/Clips/empty.wav", EncodeToneWav(0, 441, Rate));
    Ref<AudioClip> empty = AudioClip::LoadAsset("Audio/Clips/empty");
    ASSERT_TRUE(empty);
    AudioVoice silent = Voice(2);
    silent.Clip = empty.Get();
    mixer.Play(silent);
    mixer.Play(silent);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains("Audio clip Audio/Clips/empty can't be played: it has no samples"));
}

// Follows a sound from the game's side: the source calls whichever backend is installed, and the
// voice must turn up in the SDL backend's mixer. It is counted right after Play, and gone once a
// frame has run after Stop.
TEST_F(DesktopAudioTest, TheSdlBackendPlaysTheGamesSourcesThroughTheDummyDevice) {
    WindowOptions options;
    options.Offscreen = true;
    DesktopWindow window(App(), options);
    auto* backend = dynamic_cast<SdlAudioBackend*>(&Audio::Backend());
    ASSERT_NE(backend, nullptr) << "the window installs SDL audio";
    Ref<SceneObject> speaker = SceneObject::Create("Speaker");
    auto& source = speaker->AddComponent<AudioSource>();
    source.SetClip(_clip.Get());
    source.SetOutput(_mixer->FindGroup("Music"));
    source.Loop = true;
    source.Play();
    EXPECT_EQ(backend->Mixer().VoiceCount(), 1u);
    Step();
    source.Stop();
    Step();
    EXPECT_EQ(backend->Mixer().VoiceCount(), 0u);
}

// The inner scope destroys the window before the last check. While it is open there is no headless
// backend to be had, so code that relies on one must not run then.
TEST_F(DesktopAudioTest, ClosingTheWindowGivesTheHeadlessAudioBack) {
    {
        WindowOptions options;
        options.Offscreen = true;
        DesktopWindow window(App(), options);
        EXPECT_EQ(Audio::Headless(), nullptr);
    }
    EXPECT_NE(Audio::Headless(), nullptr);
}

}  // namespace
}  // namespace engine::desktop
