#pragma once

namespace game {

// Three floats, as plain data outside the engine's vector type.
struct Vector3f {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3f&) const = default;
};

}  // namespace game
