/*
 * Turns the snapshot of a running level into a JSON object and back. Reading checks that the zone
 * shape is rectangular before it reaches the record.
 */
#include "Source/Storage/LevelModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const LevelModel& value) {
    j = SaveJson::object();
    WriteMember(j, "LevelIncremental", value.LevelIncremental);
    WriteMember(j, "Level", value.Level);
    WriteMember(j, "Wave", value.Wave);
    WriteMember(j, "GateHealth", value.GateHealth);
    WriteMember(j, "ActivationZoneLevel", value.ActivationZoneLevel);
    WriteMember(j, "ActivationZonePosition", value.ActivationZonePosition);
    WriteMember(j, "ZoneShape", value.ActivationZoneShape);
    WriteMember(j, "Heroes", value.Heroes);
    WriteMember(j, "PowerUps", value.PowerUps);
    WriteMember(j, "BuildingCards", value.BuildingCards);
    WriteMember(j, "Buildings", value.Buildings);
    WriteMember(j, "Resources", value.Resources);
    WriteMember(j, "Currencies", value.Currencies);
}

void from_json(const SaveJson& j, LevelModel& value) {
    ReadMember(j, "LevelIncremental", value.LevelIncremental);
    ReadMember(j, "Level", value.Level);
    ReadMember(j, "Wave", value.Wave);
    ReadMember(j, "GateHealth", value.GateHealth);
    ReadMember(j, "ActivationZoneLevel", value.ActivationZoneLevel);
    ReadMember(j, "ActivationZonePosition", value.ActivationZonePosition);
    // Read into a copy, so a shape that is refused never replaces the one in the record. Fields
    // read above it have already changed by then.
    BoolGrid shape = value.ActivationZoneShape;
    ReadMember(j, "ZoneShape", shape);
    // Each row is compared with the first: lengths 3, 3, 2 throw at the third row. An empty shape
    // skips the loop, so front() is never called on it.
    for (const auto& row : shape) {
        if (row.size() != shape.front().size()) {
            throw SaveFormatError("ZoneShape: the rows differ in length");
        }
    }
    // Only a shape that passed the check gets here; the fields below are not read after a throw.
    value.ActivationZoneShape = std::move(shape);
    ReadMember(j, "Heroes", value.Heroes);
    ReadMember(j, "PowerUps", value.PowerUps);
    ReadMember(j, "BuildingCards", value.BuildingCards);
    ReadMember(j, "Buildings", value.Buildings);
    ReadMember(j, "Resources", value.Resources);
    ReadMember(j, "Currencies", value.Currencies);
}

}  // namespace game
