#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Source/Core/Event.h"
#include "Source/Game/UI/PopupType.h"
#include "Source/Utils/LocalizationPair.h"
#include "Source/Utils/LocalizationTexts.h"
#include "Source/Utils/TextLabel.h"

namespace game {

// Localised texts of the interface, reached through Get::LocalizationUtils: each registered text component
// shows its pair in the player's language, and is written again by UpdateElements. The player's language
// is read on first use from the system language (Source/Utils/SystemLanguage.h); a change goes to the
// publisher's SDK and applies from the next start, after the confirmation popup.
class LocalizationUtils {
public:
    // Shows a popup without arguments. The popup manager hands it over when it wakes.
    using PopupPresenter = std::function<void(PopupType)>;

    static constexpr const char* DefaultLanguage = "en";

    virtual ~LocalizationUtils() = default;

    // Nothing raises it: a language switch for testers is still to come.
    Event<> DebugLanguageChanged;

    // The languages of the settings popup's list, in the list's order.
    const std::vector<std::string> LanguageFilter = {"en", "de", "fr", "es", "it", "pt",
                                                     "ja", "zh", "ko", "uk", "ru"};

    // Keeps the pair for the component (replacing an earlier one) and writes it at once. A destroyed or
    // missing component is logged and kept nowhere.
    void SetLocalizeText(engine::Ref<TextLabel> text, LocalizationPair pair);
    // The component's text becomes the pair's Pattern with the pair's text.
    void ApplyText(engine::Ref<TextLabel> text, const LocalizationPair& pair);
    void RemoveLocalizeText(engine::Ref<TextLabel> text);
    // Drops the entries whose component is gone and writes every other again.
    void UpdateElements();

    // Hands the language at that place of LanguageFilter to the publisher's SDK as the system-language
    // override, then shows ConfirmLanguageChangePopup. An index outside the list is logged and changes
    // nothing.
    void ChangeLanguage(int index);
    void DebugSwitchLanguage(int value);
    void SetDebugLanguage(std::string_view languageCode);

    void SetPopupPresenter(PopupPresenter presenter);

    // The key's text in the player's language (English when that language lacks it, empty when both do),
    // with SubArray formatted into it when given.
    std::string GetText(const LocalizationPair& pair);
    // What ApplyText writes: Pattern with GetText.
    std::string GetLocalizedText(const LocalizationPair& pair);
    // A language of LanguageFilter.
    const std::string& CurrentLanguage();

    // The pair kept for the component, if any.
    const LocalizationPair* FindPair(const engine::Ref<TextLabel>& text) const;
    size_t Count() const { return _data.size(); }

private:
    struct Entry {
        engine::Ref<TextLabel> Text;
        LocalizationPair Pair;
    };

    const std::string* FindText(std::string_view key);

    // By the component's instance id, which no other object ever takes.
    std::map<uint64_t, Entry> _data;
    std::string _language;
    std::optional<LocalizationTexts> _texts;
    std::optional<LocalizationTexts> _defaultTexts;
    std::set<std::string, std::less<>> _reportedMissing;
    PopupPresenter _showPopup;
};

}  // namespace game
