/*
 * Converts an active power-up to and from a JSON object of its type, optional parameter and level,
 * with the same keys in both directions.
 */
#include "Source/Storage/LevelPowerUpModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const LevelPowerUpModel& value) {
    j = SaveJson::object();
    WriteMember(j, "PowerUpType", value.PowerUpType);
    WriteMember(j, "P1", value.P1);
    WriteMember(j, "Level", value.Level);
}

void from_json(const SaveJson& j, LevelPowerUpModel& value) {
    ReadMember(j, "PowerUpType", value.PowerUpType);
    ReadMember(j, "P1", value.P1);
    ReadMember(j, "Level", value.Level);
}

}  // namespace game
