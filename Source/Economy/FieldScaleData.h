#pragma once
// layer: leaf

#include <cstdint>
#include <string>


namespace game {

// A field scale step kept with the tables; no table holds it.
class FieldScaleData {
public:
    float AreaTaken{};
    float ScaleTier{};

    template <class Io>
    void Members(Io& io) {
        io("AreaTaken", AreaTaken);
        io("ScaleTier", ScaleTier);
    }
};

}  // namespace game
