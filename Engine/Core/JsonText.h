#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Text nested deeper than the reader allows.
class JsonDepthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks on JSON text that comes from outside the executable (saves, preferences, remote configuration,
// economy texts, resources). The JSON library recurses when it copies, compares or writes a value, so a
// hostile file nested 100,000 levels deep would overflow the stack long after it was read: the depth is
// checked on the raw text, before anything is built from it.
namespace JsonText {

// Deep enough for every file the game writes or ships (templates nest about three levels per scene object).
inline constexpr int MaxDepth = 256;

// The deepest nesting of arrays and objects outside strings; counting stops just past `limit`.
int NestingDepth(std::string_view text, int limit = MaxDepth);

// Throws JsonDepthError when the text nests deeper than maxDepth.
void CheckDepth(std::string_view text, int maxDepth = MaxDepth);

// A short, printable piece of the text for a log line: at most maxChars characters, control characters
// escaped, "..." when cut.
std::string Excerpt(std::string_view text, size_t maxChars = 80);

// Parses with the depth checked first. JsonType is nlohmann::json or nlohmann::ordered_json; the library's
// own parse errors pass through unchanged.
template <class JsonType>
JsonType Parse(std::string_view text, int maxDepth = MaxDepth) {
    CheckDepth(text, maxDepth);
    return JsonType::parse(text);
}

}  // namespace JsonText
}  // namespace engine
