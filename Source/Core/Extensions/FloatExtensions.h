#pragma once

namespace game {

class FloatExtensions {
public:
    FloatExtensions() = delete;

    // An angle in [0, 360): the remainder by 360, plus 360 when negative.
    static float ClampToDegrees(float f);
    static float Clamp(float f, float min, float max);
    static float ClampBottom(float f, float minimum);
    static float ClampTop(float f, float maximum);
    static float Clamp01(float f);
    // The nearest multiple of round; a value halfway between two goes to the even multiple count
    // (RoundTo(0.25, 0.5) is 0, RoundTo(0.75, 0.5) is 1).
    static float RoundTo(float f, float round);
    // 0 when the value is within epsilon of 0.
    static float CleanFloat(float value, float epsilon = 0.0001f);
};

}  // namespace game
