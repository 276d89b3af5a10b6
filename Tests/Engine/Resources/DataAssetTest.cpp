/*
 * Checks how DataAsset turns stored JSON into typed objects and how long it keeps them. A class
 * names its fields in Fields, and Load fills them from the resource of the given path, leaving the
 * default where a value is absent or unusable. A loaded asset is shared by path and class until it
 * is unloaded, whereas a failed load is not remembered. Paths that leave the resource root throw,
 * unlike missing or broken resources, which give an empty Ref.
 */
#include "Engine/Resources/DataAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// A plain struct, not an asset: having Fields is enough for it to be read as an element of a list.
struct TestRow {
    int Key = 0;
    std::string Label = "row";

    void Fields(FieldVisitor& v) {
        v.Field("Key", Key);
        v.Field("Label", Label);
    }
};

class TestTuning : public DataAsset {
public:
    int Lives = 3;
    float Speed = 1.5f;
    std::string Title = "untitled";
    Color Tint = Color::White();
    std::vector<TestRow> Rows;
    // Scene objects cannot be referred to from an asset; the field is here so that a test can
    // watch such a reference being refused.
    Ref<SceneObject> Scene;

    // The names given here are the keys looked up in the JSON, so they must match the text the
    // tests write.
    void Fields(FieldVisitor& v) override {
        v.Field("Lives", Lives);
        v.Field("Speed", Speed);
        v.Field("Title", Title);
        v.Field("Tint", Tint);
        v.Field("Rows", Rows);
        v.Field("Scene", Scene);
    }
};

// Reads the same Lives key as TestTuning, so that one resource can be loaded as two classes.
class OtherTuning : public DataAsset {
public:
    int Lives = 0;
    void Fields(FieldVisitor& v) override { v.Field("Lives", Lives); }
};

class DataAssetTest : public zktest::EngineTest {};

TEST_F(DataAssetTest, LoadReadsTheStoredFieldsAndMissingOnesKeepTheirDefaults) {
    // Speed is left out and Unknown belongs to no field. Neither may be logged, as the last check
    // of this test shows.
    WriteResource("Tuning/Main.json", R"({
        "Lives": 5, "Title": "Main", "Tint": {"r": 0.5, "g": 0, "b": 0, "a": 1},
        "Rows": [{"Key": 1}, {"Key": 2, "Label": "second"}], "Unknown": true
    })");
    Ref<TestTuning> tuning = DataAsset::Load<TestTuning>("Tuning/Main");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->GetName(), "Main");
    EXPECT_EQ(tuning->Lives, 5);
    EXPECT_FLOAT_EQ(tuning->Speed, 1.5f);
    EXPECT_EQ(tuning->Title, "Main");
    EXPECT_EQ(tuning->Tint, (Color{0.5f, 0, 0, 1}));
    ASSERT_EQ(tuning->Rows.size(), 2u);
    // The first row has no Label, so an element of a list keeps its own defaults just as the asset
    // does.
    EXPECT_EQ(tuning->Rows[0].Label, "row");
    EXPECT_EQ(tuning->Rows[1].Label, "second");
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u);
}

TEST_F(DataAssetTest, AValueOfTheWrongTypeIsLoggedAndKeepsTheDefault) {
    // Only the bad field falls back. The whole number 2 is accepted for the float.
    WriteResource("Tuning/Main.json", R"({"Lives": "many", "Speed": 2})");
    Ref<TestTuning> tuning = DataAsset::Load<TestTuning>("Tuning/Main");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->Lives, 3);
    EXPECT_FLOAT_EQ(tuning->Speed, 2.0f);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Lives"));
}

TEST_F(DataAssetTest, AReferenceToASceneObjectIsRefusedAndLeftAsNone) {
    WriteResource("Tuning/Main.json", R"({"Scene": {"ref": "Somewhere"}})");
    Ref<TestTuning> tuning = DataAsset::Load<TestTuning>("Tuning/Main");
    ASSERT_TRUE(tuning);
    EXPECT_FALSE(tuning->Scene.WasAssigned());
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Scene"));
}

TEST_F(DataAssetTest, ALoadedAssetIsKeptByPathAndClassUntilUnloaded) {
    WriteResource("Tuning/Main.json", R"({"Lives": 5})");
    Ref<TestTuning> first = DataAsset::Load<TestTuning>("Tuning/Main");
    // The doubled and the trailing slash are removed before the lookup, so this is the same asset
    // and not a second copy.
    EXPECT_EQ(DataAsset::Load<TestTuning>("Tuning//Main/").Get(), first.Get());
    Ref<OtherTuning> other = DataAsset::Load<OtherTuning>("Tuning/Main");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Lives, 5);
    EXPECT_EQ(DataAsset::LoadedCount(), 2u);

    // Changes only the object in memory. The reload below gives 5 again, which proves that
    // unloading dropped the object and the file was read anew.
    first->Lives = 99;
    DataAsset::Unload(*first);
    EXPECT_FALSE(first);
    // Unloading one class leaves the asset of the other class at the same path alive.
    EXPECT_TRUE(other);
    Ref<TestTuning> again = DataAsset::Load<TestTuning>("Tuning/Main");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Lives, 5);

    DataAsset::UnloadAll();
    EXPECT_FALSE(again);
    EXPECT_FALSE(other);
}

TEST_F(DataAssetTest, AMissingOrFailedAssetIsNoneAndIsLookedForAgain) {
    EXPECT_FALSE(DataAsset::Load<TestTuning>("Tuning/Main"));
    // A resource that does not exist gives an empty Ref without any log entry, while the broken
    // ones below log one error each.
    EXPECT_EQ(Logs().Entries().size(), 0u);

    struct Case {
        const char* path;
        const char* text;
    };
    // The first text is valid JSON but no object, the second is cut off in the middle.
    for (const Case& c : {Case{"Tuning/List", "[1, 2]"}, Case{"Tuning/Cut", "{\"Lives\": "}}) {
        SCOPED_TRACE(c.path);
        Logs().Clear();
        WriteResource(std::string(c.path) + ".json", c.text);
        EXPECT_FALSE(DataAsset::Load<TestTuning>(c.path));
        EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
        EXPECT_EQ(DataAsset::LoadedCount(), 0u);

        // Tried again on the next call.
        Resources::RegisterJson(c.path, Json{{"Lives", 7}});
        Ref<TestTuning> mended = DataAsset::Load<TestTuning>(c.path);
        ASSERT_TRUE(mended);
        EXPECT_EQ(mended->Lives, 7);
        // Empties the cache, since the next round expects a loaded count of 0.
        DataAsset::UnloadAll();
    }
}

TEST_F(DataAssetTest, APathLeavingTheResourceRootIsRefused) {
    // One path climbs out of the root and the other is absolute; both are refused by an exception,
    // so a caller cannot take them for a missing asset.
    EXPECT_THROW(DataAsset::Load<TestTuning>("../outside"), ResourceError);
    EXPECT_THROW(DataAsset::Load<TestTuning>("/etc/passwd"), ResourceError);
}

}  // namespace
