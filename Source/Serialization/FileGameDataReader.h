#pragma once

#include <string>
#include <utility>

#include "Source/Serialization/GameDataReader.h"

namespace game {

// The reader behind the data-provider interface; it reads as GameDataReader does. Nothing makes one yet.
class FileGameDataReader : public IGameDataReader {
public:
    explicit FileGameDataReader(std::string filePath) : _filePath(std::move(filePath)) {}
    std::string ReadAll() override { return GameDataReader(_filePath).ReadAll(); }

private:
    std::string _filePath;
};

}  // namespace game
