#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A scripted player for headless runs: it plays through the same input a player gives, feeding pointer
// presses into the engine's input at the screen positions of what it finds, never calling the managers.
//
// What it can do so far: press the level HUD's start button (found by its object's name, "FightButton")
// once per preparation, count the levels completed, and tell each level's story in the log. Placing
// buildings, moving the zone, picking power-ups and answering the outcome popups wait for the HUD and
// popups those presses need; while a control it needs is missing it says so once and waits.
class AutoplayPlayer {
public:
    AutoplayPlayer() = delete;

    static constexpr const char* StartButtonName = "FightButton";

    // Starts on the running application. levels: quit after that many levels won (0: no limit).
    static void Start(int32_t levels);
    static void Stop();
    static bool IsRunning();
    static int32_t LevelsCompleted();
    // The story lines told so far, in order.
    static const std::vector<std::string>& Story();
    static void Reset();
};

}  // namespace game
