#pragma once

#include <string>

namespace game {

class IGameDataReader {
public:
    virtual ~IGameDataReader() = default;
    // The file's whole text; throws when it cannot be had.
    virtual std::string ReadAll() = 0;
};

}  // namespace game
