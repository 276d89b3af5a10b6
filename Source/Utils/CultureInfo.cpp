/*
 * Formats and parses numbers with separators and signs from a fixed table of cultures. Round does
 * the decimal work and returns digit strings; the format methods then add sign, grouping and
 * separators, so they agree on every rounding. The current culture is one pointer into the table,
 * shared by the whole process and used without a lock: SetCurrent moves it and Reset clears it.
 */
#include "Source/Utils/CultureInfo.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace game {

namespace {

// Both spaces take several bytes in UTF-8, which is why separators are strings and not single
// characters.
constexpr const char* NoBreakSpace = "\u00A0";
constexpr const char* NarrowNoBreakSpace = "\u202F";

CultureInfo Make(std::string name, std::string language, std::string decimalSeparator,
                 std::string groupSeparator) {
    CultureInfo culture;
    culture.Name = std::move(name);
    culture.TwoLetterLanguageName = std::move(language);
    culture.DecimalSeparator = std::move(decimalSeparator);
    culture.GroupSeparator = std::move(groupSeparator);
    return culture;
}

// One culture per language the game offers, and the invariant one.
const std::array<CultureInfo, 12>& Cultures() {
    // Find and g_current hand out pointers into this array, so its entries must stay in place. The
    // invariant culture has to be first, as Invariant takes index 0, and "en-US" and "ru-RU" have
    // to be listed, as EnUs and RuRu dereference what Find returns.
    static const std::array<CultureInfo, 12> cultures = {
        Make("", "iv", ".", ","),
        Make("en-US", "en", ".", ","),
        Make("de-DE", "de", ",", "."),
        Make("fr-FR", "fr", ",", NarrowNoBreakSpace),
        Make("es-ES", "es", ",", "."),
        Make("it-IT", "it", ",", "."),
        Make("pt-BR", "pt", ",", "."),
        Make("ja-JP", "ja", ".", ","),
        Make("zh-CN", "zh", ".", ","),
        Make("ko-KR", "ko", ".", ","),
        Make("uk-UA", "uk", ",", NoBreakSpace),
        Make("ru-RU", "ru", ",", NoBreakSpace),
    };
    return cultures;
}

const CultureInfo* g_current = nullptr;

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("CultureInfo", [] { CultureInfo::Reset(); });

// Takes bare digits without a sign. The first group gets what is left over from the threes:
// "1234567" has a lead of 1 and gives 1, 234, 567. For "123456" the remainder 0 becomes 3;
// otherwise the text would begin with a separator.
std::string Grouped(const std::string& digits, const std::string& separator) {
    std::string out;
    size_t lead = digits.size() % 3;
    if (lead == 0) {
        lead = 3;
    }
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out += separator;
        out.append(digits, i, 3);
    }
    return out;
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() {
    return Cultures()[0];
}

const CultureInfo& CultureInfo::EnUs() {
    return *Find("en-US");
}

const CultureInfo& CultureInfo::RuRu() {
    return *Find("ru-RU");
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
    for (const CultureInfo& culture : Cultures()) {
        if (culture.Name == name) {
            return &culture;
        }
    }
    return nullptr;
}

const CultureInfo& CultureInfo::Current() {
    return g_current ? *g_current : EnUs();
}

bool CultureInfo::SetCurrent(std::string_view name) {
    // An empty name is a known one: it selects the invariant culture.
    const CultureInfo* culture = Find(name);
    if (!culture) {
        engine::Log::Warning(
            fmt::format("Unknown culture '{}'; the current culture stays '{}'", name, Current().Name));
        return false;
    }
    g_current = culture;
    return true;
}

void CultureInfo::Reset() {
    g_current = nullptr;
}

CultureInfo::RoundedDigits CultureInfo::Round(double value, int decimals) {
    if (decimals < 0 || decimals > MaxDecimals) {
        throw std::out_of_range(fmt::format("Decimals must be from 0 to {}, not {}", MaxDecimals, decimals));
    }
    if (!std::isfinite(value)) {
        throw std::domain_error("Only finite numbers round");
    }
    // Forty digits past the kept ones settle which side of the half a double lies on; fmt writes them
    // from the exact binary value.
    std::string text = fmt::format("{:.{}f}", std::fabs(value), decimals + 40);
    size_t dot = text.find('.');
    // Integer part and kept decimals are joined without the point, so that a carry can run through
    // both; integerLength remembers where the point stood. For 9.996 with two decimals the digits
    // are "999".
    std::string digits = text.substr(0, dot) + text.substr(dot + 1, static_cast<size_t>(decimals));
    size_t integerLength = dot;
    // The first dropped digit settles it, since a 5 already means a half or more. 2.675 with two
    // decimals is held as 2.67499..., so the digit is 4 and the result 2.67.
    if (text[dot + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t i = digits.size();
        // The carry turns trailing nines to zeros and raises the digit before them. If all were
        // nines a 1 goes in front and the integer part grows: "999" becomes "1000", which splits
        // into "10" and "00".
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++integerLength;
        } else {
            ++digits[i - 1];
        }
    }
    RoundedDigits out;
    out.Integer = digits.substr(0, integerLength);
    out.Fraction = digits.substr(integerLength);
    size_t firstNonZero = out.Integer.find_first_not_of('0');
    out.Integer = firstNonZero == std::string::npos ? "0" : out.Integer.substr(firstNonZero);
    // Judged after rounding: -0.004 with two decimals has only zeros left and loses its minus.
    bool zero = out.Integer == "0" && out.Fraction.find_first_not_of('0') == std::string::npos;
    out.Negative = std::signbit(value) && !zero;
    return out;
}

std::string CultureInfo::FormatSpecial(double value) const {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? NegativeSign + "Infinity" : "Infinity";
}

std::string CultureInfo::FormatNumber(const RoundedDigits& digits) const {
    std::string out = digits.Negative ? NegativeSign : "";
    out += Grouped(digits.Integer, GroupSeparator);
    if (!digits.Fraction.empty()) {
        out += DecimalSeparator;
        out += digits.Fraction;
    }
    return out;
}

std::string CultureInfo::FormatNumber(double value, int decimals) const {
    // Round throws for NaN and infinity, so they are turned into words first.
    if (!std::isfinite(value)) {
        return FormatSpecial(value);
    }
    return FormatNumber(Round(value, decimals));
}

std::string CultureInfo::FormatFixed(double value, int decimals) const {
    if (!std::isfinite(value)) {
        return FormatSpecial(value);
    }
    RoundedDigits digits = Round(value, decimals);
    std::string out = digits.Negative ? NegativeSign : "";
    out += digits.Integer;
    if (!digits.Fraction.empty()) {
        out += DecimalSeparator;
        out += digits.Fraction;
    }
    return out;
}

std::string CultureInfo::FormatInteger(int64_t value) const {
    if (value >= 0) {
        return std::to_string(value);
    }
    // The magnitude of the lowest value does not fit in 64 signed bits.
    uint64_t magnitude = 0 - static_cast<uint64_t>(value);
    return NegativeSign + std::to_string(magnitude);
}

std::optional<int64_t> CultureInfo::ParseInteger(std::string_view text) const {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // Every text starts with an empty sign, so without the second test a culture that had one
    // would read all numbers as negative.
    if (text.starts_with(NegativeSign) && !NegativeSign.empty()) {
        negative = true;
        text.remove_prefix(NegativeSign.size());
    } else if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Blank text or a lone sign would otherwise parse as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative side reaches one further: -9223372036854775808 parses, 9223372036854775808 does
    // not.
    const uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                                    : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    uint64_t magnitude = 0;
    for (char c : text) {
        // Group separators are refused too: "1,234" gives nullopt.
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so the magnitude cannot pass the limit or wrap. After
        // 922337203685477580 a positive number may take a 7, for which the bound is that same
        // number, but not an 8, which lowers it to 922337203685477579.
        if (magnitude > (limit - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (negative) {
        // Negated while unsigned, because the magnitude of the lowest value has no positive
        // int64_t to negate.
        return static_cast<int64_t>(0 - magnitude);
    }
    return static_cast<int64_t>(magnitude);
}

}  // namespace game
