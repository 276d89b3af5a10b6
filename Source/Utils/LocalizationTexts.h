#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// The texts of one language by key, read from the resource "Localization/<language code>" (a JSON object of
// key to text; see Resources/Localization/README.md).
class LocalizationTexts {
public:
    static constexpr const char* Folder = "Localization/";

    // A missing or malformed resource is logged and gives no texts; entries that are not texts are logged
    // and skipped.
    static LocalizationTexts Load(std::string_view languageCode);

    // The text of the key, or nullptr when the language has none.
    const std::string* Find(std::string_view key) const;
    size_t Count() const { return _texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

}  // namespace game
