#pragma once

#include "Engine/Resources/DataAsset.h"
#include "Source/Economy/EconomyConfig.h"
#include "Source/Economy/EconomyFilesContainer.h"

namespace game {

// A built-in economy table: a data asset that holds one table under the table's name.
class EconomyFile : public engine::DataAsset {
public:
    EconomyFilesContainer WebAssets;

    // The table this asset holds.
    virtual EconomyConfig& GetConfigForJson() = 0;

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
