#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

// Numbers shortened to a few digits and a letter suffix: 12345 reads 12.3K, 1234567 reads 1.23M.
class BigNumbersUtils {
public:
    struct ConversionData {
        float Denominator = 1;
        // "N0", "N1" or "N2": grouped digits with 0, 1 or 2 decimals.
        std::string Format;
        std::string Appendix;
    };

    // The row for a number text of each length in characters, 1 to 25 (a minus sign counts).
    static const std::map<int, ConversionData>& ConversionDatas();

    // The value in plain "en-US" digits, shortened.
    static std::string GetNumberWithLiteralAppendix(int64_t value);
    static std::string GetNumberWithLiteralAppendix(int32_t value);
    // The value without decimals in "en-US", shortened.
    static std::string GetNumberWithLiteralAppendix(float value);

    // Texts under 5 characters come back as they are. Longer ones take the row of their length (over 25 the
    // row of 25), keep their first 6 characters, and write those divided by the row's denominator in the
    // device's current culture, with the row's suffix. A quotient that rounds up to the size of the next
    // row's numbers is written as that row writes them: 999999 reads 1.00M, not 1,000K. A text that is not
    // an integer is logged and comes back as it is.
    static std::string GetConvertedNumberString(std::string_view numberString);
};

}  // namespace game
