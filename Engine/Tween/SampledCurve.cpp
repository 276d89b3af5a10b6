/*
 * Interpolates linearly between the keys around a time and holds the end values outside them; a
 * full scan finds both neighbours, so the keys need no order.
 */
#include "Engine/Tween/SampledCurve.h"

#include <algorithm>

namespace engine {

float SampledCurve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    const CurveKey* below = nullptr;  // latest key at or before time
    const CurveKey* above = nullptr;  // earliest key after time
    for (const auto& key : Keys) {
        if (key.Time <= time) {
            // On equal times the later entry wins.
            if (!below || key.Time >= below->Time) {
                below = &key;
            }
        } else if (!above || key.Time < above->Time) {
            above = &key;
        }
    }
    if (!below) {
        return above->Value;
    }
    if (!above) {
        return below->Value;
    }
    float span = above->Time - below->Time;
    // Keys (0, 10) and (2, 20) at time 0.5 give s = 0.25 and 12.5.
    float s = span > 0 ? (time - below->Time) / span : 1;
    return below->Value + (above->Value - below->Value) * s;
}

}  // namespace engine
