#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace engine {

// Plays a clip where its object stands, into a mixer group. Its clip time advances at FrameStage::Audio
// by the frame's real (unscaled) time times its pitch; a clip that does not loop stops at its end. Sounds
// played once over it (PlayOnce) run beside its clip until their own end. Disabling the source, or
// deactivating its object, stops everything it plays. Stored in templates with its clip's resource path
// ("Clip") and its output group's path ("Output", "<mixer path>:<group>").
class AudioSource : public Component {
public:
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    // 0 plays flat (2D), 1 as a positioned sound (3D).
    float SpatialBlend = 0;

    AudioClip* GetClip() const { return _clip.Get(); }
    // Takes effect at the next Play.
    void SetClip(AudioClip* clip) { _clip = clip; }
    MixerGroup* GetOutput() const { return _output.Get(); }
    void SetOutput(MixerGroup* group) { _output = group; }

    // Starts the clip from Time (0 unless set); again from Time when it plays already. Nothing without a clip
    // or while the source is not enabled on an active object.
    void Play();
    // Stops the clip and every sound played once; Time goes back to 0.
    void Stop();
    // Plays the clip once at Volume × volumeScale over whatever plays; nothing for a missing clip.
    void PlayOnce(AudioClip* clip, float volumeScale = 1);
    // The clip or a sound played once is sounding.
    bool IsPlaying() const { return _playing || !_onceVoices.empty(); }

    // Seconds into the clip.
    double Time() const { return _time; }
    // Clamped into [0, length].
    void SetTime(double seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& visitor) override;

    // Advances every enabled source by that many seconds, in the order they were enabled, then updates the
    // backend (the frame step).
    static void StepAll(double unscaledDelta);
    static void ResetStatics();

private:
    struct OnceVoice {
        Ref<AudioClip> Clip;
        double Remaining = 0;
    };

    void Advance(double delta);
    AudioVoice Voice(const AudioClip& clip, double start, float volume, bool loop, bool once) const;

    Ref<AudioClip> _clip;
    Ref<MixerGroup> _output;
    bool _playing = false;
    double _time = 0;
    std::vector<OnceVoice> _onceVoices;
    int _slot = -1;
};

}  // namespace engine
