/*
 * Forwards the interface's sound requests, by key, to one function bound at run time, which Play,
 * BindPlayer and Reset share through Bound.
 */
#include "Source/Game/UI/UiAudio.h"

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace game {

namespace {

UiAudio::Player& Bound() {
    static UiAudio::Player player;
    return player;
}

[[maybe_unused]] const bool Registered = engine::StaticReset::Register("UiAudio", [] { UiAudio::Reset(); });

}  // namespace

void UiAudio::Play(std::string_view key) {
    if (!Bound()) {
        return;
    }
    try {
        Bound()(std::string(key));
    } catch (const std::exception& e) {
        // A standard exception from the player ends here as a log entry, so the code that asked
        // for the sound carries on.
        engine::Log::Error(fmt::format("The sound '{}' could not be played: {}", key, e.what()));
    }
}

UiAudio::Player UiAudio::BindPlayer(Player player) {
    Player previous = std::move(Bound());
    Bound() = std::move(player);
    return previous;
}

void UiAudio::Reset() {
    Bound() = nullptr;
}

}  // namespace game
