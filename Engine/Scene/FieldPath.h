#pragma once

#include <string>
#include <string_view>

namespace engine {

// "Levels[1].Target" from the labels of the open records and lists (the first frame is the component itself)
// and the field's own name; used to name a field in log lines.
template <class Frames>
std::string FieldPath(const Frames& frames, std::string_view name) {
    std::string out;
    for (size_t i = 1; i < frames.size(); ++i) {
        const std::string& label = frames[i].Label;
        if (!out.empty() && label.front() != '[') {
            out += '.';
        }
        out += label;
    }
    if (!out.empty() && !name.empty() && name.front() != '[') {
        out += '.';
    }
    out += name;
    return out;
}

}  // namespace engine
