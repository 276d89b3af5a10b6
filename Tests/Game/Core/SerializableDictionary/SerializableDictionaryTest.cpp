/*
 * Tests dictionaries that keep insertion order and can be turned into a pair of key and value
 * arrays for storage. OnBeforeSerialize fills the arrays from the entries, and OnAfterDeserialize
 * rebuilds the entries from the arrays and drops them if that succeeds. The first tests drive
 * these two calls by hand, the next ones check plain dictionary use, and the last ones go through
 * templates, instantiation and the JSON writer with a component that has dictionary fields. Arrays
 * that remain after a rebuild are the sign that it was refused or cut short.
 */
#include "Source/Core/SerializableDictionary/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/JsonFieldWriter.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/SerializableDictionary/SerializableDictionaries.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace game;
using engine::LogLevel;
using engine::Ref;
using engine::SceneObject;
using Json = nlohmann::ordered_json;
using Keys = std::vector<int32_t>;

// Copies the entries in iteration order, so a comparison checks their order as well as their
// content.
std::vector<IntIntDictionary::Entry> EntriesOf(const IntIntDictionary& d) {
    return {d.begin(), d.end()};
}

// ---- the stored form, by hand ----

TEST(SerializableDictionaryTest, RebuildOfArraysOfDifferentLengthsOrAMissingArrayChangesNothing) {
    // A rebuild needs both arrays, with equal lengths. Otherwise it is refused as a whole: with
    // lengths 3 and 2, not even the two complete pairs are loaded.
    struct Case {
        const char* name;
        // nullopt means the array is absent, which differs from an array that is present and
        // empty.
        std::optional<Keys> keys;
        std::optional<Keys> values;
    };
    const Case cases[] = {
        {"lengths 3 and 2", Keys{1, 2, 3}, Keys{10, 20}},
        {"keys missing", std::nullopt, Keys{10}},
        {"values missing", Keys{1}, std::nullopt},
        {"both missing", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntIntDictionary fresh;
        fresh.SetStoredArrays(c.keys, c.values);
        fresh.OnAfterDeserialize();
        EXPECT_EQ(fresh.Count(), 0u);
        // The arrays stay as they were.
        EXPECT_EQ(fresh.StoredKeys(), c.keys);
        EXPECT_EQ(fresh.StoredValues(), c.values);

        // Starts with an entry to show that a refused rebuild does not clear the dictionary first.
        IntIntDictionary held{{7, 70}};
        held.SetStoredArrays(c.keys, c.values);
        held.OnAfterDeserialize();
        EXPECT_EQ(EntriesOf(held), (std::vector<IntIntDictionary::Entry>{{7, 70}}));
    }
}

// Keys 1, 2, 1 with values 10, 20, 30: the third pair overwrites 10 with 30 in the first place,
// giving {1, 30}, {2, 20}. The earlier entry {5, 50} is gone, because a successful rebuild
// replaces the content.
TEST(SerializableDictionaryTest, ARepeatedStoredKeyKeepsItsLastValueInTheOrderOfItsFirstPlace) {
    IntIntDictionary d{{5, 50}};
    d.SetStoredArrays(Keys{1, 2, 1}, Keys{10, 20, 30});
    d.OnAfterDeserialize();

    EXPECT_EQ(EntriesOf(d), (std::vector<IntIntDictionary::Entry>{{1, 30}, {2, 20}}));
    // A successful rebuild leaves no arrays behind, not even empty ones.
    EXPECT_FALSE(d.StoredKeys());
    EXPECT_FALSE(d.StoredValues());
}

TEST(SerializableDictionaryTest, AnEmptyDictionaryStoresTwoEmptyArraysAndTheyLoadAsEmpty) {
    IntIntDictionary d;
    d.OnBeforeSerialize();
    EXPECT_EQ(d.StoredKeys(), Keys{});
    EXPECT_EQ(d.StoredValues(), Keys{});

    // Two empty arrays are valid data of equal length, so they do clear the old entry, unlike
    // missing arrays.
    IntIntDictionary loaded{{1, 1}};
    loaded.SetStoredArrays(Keys{}, Keys{});
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.Count(), 0u);
    EXPECT_FALSE(loaded.StoredKeys());
    EXPECT_FALSE(loaded.StoredValues());
}

TEST(SerializableDictionaryTest, StoreLoadStoreGivesTheSameArraysInTheSameOrder) {
    IntIntDictionary d;
    for (int key : {30, 10, 20, 40}) {
        d.Set(key, key * 2);
    }
    // Removing 40 leaves 30, 10, 20. Setting 10 again changes its value from 20 to 11 without
    // moving it, so the stored values are 60, 11, 40.
    d.Remove(40);
    d.Set(10, 11);
    d.OnBeforeSerialize();
    const auto keys = d.StoredKeys();
    const auto values = d.StoredValues();
    EXPECT_EQ(keys, (Keys{30, 10, 20}));
    EXPECT_EQ(values, (Keys{60, 11, 40}));

    // The second store has to match the first, or data would change with each load and save.
    IntIntDictionary copy;
    copy.SetStoredArrays(keys, values);
    copy.OnAfterDeserialize();
    copy.OnBeforeSerialize();
    EXPECT_EQ(copy.StoredKeys(), keys);
    EXPECT_EQ(copy.StoredValues(), values);
}

