/*
 * Scans raw JSON text without building values from it: CheckDepth turns NestingDepth's count into
 * an exception, and Excerpt makes text fit for a log line. The scans use loops, not recursion, so
 * deep input costs no stack.
 */
#include "Engine/Core/JsonText.h"

#include <fmt/format.h>

namespace engine::JsonText {

// Only counts brackets and doesn't check that they match, which is left to the parser. "[[1],{}]"
// gives 2; with a limit of 2, "[[[[" stops at 3.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so \" doesn't end the string and brackets after it
                // stay uncounted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit) {
                        return deepest;
                    }
                }
                break;
            case ']':
            case '}':
                if (depth > 0) {
                    --depth;
                }
                break;
            default:
                break;
        }
    }
    return deepest;
}

void CheckDepth(std::string_view text, int maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) {
        throw JsonDepthError(fmt::format("JSON nested deeper than {} levels", maxDepth));
    }
}

std::string Excerpt(std::string_view text, size_t maxChars) {
    std::string out;
    size_t shown = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // UTF-8 bytes of the form 10xxxxxx continue a character and aren't counted, so maxChars
        // limits characters, not bytes. An escape such as \x0a also counts as one.
        bool continuation = (c & 0xC0) == 0x80;
        // Cut only before a whole character, never inside one.
        if (shown == maxChars && !continuation) {
            out += "...";
            break;
        }
        if (c < 0x20 || c == 0x7f) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += static_cast<char>(c);
        }
        if (!continuation) {
            ++shown;
        }
    }
    return out;
}

}  // namespace engine::JsonText
