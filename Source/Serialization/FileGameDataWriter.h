#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Source/Serialization/GameDataWriter.h"

namespace game {

// The writer behind the data-provider interface; it writes as GameDataWriter does. Nothing makes one yet.
class FileGameDataWriter : public IGameDataWriter {
public:
    explicit FileGameDataWriter(std::string filePath) : _filePath(std::move(filePath)) {}
    void WriteAll(std::string_view text) override { GameDataWriter(_filePath).WriteAll(text); }

private:
    std::string _filePath;
};

}  // namespace game
