/*
 * Reads numbers out of table text by checking the characters one by one, so the device's locale
 * does not affect the result. Both parsers trim the text first and return nothing when a character
 * is left over, which lets callers choose between a default and an error. ParseInt adds up the
 * value itself, while ParseFloat builds a cleaned copy and leaves the conversion to from_chars.
 */
#include "Source/Economy/EconomyNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace game {

namespace {

// The result is a view into the caller's text and is valid only as long as that text; blank input
// gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && EconomyNumbers::IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && EconomyNumbers::IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool EconomyNumbers::IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool EconomyNumbers::IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::optional<int32_t> EconomyNumbers::ParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the 64-bit value from overflowing however long the text
        // is. The limit is one above the int32 maximum because 2147483648 is still valid after a
        // minus sign; without one, the check below the negation rejects it.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<float> EconomyNumbers::ParseFloat(std::string_view text, bool allowThousands) {
    text = Trim(text);
    // The number is copied without its thousands commas and a leading plus, for from_chars.
    std::string plain;
    plain.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    size_t digits = 0;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            plain.push_back(text[i]);
            ++digits;
        } else if (text[i] == ',' && allowThousands && digits > 0) {
            // Commas are dropped anywhere after the first digit, without checking for groups of
            // three: "1,250" and "12,50" both read as 1250.
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            ++digits;
        }
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass but "." does not.
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            plain.push_back(text[i]);
            ++i;
        }
        size_t exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    // from_chars leaves value unchanged in this case, so the copied text decides: "1e-400" gives 0
    // and "-1e400" gives negative infinity.
    if (error == std::errc::result_out_of_range) {
        // Too large is infinite; too small is zero, with its sign.
        bool negative = plain.front() == '-';
        size_t firstNonZero = plain.find_first_of("123456789");
        size_t point = plain.find('.');
        bool fractionOnly =
            point != std::string::npos && (firstNonZero == std::string::npos || firstNonZero > point);
        bool tiny = plain.find("e-") != std::string::npos || fractionOnly;
        float magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
        return negative ? -magnitude : magnitude;
    }
    if (error != std::errc()) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace game
