#pragma once

namespace game {

// Localised texts of the interface; reached through Get::LocalizationUtils. Its texts and languages come
// with the localisation feature.
class LocalizationUtils {
public:
    virtual ~LocalizationUtils() = default;
};

}  // namespace game
