/*
 * Converts the math types to and from JSON objects with overloaded Write and Read templates,
 * written once for both nlohmann::json and ordered_json. A read first requires an object through
 * AsObject, then copies over the keys that are present. The macro at the end wraps these templates
 * in the to_json and from_json functions that the library finds by argument type. Ray and Plane
 * rely on that lookup when they read their nested vectors.
 */
#include "Engine/Core/Math/MathJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

// The double whose shortest text equals the float's shortest text, so 0.1f is written as 0.1.
double JsonFloat(float f) {
    // Infinity and NaN have no decimal digits to shorten, so they pass through; nlohmann::json
    // prints them as null.
    if (!std::isfinite(f))
        return f;
    char buf[64];
    // to_chars writes no terminator, so one byte of buf is held back for the one strtod needs.
    auto res = std::to_chars(buf, buf + sizeof(buf) - 1, f);
    *res.ptr = '\0';
    // Widening 0.1f directly would print as 0.10000000149011612; parsing the short text "0.1"
    // gives the double that prints as 0.1.
    return std::strtod(buf, nullptr);
}

// Returns a reference into j, not a copy, so it must not outlive j.
template <typename Json>
const typename Json::object_t& AsObject(const Json& j) {
    // Throws type_error for anything that is not an object.
    return j.template get_ref<const typename Json::object_t&>();
}

// Callers must spell out Read<Json>, because Json cannot be deduced from the nested type
// Json::object_t. An absent key leaves member as it was.
template <typename Json, typename T>
void Read(const typename Json::object_t& obj, const char* key, T& member) {
    auto it = obj.find(key);
    if (it != obj.end())
        it->second.get_to(member);
}

template <typename Json>
void Write(Json& j, Vector2 v) {
    // The library turns a braced list into an object when each element is a pair that starts with
    // a string; otherwise it would become an array.
    j = Json{{"x", JsonFloat(v.x)}, {"y", JsonFloat(v.y)}};
}
template <typename Json>
void Read(const Json& j, Vector2& v) {
    // Checked before any field is touched, so a non-object leaves v unchanged. The fields are then
    // assigned one at a time: if "y" throws, "x" has already been replaced.
    const auto& o = AsObject(j);
    Read<Json>(o, "x", v.x);
    Read<Json>(o, "y", v.y);
}

template <typename Json>
void Write(Json& j, Vector3 v) {
    j = Json{{"x", JsonFloat(v.x)}, {"y", JsonFloat(v.y)}, {"z", JsonFloat(v.z)}};
}
template <typename Json>
void Read(const Json& j, Vector3& v) {
    const auto& o = AsObject(j);
    Read<Json>(o, "x", v.x);
    Read<Json>(o, "y", v.y);
    Read<Json>(o, "z", v.z);
}

template <typename Json>
void Write(Json& j, Vector2Int v) {
    // Integers need no JsonFloat step, as their text is already exact.
    j = Json{{"x", v.x}, {"y", v.y}};
}
template <typename Json>
void Read(const Json& j, Vector2Int& v) {
    const auto& o = AsObject(j);
    Read<Json>(o, "x", v.x);
    Read<Json>(o, "y", v.y);
}

