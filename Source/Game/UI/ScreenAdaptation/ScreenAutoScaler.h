#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/CanvasScaler.h"

namespace game {

// Chooses whether the interface scales with the screen's width or its height: on a screen narrower than
// the 9:16 design the width decides (match 0), else the height (match 1). The scaler is set to scale with
// the screen size when this starts, and the match one frame later.
//
// The screen size seen through Width and Height is read once per run, on first use.
class ScreenAutoScaler : public engine::Component {
public:
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Vector2Int defaultResolution{1080, 1920};
    bool enable = true;
    static inline int32_t dpi = 350;

    static float Width();
    static float Height();
    // The resolution chosen by RefreshDPI.
    static engine::Vector2Int ScreenSize() { return _screenSize; }

    void UpdateResolution();
    // On a screen denser than dpi, lowers the resolution by the ratio (truncated), full screen. No caller in
    // the game; a utility.
    static void RefreshDPI();
    // Taller than the design.
    static bool IsLongDevice();

    static void Reset();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    engine::Routine UpdateNextFrame();

    static inline std::optional<float> _width;
    static inline std::optional<float> _height;
    static inline engine::Vector2Int _screenSize;
};

}  // namespace game
