#pragma once

#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers. Angles are in degrees unless the name says otherwise.
struct Mathf {
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    // Smallest positive float (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Moves current towards target by at most maxDelta; never overshoots.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Relative float comparison that still treats tiny values near zero as equal.
    static bool Approximately(float a, float b);

    // 1 for zero and positives, -1 for negatives.
    static float Sign(float f);
    static float Abs(float f);
    static int Abs(int value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Min(std::initializer_list<float> values);  // 0 when empty
    static int Min(std::initializer_list<int> values);
    static float Max(float a, float b);
    static int Max(int a, int b);
    static float Max(std::initializer_list<float> values);  // 0 when empty
    static int Max(std::initializer_list<int> values);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    static float Floor(float f);
    static float Ceil(float f);
    // Round half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
    static float Round(float f);
    // The int forms saturate at the int range; NaN gives 0.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // Shortest difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp that takes the short way round 360 degrees; t clamped.
    static float LerpAngle(float a, float b, float t);
    // Hermite ease between from and to; t clamped.
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring towards target. currentVelocity is carried between calls.
    // deltaTime <= 0 leaves everything unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    static bool IsPowerOfTwo(int value);
    // Smallest power of two >= value; 0 for value <= 0. Throws std::out_of_range past 2^30.
    static int NextPowerOfTwo(int value);
};

}  // namespace engine
