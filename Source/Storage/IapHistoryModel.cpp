/*
 * Converts a bundle's expiry record to and from a JSON object whose one key is "UD".
 */
#include "Source/Storage/IapHistoryModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const IapHistoryModel& value) {
    j = SaveJson::object();
    WriteMember(j, "UD", value.UnixDate);
}

void from_json(const SaveJson& j, IapHistoryModel& value) {
    ReadMember(j, "UD", value.UnixDate);
}

}  // namespace game
