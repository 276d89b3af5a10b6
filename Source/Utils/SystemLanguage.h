#pragma once

#include <string>
#include <string_view>

namespace game {

// The device's system language as the game reads it: the language the player chose, which the publisher's
// SDK takes as its system-language override and keeps in the stored preferences so that it holds from the
// next start; without one, the language of the device's current culture.
class SystemLanguage {
public:
    static constexpr const char* OverrideKey = "SystemLanguageOverride";

    // Stored and written out at once, so that a quit right after keeps it.
    static void OverrideSystemLanguage(std::string_view languageCode);
    // Empty when the player chose none.
    static std::string Override();
    static std::string DeviceLanguage();
    static std::string Current();
};

}  // namespace game
