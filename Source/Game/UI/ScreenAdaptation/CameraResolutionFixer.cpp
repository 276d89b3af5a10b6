/*
 * Compares the screen's height-to-width ratio with 16:9 in Awake and scales the camera's
 * orthographic size by the result, only ever upward.
 */
#include "Source/Game/UI/ScreenAdaptation/CameraResolutionFixer.h"

#include "Engine/Input/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"

namespace game {

ZK_REGISTER_COMPONENT(CameraResolutionFixer);

void CameraResolutionFixer::Awake() {
    engine::Camera* camera = _camera.Get();
    if (!camera) {
        return;
    }
    float ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    // Size 5 on 1080 x 2160 gives 2 / 1.778 * 5 = 5.625; on 1920 x 1080 it gives about 1.58, so 5
    // stays.
    float size = ratio / (16.0f / 9.0f) * camera->OrthographicSize;
    if (size >= camera->OrthographicSize) {
        camera->OrthographicSize = size;
    }
}

void CameraResolutionFixer::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_camera", _camera);
}

}  // namespace game
