#include "Source/Serialization/GameDataReader.h"

#include "Engine/Storage/AtomicFile.h"

namespace game {

std::string GameDataReader::ReadAll() {
    std::optional<std::string> text = engine::AtomicFile::ReadAll(_filePath);
    if (!text) {
        throw FileNotFoundError("File doesn't exist: " + _filePath);
    }
    return std::move(*text);
}

}  // namespace game
