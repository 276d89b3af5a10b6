#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// How the interface asks for its sounds ("button_tap" after a sounded button's action). The audio code
// binds the player; unbound, a sound request does nothing.
class UiAudio {
public:
    using Player = std::function<void(const std::string& key)>;

    static constexpr const char* ButtonTap = "button_tap";

    static void Play(std::string_view key);
    // Returns the previous player.
    static Player BindPlayer(Player player);

    static void Reset();
};

}  // namespace game
