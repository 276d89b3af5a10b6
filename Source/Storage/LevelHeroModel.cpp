/*
 * Converts a hero's saved state to and from JSON; the Health field is stored under the shorter key
 * "Hp".
 */
#include "Source/Storage/LevelHeroModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const LevelHeroModel& value) {
    j = SaveJson::object();
    WriteMember(j, "UnitType", value.UnitType);
    WriteMember(j, "Hp", value.Health);
}

void from_json(const SaveJson& j, LevelHeroModel& value) {
    ReadMember(j, "UnitType", value.UnitType);
    ReadMember(j, "Hp", value.Health);
}

}  // namespace game
