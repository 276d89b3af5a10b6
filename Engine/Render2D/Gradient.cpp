/*
 * Evaluates a gradient by sampling its colour keys and alpha keys separately and joining the two
 * results. Both go through Sample, which sorts pointers to the keys on each call, so the stored
 * stops keep their own order.
 */
#include "Engine/Render2D/Gradient.h"

#include <algorithm>

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

namespace {

// One channel group over its keys: value(key) is what a key gives, blend mixes two values.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& unsorted, float t, Gradient::Mode mode, Value none, Get get, Blend blend) {
    if (unsorted.empty()) {
        return none;
    }
    std::vector<const Key*> keys;
    keys.reserve(unsorted.size());
    for (const Key& k : unsorted) {
        keys.push_back(&k);
    }
    // The stable sort keeps keys of equal time in list order, which allows a hard edge: with two
    // inner keys at 0.5, t = 0.5 gives the first, and a slightly larger t blends onwards from the
    // second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key* a, const Key* b) { return a->Time < b->Time; });
    if (t <= keys.front()->Time) {
        return get(*keys.front());
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = *keys[i - 1];
        const Key& b = *keys[i];
        if (t <= b.Time) {
            // Stepped takes the later key: between keys at 0.2 and 0.8, t = 0.3 already gives the
            // one at 0.8.
            if (mode == Gradient::Mode::Stepped || b.Time <= a.Time) {
                return get(b);
            }
            // With keys at 0.2 and 0.6, t = 0.3 gives a blend factor of 0.1 / 0.4 = 0.25.
            return blend(get(a), get(b), (t - a.Time) / (b.Time - a.Time));
        }
    }
    return get(*keys.back());
}

}  // namespace

void Gradient::ColorStop::Fields(FieldVisitor& visitor) {
    visitor.Field("Color", Color);
    visitor.Field("Time", Time);
}

void Gradient::AlphaStop::Fields(FieldVisitor& visitor) {
    visitor.Field("Alpha", Alpha);
    visitor.Field("Time", Time);
}

Gradient Gradient::FromTo(Color from, Color to) {
    Gradient g;
    g.ColorStops = {{from, 0}, {to, 1}};
    g.AlphaStops = {{from.a, 0}, {to.a, 1}};
    return g;
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color rgb = Sample(
        ColorStops, t, Blending, Color::White(), [](const ColorStop& k) { return k.Color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    float alpha = Sample(
        AlphaStops, t, Blending, 1.0f, [](const AlphaStop& k) { return k.Alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    // Replaces whatever alpha the colour keys carried.
    return rgb.WithAlpha(alpha);
}

void Gradient::Fields(FieldVisitor& visitor) {
    visitor.Field("ColorStops", ColorStops);
    visitor.Field("AlphaStops", AlphaStops);
    visitor.Field("Blending", Blending);
}

}  // namespace engine