// ---- the dictionary ----

TEST(SerializableDictionaryTest, LookupsAddAndRemoveBehaveAsAHashDictionary) {
    StringIntDictionary d;
    d.Set("a", 1);
    d.Set("b", 2);
    d.Set("a", 3);
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.Get("a"), 3);

    // Add refuses a key that is present and leaves its value alone, whereas Set overwrites it.
    EXPECT_THROW(d.Add("b", 9), std::invalid_argument);
    EXPECT_EQ(d.Get("b"), 2);

    // Caught by hand instead of with EXPECT_THROW, so that the message can be checked too.
    try {
        (void)d.Get("missing");
        ADD_FAILURE() << "an absent key was read";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Key not found");
    }
    // Starts at 42 to show that a failed lookup resets the output to 0 and does not leave the
    // caller's old value.
    int value = 42;
    EXPECT_FALSE(d.TryGetValue("missing", value));
    EXPECT_EQ(value, 0);

    EXPECT_FALSE(d.Remove("missing"));
    EXPECT_TRUE(d.Remove("a"));
    d.Add("c", 4);
    // A key added after a removal goes to the end; "c" does not take the place that "a" had at the
    // front.
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(d.Values(), (std::vector<int32_t>{2, 4}));
    EXPECT_FALSE(d.ContainsKey("a"));
}

