/*
 * Fills a display format with one value, falling back to the bare value when formatting throws.
 */
#include "Source/Game/UI/UiFormat.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace game {

std::string UiFormat::Apply(std::string_view format, std::string_view value) {
    try {
        // fmt::runtime moves the format check to run time, since the text is no compile-time
        // constant.
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error& e) {
        engine::Log::Warning(fmt::format("The display format '{}' does not take a value ({}); the value is shown",
                                         format, e.what()));
        return std::string(value);
    }
}

}  // namespace game
