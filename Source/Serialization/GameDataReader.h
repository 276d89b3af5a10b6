#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "Source/Serialization/IGameDataReader.h"

namespace game {

class FileNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one save file whole.
class GameDataReader : public IGameDataReader {
public:
    explicit GameDataReader(std::string filePath) : _filePath(std::move(filePath)) {}

    // Throws FileNotFoundError "File doesn't exist: <path>" when there is no file, std::runtime_error when it
    // cannot be read.
    std::string ReadAll() override;

private:
    std::string _filePath;
};

}  // namespace game