// Building from pairs treats a repeated key as Set does: "x" keeps its first place and ends with
// 3.
TEST(SerializableDictionaryTest, CopiesHoldTheEntriesOnlyAndARepeatedKeyKeepsTheLastValue) {
    std::vector<std::pair<std::string, int32_t>> source{{"x", 1}, {"y", 2}, {"x", 3}};
    StringIntDictionary fromPairs(source);
    EXPECT_EQ(fromPairs.Keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(fromPairs.Get("x"), 3);

    // Fills the source's arrays first; otherwise the check that the copy has none would prove
    // nothing.
    fromPairs.OnBeforeSerialize();
    StringIntDictionary copy(fromPairs);
    EXPECT_EQ(copy.Keys(), fromPairs.Keys());
    EXPECT_FALSE(copy.StoredKeys());

    // CopyFrom replaces the content and does not merge, so "old" disappears. It also accepts
    // another container type, here a std::map.
    StringIntDictionary target{{"old", 0}};
    target.CopyFrom(std::map<std::string, int32_t>{{"k", 5}});
    EXPECT_EQ(target.Keys(), (std::vector<std::string>{"k"}));
}

class SerializableDictionaryObjectsTest : public zktest::EngineTest {};

TEST_F(SerializableDictionaryObjectsTest, AnObjectKeyIsTheObjectItWasSetToAndAnUnsetKeyIsRefused) {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    GameObjectPairDictionary d;
    d.Set(a, b);
    // The refused call must leave the dictionary as it was, with one entry.
    EXPECT_THROW(d.Set(Ref<SceneObject>(), b), std::invalid_argument);
    EXPECT_EQ(d.Count(), 1u);

    engine::DestroyImmediate(a);
    // Still the same key, though its object is gone.
    EXPECT_EQ(d.Count(), 1u);
    EXPECT_FALSE(d.ContainsKey(b));
    // The reference to the destroyed object still finds its entry, so such an entry can be cleaned
    // up.
    EXPECT_TRUE(d.Remove(d.Keys().front()));
}

// ---- through the field machinery ----

class DictionaryHolder : public engine::Component {
public:
    StringIntDictionary Scores;
    StringGameObjectDictionary Tooltips;
    GameObjectPairDictionary Pairs;

    // The names given here are the ones that the templates below and the written JSON use for
    // these fields.
    void Fields(engine::FieldVisitor& v) override {
        v.Field("Scores", Scores);
        v.Field("Tooltips", Tooltips);
        v.Field("Pairs", Pairs);
    }
};

ZK_REGISTER_COMPONENT(DictionaryHolder);

// Wraps the given fields in an object with the children "First" and "Second", which the references
// in the tests point to.
Json HolderTemplate(Json fields) {
    return Json{{"name", "Window"},
                {"components", Json::array({{{"type", "DictionaryHolder"}, {"fields", std::move(fields)}}})},
                {"children", Json::array({{{"name", "First"}}, {{"name", "Second"}}})}};
}

// The stored keys "a", "b", "a" show that loading a template follows the same repeated-key rule as
// a rebuild by hand.
TEST_F(SerializableDictionaryObjectsTest, ATemplateLoadsValuesAndReferencesAndACopyPointsIntoItself) {
    engine::Templates::Register("Prefabs/Window", HolderTemplate(Json::parse(R"({
        "Scores": {"m_keys": ["a", "b", "a"], "m_values": [1, 2, 3]},
        "Tooltips": {"m_keys": ["first", "second", "none"],
                     "m_values": [{"ref": "First"}, {"ref": "Second"}, null]}
    })")));
    Ref<SceneObject> prototype = engine::Templates::Load("Prefabs/Window");
    ASSERT_TRUE(prototype);
    auto* holder = prototype->GetComponent<DictionaryHolder>();

    EXPECT_EQ(holder->Scores.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(holder->Scores.Get("a"), 3);
    EXPECT_FALSE(holder->Scores.StoredKeys());
    ASSERT_EQ(holder->Tooltips.Count(), 3u);
    EXPECT_EQ(holder->Tooltips.Get("first").Get(), prototype->Find("First"));
    EXPECT_EQ(holder->Tooltips.Get("second").Get(), prototype->Find("Second"));
    // A null value is allowed: the entry exists and counts among the three, but its reference is
    // unset. A null key is treated differently, as a later test shows.
    EXPECT_FALSE(holder->Tooltips.Get("none"));
    // Absent in the data: untouched.
    EXPECT_EQ(holder->Pairs.Count(), 0u);

    Ref<SceneObject> copy = engine::Instantiate(*prototype);
    ASSERT_TRUE(copy);
    auto* copied = copy->GetComponent<DictionaryHolder>();
    EXPECT_EQ(copied->Scores.Get("b"), 2);
    // References inside the prototype are redirected to the matching children of the copy. Were
    // they carried over unchanged, the copy's tooltips would point at the prototype's objects.
    EXPECT_EQ(copied->Tooltips.Get("first").Get(), copy->Find("First"));
    EXPECT_EQ(copied->Tooltips.Get("second").Get(), copy->Find("Second"));
    EXPECT_EQ(Logs().Count(LogLevel::Warning) + Logs().Count(LogLevel::Error), 0u);
}

TEST_F(SerializableDictionaryObjectsTest, WritingTheFieldsStoresTheEntriesInOrder) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = SceneObject::Create("Child", root.Get());
    auto& holder = root->AddComponent<DictionaryHolder>();
    // Set in an order that is not alphabetical, so that sorted output would fail the test.
    holder.Scores.Set("z", 26);
    holder.Scores.Set("a", 1);
    holder.Tooltips.Set("tip", child);

    // OnBeforeSerialize is not called here; writing the fields has to fill the arrays itself. In
    // Path mode the child is written by its path below the root, "Child", without the root's own
    // name.
    Json written = engine::JsonFieldWriter(*root, engine::ReferenceMode::Path).Write(holder);
    EXPECT_EQ(written["Scores"], Json::parse(R"({"m_keys": ["z", "a"], "m_values": [26, 1]})"));
    EXPECT_EQ(written["Tooltips"]["m_keys"], Json::parse(R"(["tip"])"));
    EXPECT_EQ(written["Tooltips"]["m_values"][0]["ref"], "Child");
    EXPECT_EQ(written["Pairs"], Json::parse(R"({"m_keys": [], "m_values": []})"));
}

// A number or a null in place of an array loads no entries, and the load itself still succeeds.
// The warning names the field and the array, so the bad data can be found.
TEST_F(SerializableDictionaryObjectsTest, MalformedStoredArraysAreReportedAndLoadNothing) {
    engine::Templates::Register("Prefabs/Window", HolderTemplate(Json::parse(R"({
        "Scores": {"m_keys": ["a", "b"], "m_values": 5},
        "Tooltips": {"m_keys": ["first"], "m_values": null}
    })")));
    Ref<SceneObject> prototype = engine::Templates::Load("Prefabs/Window");
    ASSERT_TRUE(prototype);
    auto* holder = prototype->GetComponent<DictionaryHolder>();
    EXPECT_EQ(holder->Scores.Count(), 0u);
    EXPECT_EQ(holder->Tooltips.Count(), 0u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Scores.m_values"));
}

// The pairs are taken in turn: First to Second is added, the null key at index 1 is refused, and
// index 2 is not reached. This leaves one entry, while both arrays are kept in full, so the three
// stored keys are not lost.
TEST_F(SerializableDictionaryObjectsTest, AnUnsetStoredObjectKeyStopsTheRebuildThereAndKeepsTheArrays) {
    engine::Templates::Register("Prefabs/Window", HolderTemplate(Json::parse(R"({
        "Pairs": {"m_keys": [{"ref": "First"}, null, {"ref": "Second"}],
                  "m_values": [{"ref": "Second"}, {"ref": "First"}, {"ref": "First"}]}
    })")));
    Ref<SceneObject> prototype = engine::Templates::Load("Prefabs/Window");
    ASSERT_TRUE(prototype);
    auto& pairs = prototype->GetComponent<DictionaryHolder>()->Pairs;

    ASSERT_EQ(pairs.Count(), 1u);
    EXPECT_EQ(pairs.Get(Ref<SceneObject>(prototype->Find("First"))).Get(), prototype->Find("Second"));
    ASSERT_TRUE(pairs.StoredKeys());
    EXPECT_EQ(pairs.StoredKeys()->size(), 3u);
    // The refusal is reported once and does not escape from Templates::Load.
    EXPECT_EQ(Logs().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "GameObjectPairDictionary"));
}

}  // namespace
