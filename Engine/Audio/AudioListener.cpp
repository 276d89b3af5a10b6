/*
 * Keeps the enabled listeners in a list: OnEnable appends, OnDisable erases, and the front one is
 * current. With A and B enabled in that order, disabling A makes B current, and enabling A again
 * puts it behind B.
 */
#include "Engine/Audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace engine {

ZK_REGISTER_COMPONENT(AudioListener);

namespace {

std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> enabled;
    return enabled;
}

[[maybe_unused]] const bool Registered =
    StaticReset::Register("AudioListener", [] { AudioListener::ResetStatics(); });

}  // namespace

AudioListener* AudioListener::Current() {
    auto& enabled = Enabled();
    return enabled.empty() ? nullptr : enabled.front();
}

void AudioListener::OnEnable() {
    Enabled().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Enabled(), this);
}

void AudioListener::ResetStatics() {
    Enabled().clear();
}

}  // namespace engine
