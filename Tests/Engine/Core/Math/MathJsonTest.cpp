/*
 * Checks the JSON form of the math types: what is written, what is read back, and how partial or
 * malformed input is treated. Whole values go through RoundTrip, while the later tests read into
 * an existing object with get_to, so fields the JSON leaves out show their earlier values.
 */
#include "Engine/Core/Math/MathJson.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Goes through dump and parse, not just the json object, so a float that lost digits when printed
// would be caught.
template <typename T>
T RoundTrip(const T& value) {
    nlohmann::json j = value;
    return nlohmann::json::parse(j.dump()).get<T>();
}

TEST(MathJsonTest, RoundTripEveryType) {
    EXPECT_EQ(RoundTrip(Vector2{0.1f, -2.5f}), (Vector2{0.1f, -2.5f}));
    EXPECT_EQ(RoundTrip(Vector3{1e-7f, 3.4e38f, -0.3f}), (Vector3{1e-7f, 3.4e38f, -0.3f}));
    EXPECT_EQ(RoundTrip(Vector2Int{-3, 7}), (Vector2Int{-3, 7}));
    EXPECT_EQ(RoundTrip(Vector3Int{1, -2, 3}), (Vector3Int{1, -2, 3}));
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion back = RoundTrip(q);
    // Quaternion's == compares rotations, so components are checked directly to demand exact
    // values.
    EXPECT_EQ(back.x, q.x);
    EXPECT_EQ(back.w, q.w);
    EXPECT_EQ(RoundTrip(Color{0.2f, 0.4f, 0.6f, 0.8f}), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(RoundTrip(Color32{1, 2, 3, 4}), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(RoundTrip(Rect{1, 2, 3.5f, 4}), (Rect{1, 2, 3.5f, 4}));
    Ray ray = RoundTrip(Ray(Vector3{1, 2, 3}, Vector3::Up()));
    EXPECT_EQ(ray.origin, (Vector3{1, 2, 3}));
    EXPECT_EQ(ray.direction, Vector3::Up());
    Plane plane = RoundTrip(Plane(Vector3::Up(), 2.5f));
    EXPECT_EQ(plane.normal, Vector3::Up());
    EXPECT_EQ(plane.distance, 2.5f);

    nlohmann::ordered_json oj = Vector2Int{4, 5};
    EXPECT_EQ(oj.get<Vector2Int>(), (Vector2Int{4, 5}));
}

TEST(MathJsonTest, WritesNamedKeysWithShortFloats) {
    EXPECT_EQ(nlohmann::json(Vector2{0.1f, 2}).dump(), R"({"x":0.1,"y":2.0})");
    // ordered_json keeps the order in which keys were written. Plain json sorts them, which would
    // put height first.
    EXPECT_EQ(nlohmann::ordered_json(Rect{1, 2, 3, 4}).dump(),
              R"({"x":1.0,"y":2.0,"width":3.0,"height":4.0})");
    EXPECT_EQ(nlohmann::ordered_json(Color::Red()).dump(), R"({"r":1.0,"g":0.0,"b":0.0,"a":1.0})");
}

TEST(MathJsonTest, MissingKeysKeepCurrentValues) {
    Vector3 v{1, 2, 3};
    nlohmann::json::parse(R"({"y": 9})").get_to(v);
    EXPECT_EQ(v, (Vector3{1, 9, 3}));
    Color c = Color::Red();
    nlohmann::json::parse(R"({"a": 0.5})").get_to(c);
    EXPECT_EQ(c, Color::Red().WithAlpha(0.5f));
    Rect r{1, 2, 3, 4};
    nlohmann::json::object().get_to(r);
    EXPECT_EQ(r, (Rect{1, 2, 3, 4}));
}

TEST(MathJsonTest, WrongShapesThrowAndOutOfRangeBytesClamp) {
    Vector2 v{1, 2};
    EXPECT_THROW(nlohmann::json::parse("[1, 2]").get_to(v), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse(R"({"x": "left"})").get_to(v), nlohmann::json::type_error);
    Color32 c;
    nlohmann::json::parse(R"({"r": 300, "g": -5})").get_to(c);
    // 300 clamps to 255 and -5 to 0. The absent b and a keep Color32's defaults, 0 and 255.
    EXPECT_EQ(c, (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
