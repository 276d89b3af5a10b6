/*
 * Converts an offer's saved state to and from JSON under short keys. Both functions and the
 * header's Members must use the same keys, or a value written under one name is not found under
 * the other.
 */
#include "Source/Shop/ActiveIapModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const ActiveIapModel& value) {
    // Starts from an empty object, dropping whatever j held before.
    j = SaveJson::object();
    WriteMember(j, "ID", value.StoreId);
    WriteMember(j, "SUT", value.StartUnixTime);
    WriteMember(j, "Sh", value.IsShowed);
    WriteMember(j, "Pr", value.IsPurchased);
    WriteMember(j, "Pres", value.IsPresented);
    WriteMember(j, "LShT", value.LastShowUnixTime);
    WriteMember(j, "RMC", value.RemindCount);
}

void from_json(const SaveJson& j, ActiveIapModel& value) {
    ReadMember(j, "ID", value.StoreId);
    ReadMember(j, "SUT", value.StartUnixTime);
    ReadMember(j, "Sh", value.IsShowed);
    ReadMember(j, "Pr", value.IsPurchased);
    ReadMember(j, "Pres", value.IsPresented);
    ReadMember(j, "LShT", value.LastShowUnixTime);
    ReadMember(j, "RMC", value.RemindCount);
}

}  // namespace game
