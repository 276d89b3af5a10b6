/*
 * Keeps the one haptics object in use in a shared slot: Current fills an empty slot with a
 * HeadlessHaptics, and Reset, also registered with StaticReset, empties it for the next call to
 * refill.
 */
#include "Engine/Platform/Haptics.h"

#include <utility>

#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

std::shared_ptr<IHaptics>& Slot() {
    static std::shared_ptr<IHaptics> current;
    return current;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("Haptics", [] { Haptics::Reset(); });

}  // namespace

std::shared_ptr<IHaptics> Haptics::Current() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_shared<HeadlessHaptics>();
    }
    return slot;
}

void Haptics::Install(std::shared_ptr<IHaptics> haptics) {
    Slot() = std::move(haptics);
}

void Haptics::Reset() {
    Slot().reset();
}

}  // namespace engine
