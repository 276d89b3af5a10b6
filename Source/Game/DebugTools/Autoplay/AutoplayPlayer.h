#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class BuildingCardOrigin;

// A building card of the HUD's strip as the player sees it.
struct AutoplayCard {
    std::shared_ptr<BuildingCardOrigin> Origin;
    engine::SceneObject* Object = nullptr;
};

// An offer of the power-up shop: whether the balance covers it, and its buy button.
struct AutoplayOffer {
    bool Affordable = false;
    engine::SceneObject* BuyButton = nullptr;
};

// What the player finds of the interface in the loaded scenes. The interface's widgets stand above the
// player, so the program that knows them installs the finders.
struct AutoplayScreen {
    std::function<std::vector<AutoplayCard>()> Cards;
    std::function<std::vector<AutoplayOffer>()> Offers;
};

// A scripted player for headless runs: it plays through the same input a player gives, feeding mouse
// presses, moves and releases into the engine's input at the screen positions of what it finds (interface
// elements through their canvases, cells of the field through the main camera), never calling the managers.
//
// In preparation it swipes an affordable building card up from the HUD's strip, drags the building onto a
// free cell inside the activation zone and lets go, while such cards remain; then it presses the HUD's
// start button ("FightButton"). In the power-up shop it buys one affordable offer, then closes the shop; it
// presses continue on the win popup, refuses (or accepts) the revive and restarts from the lose popup. It
// counts the levels won and tells each level's story in the log. While a control it needs is missing it
// waits.
class AutoplayPlayer {
public:
    AutoplayPlayer() = delete;

    static constexpr const char* StartButtonName = "FightButton";

    enum class ReviveChoice { Refuse, Accept };

    // Starts on the running application. levels: quit after that many levels won (0: no limit).
    static void Start(int32_t levels);
    static void Stop();
    static bool IsRunning();
    // Set before Start; kept until Reset. A passive player never builds nor buys: it only presses start
    // and answers the outcome popups.
    static void SetPassive(bool passive);
    static void SetReviveChoice(ReviveChoice choice);
    // Without cards the player never builds; without offers it closes the shop at once.
    static void SetScreen(AutoplayScreen screen);
    static int32_t LevelsCompleted();
    static int32_t LevelsLost();
    static int32_t BuildingsPlaced();
    // The story lines told so far, in order.
    static const std::vector<std::string>& Story();
    static void Reset();
};

}  // namespace game
