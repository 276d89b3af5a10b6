/*
 * Looks up named constants and parses their text on every call, so a changed constant shows at the
 * next read. The typed getters all go through GetConstantValue and differ in how they treat bad
 * data: the integer getter falls back to 0, the float getter throws, and the list getters throw
 * only for a missing constant.
 */
#include "Source/Economy/GameEconomy.h"

#include <fmt/format.h>

#include "Source/Economy/EconomyError.h"
#include "Source/Economy/EconomyNumbers.h"

namespace game {

namespace {

// Empty pieces are kept so that positions hold: "1,,3" gives three pieces, and an empty text gives
// one empty piece.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

std::optional<std::string> GameEconomy::GetConstantValue(std::string_view id) const {
    for (const auto& constant : Constants) {
        if (constant.id == id) {
            return constant.value;
        }
    }
    return std::nullopt;
}

int32_t GameEconomy::GetConstantIntValue(std::string_view id) const {
    auto value = GetConstantValue(id);
    if (!value) {
        return 0;
    }
    return EconomyNumbers::ParseInt(*value).value_or(0);
}

float GameEconomy::GetConstantFloatValue(std::string_view id) const {
    auto value = GetConstantValue(id);
    if (!value) {
        throw EconomyError(fmt::format("No economy constant \"{}\"", id));
    }
    auto parsed = EconomyNumbers::ParseFloat(*value, true);
    if (!parsed) {
        throw EconomyError(fmt::format("The economy constant \"{}\" is not a number: \"{}\"", id, *value));
    }
    return *parsed;
}

std::vector<int32_t> GameEconomy::GetConstantIntList(std::string_view id) const {
    auto value = GetConstantValue(id);
    if (!value) {
        throw EconomyError(fmt::format("No economy constant \"{}\"", id));
    }
    std::vector<int32_t> list;
    // The pieces are views into value, which must outlive the loop.
    for (std::string_view piece : SplitAtCommas(*value)) {
        list.push_back(EconomyNumbers::ParseInt(piece).value_or(0));
    }
    return list;
}

std::vector<float> GameEconomy::GetConstantFloatList(std::string_view id) const {
    auto value = GetConstantValue(id);
    if (!value) {
        throw EconomyError(fmt::format("No economy constant \"{}\"", id));
    }
    std::vector<float> list;
    for (std::string_view piece : SplitAtCommas(*value)) {
        // Commas have already split the text, so "1,250.5" gives 1 and 250.5 here, while
        // GetConstantFloatValue reads it as 1250.5.
        list.push_back(EconomyNumbers::ParseFloat(piece).value_or(0.0f));
    }
    return list;
}

}  // namespace game
