#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Base64 with the standard alphabet and its closing fill characters, no line breaks.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Nothing when the text is not Base64: a length that is not a multiple of 4, a character outside the
    // alphabet, misplaced fill characters.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace game
