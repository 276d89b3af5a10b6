#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/FieldVisitor.h"

namespace game {

// One sheet of the spreadsheet a table was authored in.
class ParsingFileAsset {
public:
    std::string SheetId;
    // The sheet's exported text, by resource path.
    std::string TextAsset;

    void Fields(engine::FieldVisitor& v) {
        v.Field("SheetId", SheetId);
        v.Field("TextAsset", TextAsset);
    }
};

// Where a table was authored: the spreadsheet document and its sheets. Authoring data only; the game does
// not read it.
class EconomyFilesContainer {
public:
    std::string DocumentId;
    std::vector<ParsingFileAsset> FileAssets;

    void Fields(engine::FieldVisitor& v) {
        v.Field("DocumentId", DocumentId);
        v.Field("FileAssets", FileAssets);
    }
};

}  // namespace game
