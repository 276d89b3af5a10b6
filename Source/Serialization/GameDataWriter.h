#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Source/Serialization/IGameDataWriter.h"

namespace game {

// Writes one save file whole. The write is atomic: after a crash or a full disk the file holds its old
// content or the new one, never a part.
class GameDataWriter : public IGameDataWriter {
public:
    explicit GameDataWriter(std::string filePath) : _filePath(std::move(filePath)) {}

    // Creates or replaces the file; throws std::runtime_error on failure, leaving the old file as it was.
    void WriteAll(std::string_view text) override;

private:
    std::string _filePath;
};

}  // namespace game
