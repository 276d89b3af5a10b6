#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The number conventions of a named culture ("en-US", "ru-RU", ...), written out by hand so that no text
// depends on the machine's locale. The device's current culture is a setting of ours: "en-US" until set.
class CultureInfo {
public:
    // A number rounded to a count of decimals, half away from zero, as digit strings without separators.
    struct RoundedDigits {
        bool Negative = false;
        std::string Integer = "0";
        std::string Fraction;
    };

    // The highest count of decimals the formats take.
    static constexpr int MaxDecimals = 99;

    // "" for the invariant culture.
    std::string Name;
    // "en", "ru", ...; "iv" for the invariant culture.
    std::string TwoLetterLanguageName;
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string NegativeSign = "-";

    static const CultureInfo& Invariant();
    static const CultureInfo& EnUs();
    static const CultureInfo& RuRu();
    // A culture the game knows by its exact name, or nullptr.
    static const CultureInfo* Find(std::string_view name);

    static const CultureInfo& Current();
    // An unknown name is refused with a warning and the current culture stays as it was.
    static bool SetCurrent(std::string_view name);
    static void Reset();

    // The value's exact binary value rounded half away from zero. A negative zero comes out unsigned.
    // Throws std::out_of_range for decimals outside 0 to MaxDecimals, std::domain_error for NaN or infinity.
    static RoundedDigits Round(double value, int decimals);

    // Digits grouped in threes, then the decimals ("N2": 1,234.50 in "en-US").
    std::string FormatNumber(double value, int decimals) const;
    std::string FormatNumber(const RoundedDigits& digits) const;
    // No grouping ("F1": 1234.5 in "en-US").
    std::string FormatFixed(double value, int decimals) const;
    // Plain digits with the culture's minus.
    std::string FormatInteger(int64_t value) const;
    // Optional surrounding spaces, an optional sign, then ASCII digits; nullopt for anything else or a
    // value beyond 64 bits.
    std::optional<int64_t> ParseInteger(std::string_view text) const;

private:
    std::string FormatSpecial(double value) const;
};

}  // namespace game
