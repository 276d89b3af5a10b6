/*
 * Checks that the ordered containers behind the save format keep insertion order and still find
 * keys without scanning. One group of tests drives the dictionary and a plain list through the
 * same operations and compares them after each stage. Another counts key comparisons through a key
 * type with a shared counter, which the fixture resets before each test. The last reads the same
 * text with the game's JSON type and with the library's ordered one and expects equal results.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Source/Serialization/OrderedDictionary.h"
#include "Source/Serialization/SaveJson.h"
#include "Source/Serialization/SaveJsonObject.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::OrderedDictionary;

// A key that counts how often it is compared, to show that lookups do not scan.
struct CountedKey {
    // Shared by all keys, since the containers copy and create keys of their own; a counter per
    // key would miss those.
    static inline size_t Comparisons = 0;
    std::string Text;

    operator std::string_view() const { return Text; }
    // Successful comparisons count as well, so even a perfect hash lookup costs at least one.
    friend bool operator==(const CountedKey& a, const CountedKey& b) {
        ++Comparisons;
        return a.Text == b.Text;
    }
};

}  // namespace

// Has to stand outside the unnamed namespace, which is why that is closed and opened again around
// it. It hashes Text alone, as the equality above compares Text alone; equal keys must give equal
// hashes. Hashing does not raise the counter.
template <>
struct std::hash<CountedKey> {
    size_t operator()(const CountedKey& key) const { return std::hash<std::string>{}(key.Text); }
};

namespace {

class OrderedDictionaryTest : public zktest::StaticsTest {
protected:
    void SetUp() override { CountedKey::Comparisons = 0; }
};

using Reference = std::vector<std::pair<int, std::string>>;

// Plain scan that serves as the yardstick. The pointer is good until the list next grows or loses
// an entry, and is null when the key is absent.
std::string* FindIn(Reference& reference, int key) {
    for (auto& [k, v] : reference) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

// Compares in two ways, by walking for the order and by Find for the lookup, as an index gone
// stale would show in the second alone. The count comes first because the walk uses its position
// to index the list. A failed ASSERT leaves this helper, not the calling test.
void ExpectSame(const OrderedDictionary<int, std::string>& dictionary, const Reference& reference) {
    ASSERT_EQ(dictionary.Count(), reference.size());
    size_t i = 0;
    for (const auto& [key, value] : dictionary) {
        EXPECT_EQ(key, reference[i].first) << "at " << i;
        EXPECT_EQ(value, reference[i].second) << "at " << i;
        ++i;
    }
    for (const auto& [key, value] : reference) {
        ASSERT_NE(dictionary.Find(key), nullptr) << key;
        EXPECT_EQ(*dictionary.Find(key), value);
    }
}

// Every operation, on dictionaries below and above the size from which the index is kept, against a plain
// list searched in place.
TEST_F(OrderedDictionaryTest, OperationsKeepOrderAndFindEveryKeyAtAnySize) {
    for (int size : {3, static_cast<int>(OrderedDictionary<int, std::string>::IndexFrom) + 1, 200}) {
        SCOPED_TRACE(size);
        OrderedDictionary<int, std::string> dictionary;
        Reference reference;
        for (int i = 0; i < size; ++i) {
            // Gives 0, 919, 838, 757 and so on, so the order of insertion differs from sorted
            // order. 7919 and 1000 have no common factor, so the keys do not repeat at these
            // sizes.
            const int key = (i * 7919) % 1000;
            dictionary.Set(key, "v" + std::to_string(i));
            if (std::string* value = FindIn(reference, key)) {
                *value = "v" + std::to_string(i);
            } else {
                reference.emplace_back(key, "v" + std::to_string(i));
            }
        }
        ExpectSame(dictionary, reference);

        // Removing shifts the later entries; they are still found.
        for (int k = 0; k < size; k += 3) {
            // The list shrinks while k grows, so the position is wrapped: with 200 entries, k =
            // 150 comes when 150 are left and picks entry 0.
            const int key = reference[static_cast<size_t>(k) % reference.size()].first;
            EXPECT_TRUE(dictionary.Remove(key));
            EXPECT_FALSE(dictionary.Remove(key));
            std::erase_if(reference, [key](const auto& e) { return e.first == key; });
            // An empty list would make the next pass divide by zero in the wrap above.
            if (reference.empty()) {
                break;
            }
        }
        ExpectSame(dictionary, reference);

        // A refused add must leave the old value; the comparison further down would find "other"
        // if it did not.
        EXPECT_FALSE(dictionary.TryAdd(reference.front().first, "other"));
        // 5000 and 6000 lie outside the range of the generated keys, 0 to 999, so both are certain
        // to be new.
        EXPECT_TRUE(dictionary.TryAdd(5000, "added"));
        reference.emplace_back(5000, "added");
        dictionary[6000] = "indexed";
        reference.emplace_back(6000, "indexed");
        // The index operator adds a missing key at the end, as with 6000, and edits a present one
        // where it stands, so 5000 stays last but one.
        dictionary[5000] += "!";
        reference[reference.size() - 2].second += "!";
        ExpectSame(dictionary, reference);

        // Both the copy constructor and the assignment are used, then the source is cleared. The
        // assigned dictionary must still find its keys, which fails if it shares entries or an
        // index with the source.
        const OrderedDictionary<int, std::string> copy = dictionary;
        OrderedDictionary<int, std::string> assigned;
        assigned = copy;
        EXPECT_EQ(assigned, dictionary);
        ExpectSame(assigned, reference);
        dictionary.Clear();
        EXPECT_EQ(dictionary.Find(5000), nullptr);
        ExpectSame(assigned, reference);
    }
}

// Reading n entries must not compare each key with all the keys before it.
TEST_F(OrderedDictionaryTest, AddingAndFindingManyKeysStaysLinear) {
    constexpr size_t Count = 5000;
    OrderedDictionary<CountedKey, int> dictionary;
    for (size_t i = 0; i < Count; ++i) {
        dictionary.Set(CountedKey{"key" + std::to_string(i)}, static_cast<int>(i));
    }
    for (size_t i = 0; i < Count; ++i) {
        ASSERT_NE(dictionary.Find(CountedKey{"key" + std::to_string(i)}), nullptr);
    }
    // The limit is 50,000 for 10,000 operations, five comparisons each on average. Scanning while
    // adding would alone take about 12.5 million.
    EXPECT_LT(CountedKey::Comparisons, 10 * Count);
}

TEST_F(OrderedDictionaryTest, ALargeDocumentObjectIsSearchedWithoutScanning) {
    constexpr size_t Count = 5000;
    game::SaveJsonObject<CountedKey, int> object;
    for (size_t i = 0; i < Count; ++i) {
        object.emplace(CountedKey{"key" + std::to_string(i)}, static_cast<int>(i));
    }
    for (size_t i = 0; i < Count; ++i) {
        // The key is built anew, so it can match by its text alone. The result is dereferenced
        // without a check against the end, which relies on the key having been added above.
        ASSERT_EQ(object.find(CountedKey{"key" + std::to_string(i)})->second, static_cast<int>(i));
    }
    EXPECT_LT(CountedKey::Comparisons, 10 * Count);
}

// A key given twice keeps its first place and its last value, as the library's own ordered object does,
// before and after the index is built, and after members are erased.
TEST_F(OrderedDictionaryTest, ADocumentObjectReadsLikeTheLibrarysOrderedObject) {
    for (int size : {4, 40}) {
        SCOPED_TRACE(size);
        std::string text = "{";
        for (int i = 0; i < size; ++i) {
            // Each name comes twice: for size 4 the text has k0, k1, k0, k1 with 0 to 3, which
            // must read as k0 = 2 and k1 = 3. The closing member takes up the trailing comma.
            text += "\"k" + std::to_string(i % (size / 2)) + "\":" + std::to_string(i) + ",";
        }
        text += "\"last\":true}";
        const auto ours = game::SaveJson::parse(text);
        const auto theirs = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(ours.dump(), theirs.dump());
        for (const auto& [key, value] : theirs.items()) {
            EXPECT_EQ(ours.at(key).dump(), value.dump()) << key;
        }
        EXPECT_TRUE(ours.find("absent") == ours.end());

        auto erased = ours;
        // After k0 is gone the first member is k1, so erasing at the beginning removes k1. The
        // other members each move up two places, and a lookup that kept the old positions would
        // miss them.
        erased.erase("k0");
        erased.erase(erased.begin());
        EXPECT_TRUE(erased.find("k0") == erased.end());
        EXPECT_TRUE(erased.find("k1") == erased.end());
        EXPECT_EQ(erased.at("last"), true);
        ASSERT_EQ(erased.size(), ours.size() - 2);
        for (const auto& [key, value] : erased.items()) {
            EXPECT_EQ(ours.at(key), value) << key;
        }
    }
}

}  // namespace
