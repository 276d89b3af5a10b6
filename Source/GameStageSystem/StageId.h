#pragma once
// layer: leaf

#include <string>
#include <variant>

#include "Source/GameStageSystem/MetaSubStageName.h"
#include "Source/GameStageSystem/StageName.h"
#include "Source/GameStageSystem/SubStageName.h"

namespace game {

// The id of a stage or sub-stage: a value of one of the three id enumerations, or none. One controller class
// serves all three sets. Two ids are equal when they are of the same enumeration and value; ids of different
// enumerations never match.
using StageId = std::variant<std::monostate, StageName, SubStageName, MetaSubStageName>;

inline bool IsNone(const StageId& id) {
    return std::holds_alternative<std::monostate>(id);
}

// For log lines: "Loading", "Preparation", "MetaScreenShop"; "none" for none; an unnamed value as its
// enumeration and number ("StageName 7").
std::string StageIdName(const StageId& id);

}  // namespace game
