#pragma once

#include <cstdint>

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

class GameStatisticService;

// The player's answer to the rating prompt: any answer marks in the statistics that the game was rated and
// writes them at once.
class AppRatingService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};

    // amount: the stars chosen, 0 when the prompt was closed without.
    void Rate(int32_t amount);

private:
    GameStatisticService* _gameStatisticService = nullptr;
};

}  // namespace game
