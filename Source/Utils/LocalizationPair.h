#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// One value formatted into a text: a whole number or a text.
class LocalizationArg {
public:
    using Value = std::variant<int64_t, std::string>;

    template <std::integral T>
    requires(!std::same_as<T, bool>) LocalizationArg(T value) : _value(static_cast<int64_t>(value)) {}
    LocalizationArg(std::string value) : _value(std::move(value)) {}
    LocalizationArg(std::string_view value) : _value(std::string(value)) {}
    LocalizationArg(const char* value) : _value(std::string(value ? value : "")) {}

    const Value& Get() const { return _value; }
    bool operator==(const LocalizationArg&) const = default;

private:
    Value _value;
};

// What a localised text component shows: the text of Key in the player's language with SubArray formatted
// into it, given as the one argument of Pattern.
struct LocalizationPair {
    std::string Key;
    // None: the key's text is used as it is.
    std::optional<std::vector<LocalizationArg>> SubArray;
    std::string Pattern = "{0}";

    LocalizationPair() = default;
    explicit LocalizationPair(std::string key) : Key(std::move(key)) {}
    // LocalizationPair("DailyRewards.Day", {3}); LocalizationPair("Rarity.Epic", std::nullopt, "<b>{0}</b>").
    LocalizationPair(std::string key, std::vector<LocalizationArg> subArray, std::string pattern = "{0}")
        : Key(std::move(key)), SubArray(std::move(subArray)), Pattern(std::move(pattern)) {}
    LocalizationPair(std::string key, std::nullopt_t, std::string pattern)
        : Key(std::move(key)), Pattern(std::move(pattern)) {}

    bool operator==(const LocalizationPair&) const = default;
};

}  // namespace game
