#pragma once

#include <string>

#include "Engine/Resources/DataAsset.h"

namespace game {

// The build record. It has no resource path of its own and nothing reads it yet.
class BuildScriptableObject : public engine::DataAsset {
public:
    static constexpr const char* MenuEntry = "Settings/Build";

    std::string BuildNumber = "1";

    void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace game
