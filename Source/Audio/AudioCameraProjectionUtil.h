#pragma once

#include <functional>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Places sounds for the level camera, which looks down onto the ground plane: a point is moved along the
// camera's view onto that plane, so that a sound sits where the player sees its source.
class AudioCameraProjectionUtil {
public:
    AudioCameraProjectionUtil() = delete;

    // How the level camera is found: its transform, or nullptr while there is none. The level camera sets it
    // when it comes; until then every point is taken as it is.
    using CameraLookup = std::function<const engine::Transform*()>;
    static void SetGameCameraLookup(CameraLookup lookup);

    // Without a level camera the point itself; else (x + y·f.x, 0, z + y·f.z), f the camera's forward.
    static engine::Vector3 GetProjectedPos(engine::Vector3 forPos);
    // The origin.
    static engine::Vector3 GetAudioListenerTargetPosition();
    // The camera's rotation, or none without a level camera.
    static engine::Quaternion GetAudioListenerTargetRotation();

    static void Reset();
};

}  // namespace game
