/*
 * Turns the daily-reward calendar into a JSON object and back. Both functions must name the same
 * four keys, or a saved value would not return to its field.
 */
#include "Source/Game/DailyReward/DailyRewardModel.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const DailyRewardModel& value) {
    j = SaveJson::object();
    WriteMember(j, "IN", value.IsIntroduced);
    WriteMember(j, "LD", value.LastDate);
    WriteMember(j, "mst", value.MainStates);
    WriteMember(j, "est", value.ExtraStates);
}

void from_json(const SaveJson& j, DailyRewardModel& value) {
    ReadMember(j, "IN", value.IsIntroduced);
    ReadMember(j, "LD", value.LastDate);
    ReadMember(j, "mst", value.MainStates);
    ReadMember(j, "est", value.ExtraStates);
}

}  // namespace game
