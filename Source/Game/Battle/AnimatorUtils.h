#pragma once

#include <cstdint>

namespace game {

// The ids of the animator parameters that characters, buildings and cards share, looked up once. Characters
// use IsMoving (a bool), Attack and Death (triggers); building views and cards use IsWorking, IsDragging,
// PointerDown and PointerUp; nothing uses Hit.
class AnimatorUtils {
public:
    AnimatorUtils() = delete;

    static const int32_t IsMoving;
    static const int32_t Hit;
    static const int32_t Attack;
    static const int32_t Death;
    static const int32_t IsWorking;
    static const int32_t IsDragging;
    static const int32_t PointerDown;
    static const int32_t PointerUp;
};

}  // namespace game
