/*
 * Writes a building's model to save JSON and reads it back; both functions must use the same keys,
 * which also match BuildingModel::Members, where Type is stored as "BuildingType".
 */
#include "Source/Game/Buildings/BuildingModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const BuildingModel& value) {
    j = SaveJson::object();
    WriteMember(j, "BuildingType", value.Type);
    WriteMember(j, "Level", value.Level);
    WriteMember(j, "Index", value.Index);
    WriteMember(j, "Produced", value.Produced);
}

void from_json(const SaveJson& j, BuildingModel& value) {
    ReadMember(j, "BuildingType", value.Type);
    ReadMember(j, "Level", value.Level);
    ReadMember(j, "Index", value.Index);
    ReadMember(j, "Produced", value.Produced);
}

}  // namespace game
