/*
 * Turns each backend call that starts, stops or changes a sound into a record, appended in call
 * order until Clear. Names and paths are copied as text, so a record stays readable after its
 * clip, group or mixer is gone.
 */
#include "Engine/Audio/HeadlessAudioBackend.h"

#include <algorithm>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

namespace engine {

void HeadlessAudioBackend::Play(const AudioVoice& voice) {
    Record r;
    r.What = voice.Once ? Kind::PlayOnce : Kind::Play;
    r.SourceId = voice.SourceId;
    r.Source = voice.SourceName;
    // A voice without a clip is still recorded, with an empty clip name.
    if (voice.Clip) {
        r.Clip = voice.Clip->Path().empty() ? voice.Clip->GetName() : voice.Clip->Path();
    }
    r.Output = voice.Output ? voice.Output->Path() : std::string();
    r.Volume = voice.Volume;
    r.Loop = voice.Loop;
    r.SpatialBlend = voice.SpatialBlend;
    _records.push_back(std::move(r));
}

void HeadlessAudioBackend::Stop(uint64_t sourceId, const std::string& sourceName) {
    Record r;
    r.What = Kind::Stop;
    r.SourceId = sourceId;
    r.Source = sourceName;
    _records.push_back(std::move(r));
}

void HeadlessAudioBackend::SetMixerParameter(const AudioMixer& mixer, const std::string& name, float decibels) {
    Record r;
    r.What = Kind::SetParameter;
    // The mixer's path takes the place of the source name, and SourceId stays 0.
    r.Source = mixer.Path();
    r.Parameter = name;
    r.Value = decibels;
    _records.push_back(std::move(r));
}

// Not recorded: just the latest listener placement is kept, and the elapsed time is ignored, so
// Count is unaffected by frames passing.
void HeadlessAudioBackend::Update(double, Vector3 listenerPosition, Quaternion listenerRotation) {
    _listenerPosition = listenerPosition;
    _listenerRotation = listenerRotation;
}

size_t HeadlessAudioBackend::Count(Kind kind) const {
    return static_cast<size_t>(
        std::count_if(_records.begin(), _records.end(), [kind](const Record& r) { return r.What == kind; }));
}

}  // namespace engine
