#pragma once

#include <nlohmann/json.hpp>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Plane.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Ray.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Math/Vector3Int.h"

// JSON objects keyed by field name ({"x":..,"y":..}, {"r","g","b","a"}, {"x","y","width","height"}).
// Reading: a missing key keeps the member's current value; a value that is not an object, or a key of the
// wrong type, throws nlohmann::json::type_error. Floats are written with their shortest exact text
// (0.1f as 0.1), so files stay readable and reading them back gives the same float.
// Each pair is declared for both nlohmann::json and nlohmann::ordered_json.
namespace engine {

#define ZK_MATH_JSON_DECLARE(Type)                          \
    void to_json(nlohmann::json& j, const Type& v);         \
    void from_json(const nlohmann::json& j, Type& v);       \
    void to_json(nlohmann::ordered_json& j, const Type& v); \
    void from_json(const nlohmann::ordered_json& j, Type& v);

ZK_MATH_JSON_DECLARE(Vector2)
ZK_MATH_JSON_DECLARE(Vector3)
ZK_MATH_JSON_DECLARE(Vector2Int)
ZK_MATH_JSON_DECLARE(Vector3Int)
ZK_MATH_JSON_DECLARE(Quaternion)
ZK_MATH_JSON_DECLARE(Color)
ZK_MATH_JSON_DECLARE(Color32)
ZK_MATH_JSON_DECLARE(Rect)
ZK_MATH_JSON_DECLARE(Ray)
ZK_MATH_JSON_DECLARE(Plane)

#undef ZK_MATH_JSON_DECLARE

}  // namespace engine
