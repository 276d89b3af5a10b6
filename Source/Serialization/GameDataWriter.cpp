#include "Source/Serialization/GameDataWriter.h"

#include "Engine/Storage/AtomicFile.h"

namespace game {

void GameDataWriter::WriteAll(std::string_view text) {
    engine::AtomicFile::Write(_filePath, text);
}

}  // namespace game
