#pragma once

#include <string>

#include "Source/Serialization/OrderedDictionary.h"

namespace game {

class ProgressService;
class CurrencySystem;
class TokenSystem;

// The services the analytics events read, fetched when it is made; any of them may be absent.
class AnalyticsUtils {
public:
    AnalyticsUtils();

    game::ProgressService* ProgressService = nullptr;
    game::CurrencySystem* CurrencySystem = nullptr;
    game::TokenSystem* TokenSystem = nullptr;

    // Hooks without callers: an empty dictionary, and 0.
    OrderedDictionary<std::string, std::string> GetBattleDeckWeapons() const { return {}; }
    float GetAverageWeaponLevel() const { return 0; }
};

}  // namespace game
