/*
 * Writes and reads integer vectors through the shared Members lists, so both directions use the
 * same member names. The templates here do the work for both sizes, and the public overloads only
 * pick the type.
 */
#include "Source/Serialization/VectorIntConverter.h"

namespace game {

namespace {

// Takes a copy because Members needs a reference it could change, while callers hold const
// vectors. A vector of 3 and 4 becomes {"x":3,"y":4}.
template <class V>
void WriteVector(std::string& out, V value) {
    out.push_back('{');
    savejson::MemberWriter writer(out);
    VectorIntConverter::Members(writer, value);
    out.push_back('}');
}

template <class V>
V ReadVector(const SaveJson& j) {
    V value{};
    if (j.is_null()) {
        return value;
    }
    if (!j.is_object()) {
        savejson::Mismatch("an object", j);
    }
    savejson::MemberReader reader(j);
    VectorIntConverter::Members(reader, value);
    return value;
}

template <class V>
SaveJson WriteJsonOf(const V* value) {
    if (!value) {
        return nullptr;
    }
    // Builds the tree by parsing the written text, so it can't drift from the shape WriteVector
    // gives.
    std::string text;
    WriteVector(text, *value);
    return SaveJson::parse(text);
}

}  // namespace

bool VectorIntConverter::CanConvert(std::type_index type) {
    return type == typeid(engine::Vector2Int) || type == typeid(engine::Vector3Int);
}

SaveJson VectorIntConverter::WriteJson(const engine::Vector2Int* value) {
    return WriteJsonOf(value);
}

SaveJson VectorIntConverter::WriteJson(const engine::Vector3Int* value) {
    return WriteJsonOf(value);
}

engine::Vector2Int VectorIntConverter::PopulateVector2(const SaveJson& j) {
    return ReadVector<engine::Vector2Int>(j);
}

engine::Vector3Int VectorIntConverter::PopulateVector3(const SaveJson& j) {
    return ReadVector<engine::Vector3Int>(j);
}

void VectorIntConverter::Write(std::string& out, const engine::Vector2Int& value) {
    WriteVector(out, value);
}

void VectorIntConverter::Write(std::string& out, const engine::Vector3Int& value) {
    WriteVector(out, value);
}

}  // namespace game
