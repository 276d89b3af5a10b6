#pragma once

#include <string>
#include <string_view>

namespace game {

// Authored display formats ("{0}", "+{0}", "<sprite=2> {0}") filled with one value.
class UiFormat {
public:
    UiFormat() = delete;

    // A format that does not take one value is logged and the value is shown alone.
    static std::string Apply(std::string_view format, std::string_view value);
};

}  // namespace game
