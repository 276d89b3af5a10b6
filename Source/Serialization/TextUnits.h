#pragma once

#include <string>
#include <string_view>

namespace game {

// Conversions between UTF-8 and 16-bit text units: the scramble works on 16-bit units, the files hold UTF-8.
class TextUnits {
public:
    // A malformed byte sequence becomes U+FFFD, one per bad byte.
    static std::u16string FromUtf8(std::string_view text);
    // A lone surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view text);
    // Empty or only white space.
    static bool IsBlank(std::string_view text);
};

}  // namespace game
