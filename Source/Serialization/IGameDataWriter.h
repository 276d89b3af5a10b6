#pragma once

#include <string_view>

namespace game {

class IGameDataWriter {
public:
    virtual ~IGameDataWriter() = default;
    // Replaces the file's content with the text; throws on failure.
    virtual void WriteAll(std::string_view text) = 0;
};

}  // namespace game
