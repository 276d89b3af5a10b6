/*
 * Keeps a table of text components with the pair each one shows, and writes their texts on
 * registration and again on UpdateElements. A text is made in two steps: GetText finds the key's
 * text and formats the values into it, then GetLocalizedText puts the result into the pattern. The
 * language and its tables are loaded on first need and kept for the object's life, so a language
 * change does not touch them.
 */
#include "Source/Utils/LocalizationUtils.h"

#include <algorithm>
#include <variant>

#include <fmt/args.h>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Utils/SystemLanguage.h"

namespace game {

namespace {

// The arguments are known at run time, so they go into a dynamic store: "Day {0}" with the value 3
// gives "Day 3". A placeholder without a value throws fmt::format_error, which GetText catches.
std::string FormatWith(std::string_view format, const std::vector<LocalizationArg>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const LocalizationArg& arg : args) {
        std::visit([&store](const auto& value) { store.push_back(value); }, arg.Get());
    }
    return fmt::vformat(format, store);
}

}  // namespace

void LocalizationUtils::SetLocalizeText(engine::Ref<TextLabel> text, LocalizationPair pair) {
    if (!text) {
        engine::Log::Warning(fmt::format("A localised text for '{}' has no live text component", pair.Key));
        return;
    }
    // Registering a component again reuses its entry, so the table holds one pair per instance id.
    Entry& entry = _data[text->GetInstanceId()];
    entry.Text = text;
    entry.Pair = std::move(pair);
    ApplyText(text, entry.Pair);
}

void LocalizationUtils::ApplyText(engine::Ref<TextLabel> text, const LocalizationPair& pair) {
    if (!text) {
        engine::Log::Warning(fmt::format("A localised text for '{}' has no live text component", pair.Key));
        return;
    }
    text->Text = GetLocalizedText(pair);
}

void LocalizationUtils::RemoveLocalizeText(engine::Ref<TextLabel> text) {
    // A destroyed component has no id to look up here; its entry stays until UpdateElements drops
    // it.
    if (TextLabel* label = text.Get()) {
        _data.erase(label->GetInstanceId());
    }
}

void LocalizationUtils::UpdateElements() {
    // A copy: writing a text may register or remove others.
    std::vector<std::pair<uint64_t, Entry>> entries(_data.begin(), _data.end());
    for (auto& [id, entry] : entries) {
        if (!entry.Text) {
            // The loop walks the copy, so erasing from _data does not disturb it.
            _data.erase(id);
            continue;
        }
        ApplyText(entry.Text, entry.Pair);
    }
}

void LocalizationUtils::ChangeLanguage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= LanguageFilter.size()) {
        engine::Log::Error(fmt::format("There is no language at index {} of the {} offered; nothing changes",
                                       index, LanguageFilter.size()));
        return;
    }
    SystemLanguage::OverrideSystemLanguage(LanguageFilter[static_cast<size_t>(index)]);
    // The override has already been handed over here, so without a presenter the change still
    // stands and just the popup is left out.
    if (!_showPopup) {
        engine::Log::Warning("No popup manager to show ConfirmLanguageChangePopup");
        return;
    }
    _showPopup(PopupType::ConfirmLanguageChangePopup);
}

void LocalizationUtils::DebugSwitchLanguage(int) {}

void LocalizationUtils::SetDebugLanguage(std::string_view) {}

void LocalizationUtils::SetPopupPresenter(PopupPresenter presenter) {
    _showPopup = std::move(presenter);
}

const std::string& LocalizationUtils::CurrentLanguage() {
    if (_language.empty()) {
        std::string wanted = SystemLanguage::Current();
        bool offered =
            std::find(LanguageFilter.begin(), LanguageFilter.end(), wanted) != LanguageFilter.end();
        if (!offered) {
            engine::Log::Warning(
                fmt::format("The language '{}' is not offered; texts are in '{}'", wanted, DefaultLanguage));
        }
        // The result is a listed language or the default, so it is not empty and the choice and
        // its warning happen once.
        _language = offered ? wanted : DefaultLanguage;
    }
    return _language;
}

const std::string* LocalizationUtils::FindText(std::string_view key) {
    const std::string& language = CurrentLanguage();
    // A failed load is kept as an empty table, so the resource is not read and reported again for
    // each key.
    if (!_texts) {
        _texts = LocalizationTexts::Load(language);
    }
    if (const std::string* text = _texts->Find(key)) {
        return text;
    }
    // In the default language a second table would repeat the first, so the fallback is skipped.
    if (language != DefaultLanguage) {
        if (!_defaultTexts) {
            _defaultTexts = LocalizationTexts::Load(DefaultLanguage);
        }
        if (const std::string* text = _defaultTexts->Find(key)) {
            return text;
        }
    }
    return nullptr;
}

std::string LocalizationUtils::GetText(const LocalizationPair& pair) {
    if (pair.Key.empty()) {
        return "";
    }
    const std::string* text = FindText(pair.Key);
    if (!text) {
        // The insert succeeds the first time a key is missing, so a text written again and again
        // is reported once.
        if (_reportedMissing.insert(pair.Key).second) {
            engine::Log::Warning(
                fmt::format("No text for the key '{}' in '{}'", pair.Key, CurrentLanguage()));
        }
        return "";
    }
    if (!pair.SubArray) {
        return *text;
    }
    try {
        return FormatWith(*text, *pair.SubArray);
    } catch (const fmt::format_error& e) {
        engine::Log::Warning(
            fmt::format("The text of '{}' in '{}' does not take its values ({}); shown as it is", pair.Key,
                        CurrentLanguage(), e.what()));
        return *text;
    }
}

std::string LocalizationUtils::GetLocalizedText(const LocalizationPair& pair) {
    std::string text = GetText(pair);
    try {
        // The pattern "[{0}]" with the text "Epic" gives "[Epic]". The text goes in as an
        // argument, so braces in it are not read as placeholders. A missing text is empty and
        // still gets the pattern around it.
        return fmt::format(fmt::runtime(pair.Pattern), text);
    } catch (const fmt::format_error& e) {
        engine::Log::Warning(
            fmt::format("The pattern '{}' of '{}' does not take the text ({}); the text is shown",
                        pair.Pattern, pair.Key, e.what()));
        return text;
    }
}

const LocalizationPair* LocalizationUtils::FindPair(const engine::Ref<TextLabel>& text) const {
    TextLabel* label = text.Get();
    if (!label) {
        return nullptr;
    }
    // The pointer returned points into the table and dangles once the entry is removed.
    auto it = _data.find(label->GetInstanceId());
    return it == _data.end() ? nullptr : &it->second.Pair;
}

}  // namespace game
