/*
 * Shifts sound positions to height 0 by the level camera's forward direction and supplies the
 * audio listener's position and rotation. The camera is asked for through one shared lookup at
 * every call, so no camera pointer is kept here.
 */
#include "Source/Audio/AudioCameraProjectionUtil.h"

#include <utility>

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/Transform.h"

namespace game {

namespace {

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
AudioCameraProjectionUtil::CameraLookup& Lookup() {
    static AudioCameraProjectionUtil::CameraLookup lookup;
    return lookup;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("AudioCameraProjectionUtil", [] { AudioCameraProjectionUtil::Reset(); });

const engine::Transform* Camera() {
    return Lookup() ? Lookup()() : nullptr;
}

}  // namespace

void AudioCameraProjectionUtil::SetGameCameraLookup(CameraLookup lookup) {
    Lookup() = std::move(lookup);
}

engine::Vector3 AudioCameraProjectionUtil::GetProjectedPos(engine::Vector3 forPos) {
    const engine::Transform* camera = Camera();
    if (!camera) {
        return forPos;
    }
    engine::Vector3 f = camera->Forward();
    // With f.x = 0.5 and f.z = 0.5, the point (2, 3, 4) becomes (3.5, 0, 5.5); a point at height 0
    // does not move.
    return {forPos.x + forPos.y * f.x, 0, forPos.z + forPos.y * f.z};
}

engine::Vector3 AudioCameraProjectionUtil::GetAudioListenerTargetPosition() {
    return engine::Vector3::Zero();
}

engine::Quaternion AudioCameraProjectionUtil::GetAudioListenerTargetRotation() {
    const engine::Transform* camera = Camera();
    return camera ? camera->Rotation() : engine::Quaternion::Identity();
}

void AudioCameraProjectionUtil::Reset() {
    Lookup() = nullptr;
}

}  // namespace game