template <typename Json>
void Write(Json& j, Vector3Int v) {
    j = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
template <typename Json>
void Read(const Json& j, Vector3Int& v) {
    const auto& o = AsObject(j);
    Read<Json>(o, "x", v.x);
    Read<Json>(o, "y", v.y);
    Read<Json>(o, "z", v.z);
}

template <typename Json>
void Write(Json& j, Quaternion q) {
    j = Json{{"x", JsonFloat(q.x)}, {"y", JsonFloat(q.y)}, {"z", JsonFloat(q.z)}, {"w", JsonFloat(q.w)}};
}
template <typename Json>
void Read(const Json& j, Quaternion& q) {
    const auto& o = AsObject(j);
    Read<Json>(o, "x", q.x);
    Read<Json>(o, "y", q.y);
    Read<Json>(o, "z", q.z);
    Read<Json>(o, "w", q.w);
}

template <typename Json>
void Write(Json& j, Color c) {
    j = Json{{"r", JsonFloat(c.r)}, {"g", JsonFloat(c.g)}, {"b", JsonFloat(c.b)}, {"a", JsonFloat(c.a)}};
}
template <typename Json>
void Read(const Json& j, Color& c) {
    const auto& o = AsObject(j);
    Read<Json>(o, "r", c.r);
    Read<Json>(o, "g", c.g);
    Read<Json>(o, "b", c.b);
    Read<Json>(o, "a", c.a);
}

template <typename Json>
void Write(Json& j, Color32 c) {
    j = Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
// Bytes out of range are clamped rather than wrapped, so 300 reads as 255, not 44.
template <typename Json>
void ReadByte(const typename Json::object_t& obj, const char* key, uint8_t& member) {
    auto it = obj.find(key);
    if (it == obj.end())
        return;
    // Taken as a wide integer first, because a direct conversion to uint8_t would wrap before the
    // clamp could act. A fractional number loses its fraction, so 127.9 reads as 127, and a string
    // throws type_error.
    long long v = it->second.template get<long long>();
    member = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

template <typename Json>
void Read(const Json& j, Color32& c) {
    // Uses ReadByte for each channel, since the keyed Read would convert straight to uint8_t and
    // skip the clamp.
    const auto& o = AsObject(j);
    ReadByte<Json>(o, "r", c.r);
    ReadByte<Json>(o, "g", c.g);
    ReadByte<Json>(o, "b", c.b);
    ReadByte<Json>(o, "a", c.a);
}

template <typename Json>
void Write(Json& j, const Rect& r) {
    j = Json{{"x", JsonFloat(r.x)},
             {"y", JsonFloat(r.y)},
             {"width", JsonFloat(r.width)},
             {"height", JsonFloat(r.height)}};
}
template <typename Json>
void Read(const Json& j, Rect& r) {
    const auto& o = AsObject(j);
    Read<Json>(o, "x", r.x);
    Read<Json>(o, "y", r.y);
    Read<Json>(o, "width", r.width);
    Read<Json>(o, "height", r.height);
}

template <typename Json>
void Write(Json& j, const Ray& r) {
    // The nested objects are built first with the Vector3 overload, giving
    // {"origin":{"x":..},"direction":{"x":..}}.
    Json origin, direction;
    Write(origin, r.origin);
    Write(direction, r.direction);
    j = Json{{"origin", origin}, {"direction", direction}};
}
template <typename Json>
void Read(const Json& j, Ray& r) {
    const auto& o = AsObject(j);
    // Reads into copies seeded from r, so a missing key keeps the old part, a nested object may
    // give only some coordinates, and a throw leaves r untouched.
    Vector3 origin = r.origin, direction = r.direction;
    Read<Json>(o, "origin", origin);
    Read<Json>(o, "direction", direction);
    r = Ray(origin, direction);
}

template <typename Json>
void Write(Json& j, const Plane& p) {
    Json normal;
    Write(normal, p.normal);
    j = Json{{"normal", normal}, {"distance", JsonFloat(p.distance)}};
}
template <typename Json>
void Read(const Json& j, Plane& p) {
    const auto& o = AsObject(j);
    Vector3 normal = p.normal;
    float distance = p.distance;
    Read<Json>(o, "normal", normal);
    Read<Json>(o, "distance", distance);
    // The constructor normalises the normal but takes the distance as given: normal (0, 2, 0) with
    // distance 3 becomes (0, 1, 0) with distance 3.
    p = Plane(normal, distance);
}

}  // namespace

// Defines four plain functions per type, matching the header's declarations, so the templates can
// stay private here. The type of v selects the Write or Read overload, so a type added to the list
// below needs both overloads above and a declaration in the header.
#define ZK_MATH_JSON_DEFINE(Type)                              \
    void to_json(nlohmann::json& j, const Type& v) {           \
        Write(j, v);                                           \
    }                                                          \
    void from_json(const nlohmann::json& j, Type& v) {         \
        Read(j, v);                                            \
    }                                                          \
    void to_json(nlohmann::ordered_json& j, const Type& v) {   \
        Write(j, v);                                           \
    }                                                          \
    void from_json(const nlohmann::ordered_json& j, Type& v) { \
        Read(j, v);                                            \
    }

ZK_MATH_JSON_DEFINE(Vector2)
ZK_MATH_JSON_DEFINE(Vector3)
ZK_MATH_JSON_DEFINE(Vector2Int)
ZK_MATH_JSON_DEFINE(Vector3Int)
ZK_MATH_JSON_DEFINE(Quaternion)
ZK_MATH_JSON_DEFINE(Color)
ZK_MATH_JSON_DEFINE(Color32)
ZK_MATH_JSON_DEFINE(Rect)
ZK_MATH_JSON_DEFINE(Ray)
ZK_MATH_JSON_DEFINE(Plane)

#undef ZK_MATH_JSON_DEFINE

}  // namespace engine
