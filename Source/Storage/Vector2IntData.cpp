/*
 * Saves a grid cell as an object of two members and reads it back through the same pair of names.
 */
#include "Source/Storage/Vector2IntData.h"

#include "Source/Serialization/SaveJson.h"

namespace game {

void to_json(SaveJson& j, const Vector2IntData& value) {
    j = SaveJson::object();
    WriteMember(j, "x", value.x);
    WriteMember(j, "y", value.y);
}

void from_json(const SaveJson& j, Vector2IntData& value) {
    ReadMember(j, "x", value.x);
    ReadMember(j, "y", value.y);
}

}  // namespace game
