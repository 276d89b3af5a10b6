/*
 * Keeps the player's language choice in the stored preferences and answers which language applies,
 * that choice first and the device's culture after it.
 */
#include "Source/Utils/SystemLanguage.h"

#include "Engine/Storage/Preferences.h"
#include "Source/Utils/CultureInfo.h"

namespace game {

void SystemLanguage::OverrideSystemLanguage(std::string_view languageCode) {
    engine::Preferences::SetString(OverrideKey, languageCode);
    engine::Preferences::Flush();
}

std::string SystemLanguage::Override() {
    return engine::Preferences::GetString(OverrideKey);
}

std::string SystemLanguage::DeviceLanguage() {
    return CultureInfo::Current().TwoLetterLanguageName;
}

std::string SystemLanguage::Current() {
    std::string chosen = Override();
    // An empty stored text counts as no choice.
    return chosen.empty() ? DeviceLanguage() : chosen;
}

}  // namespace game
