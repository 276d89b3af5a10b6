#pragma once

#include <string>
#include <typeindex>

#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Core/Math/Vector3Int.h"
#include "Source/Serialization/SaveJson.h"

namespace game {

// The JSON shape of the engine's integer vectors in saved records: {"x":..,"y":..} and
// {"x":..,"y":..,"z":..}. No saved record holds one at present; grid cells are saved as Vector2IntData, which
// has the same shape.
class VectorIntConverter {
public:
    // True exactly for the integer 2D and 3D vectors.
    static bool CanConvert(std::type_index type);

    // An absent vector is written as null.
    static SaveJson WriteJson(const engine::Vector2Int* value);
    static SaveJson WriteJson(const engine::Vector3Int* value);

    // Null gives the zero vector; a missing member reads as 0.
    static engine::Vector2Int PopulateVector2(const SaveJson& j);
    static engine::Vector3Int PopulateVector3(const SaveJson& j);

    // The members of each shape, for reading and writing alike.
    template <class Io>
    static void Members(Io& io, engine::Vector2Int& v) {
        io("x", v.x);
        io("y", v.y);
    }
    template <class Io>
    static void Members(Io& io, engine::Vector3Int& v) {
        io("x", v.x);
        io("y", v.y);
        io("z", v.z);
    }

    static void Write(std::string& out, const engine::Vector2Int& value);
    static void Write(std::string& out, const engine::Vector3Int& value);
};

namespace savejson {

template <>
struct Codec<engine::Vector2Int> {
    static void Write(std::string& out, const engine::Vector2Int& value) {
        VectorIntConverter::Write(out, value);
    }
    static void Read(const SaveJson& j, engine::Vector2Int& value) {
        value = VectorIntConverter::PopulateVector2(j);
    }
    static void ReadNull(engine::Vector2Int& value) { value = {}; }
};

template <>
struct Codec<engine::Vector3Int> {
    static void Write(std::string& out, const engine::Vector3Int& value) {
        VectorIntConverter::Write(out, value);
    }
    static void Read(const SaveJson& j, engine::Vector3Int& value) {
        value = VectorIntConverter::PopulateVector3(j);
    }
    static void ReadNull(engine::Vector3Int& value) { value = {}; }
};

}  // namespace savejson

}  // namespace game
