#include "Source/Serialization/VectorIntConverter.h"

namespace game {

namespace {

int ReadComponent(const SaveJson& j, const char* name) {
    int value = 0;
    ReadMember(j, name, value);
    return value;
}

}  // namespace

bool VectorIntConverter::CanConvert(std::type_index type) {
    return type == typeid(engine::Vector2Int) || type == typeid(engine::Vector3Int);
}

SaveJson VectorIntConverter::WriteJson(const engine::Vector2Int* value) {
    if (!value) {
        return nullptr;
    }
    SaveJson j = SaveJson::object();
    j["x"] = value->x;
    j["y"] = value->y;
    return j;
}

SaveJson VectorIntConverter::WriteJson(const engine::Vector3Int* value) {
    if (!value) {
        return nullptr;
    }
    SaveJson j = SaveJson::object();
    j["x"] = value->x;
    j["y"] = value->y;
    j["z"] = value->z;
    return j;
}

engine::Vector2Int VectorIntConverter::PopulateVector2(const SaveJson& j) {
    if (j.is_null()) {
        return {};
    }
    if (!j.is_object()) {
        savejson::Mismatch("an object", j);
    }
    return {ReadComponent(j, "x"), ReadComponent(j, "y")};
}

engine::Vector3Int VectorIntConverter::PopulateVector3(const SaveJson& j) {
    if (j.is_null()) {
        return {};
    }
    if (!j.is_object()) {
        savejson::Mismatch("an object", j);
    }
    return {ReadComponent(j, "x"), ReadComponent(j, "y"), ReadComponent(j, "z")};
}

}  // namespace game
