/*
 * Checks that an observable list raises its notices after each change, in a fixed order, and
 * raises none when an index is out of range. Record turns each notice into a line of text, so a
 * whole sequence can be compared with one expected log. Both tests build the list a, b, c, attach
 * the log, run an operation from a table, then compare log and contents.
 */
#include "Source/Core/Observables/ObservableList.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {
namespace {

using Names = ObservableList<std::string>;
using Log = std::vector<std::string>;

std::vector<std::string> Items(const Names& list) {
    return std::vector<std::string>(list.begin(), list.end());
}

std::string Index(const std::optional<size_t>& index) {
    return index ? std::to_string(*index) : "-";
}

// Every notice as text; a collection notice also shows the count the listener sees.
void Record(Names& list, Log& log) {
    // Both handlers hold log by reference, so it has to stay alive while the list can still raise
    // notices.
    list.PropertyChanged.Add([&log](Names*, std::string_view name) { log.emplace_back(name); });
    list.CollectionChanged.Add([&log](Names* sender, const Names::Change& change) {
        // Indexed by the numeric value of Kind, so the labels must keep the order of that
        // enumeration.
        static const char* const kinds[] = {"Add", "Remove", "Replace", "Move", "Reset"};
        log.push_back(fmt::format("{} old[{}]@{} new[{}]@{} n={}", kinds[static_cast<int>(change.Kind)],
                                  fmt::join(change.OldItems, ","), Index(change.OldIndex),
                                  fmt::join(change.NewItems, ","), Index(change.NewIndex), sender->Count()));
    });
}

class ObservableListTest : public zktest::StaticsTest {};

TEST_F(ObservableListTest, EveryChangeIsNotifiedAfterItIsMade) {
    struct Case {
        const char* Name;
        std::function<void(Names&)> Operation;
        Log Expected;
        Log Items;
    };
    // In "remove at", index 1 of a, b, c gives "Remove old[b]@1 new[]@- n=2"; the 2 is read inside
    // the handler, which proves b had already gone. Set and Move expect no "Count" because the
    // size stays at 3.
    const Case cases[] = {
        {"add",
         [](Names& l) { l.Add("d"); },
         {"Count", "Item[]", "Add old[]@- new[d]@3 n=4"},
         {"a", "b", "c", "d"}},
        {"insert",
         [](Names& l) { l.Insert(0, "z"); },
         {"Count", "Item[]", "Add old[]@- new[z]@0 n=4"},
         {"z", "a", "b", "c"}},
        {"remove at",
         [](Names& l) { l.RemoveAt(1); },
         {"Count", "Item[]", "Remove old[b]@1 new[]@- n=2"},
         {"a", "c"}},
        {"remove item",
         [](Names& l) { EXPECT_TRUE(l.Remove("c")); },
         {"Count", "Item[]", "Remove old[c]@2 new[]@- n=2"},
         {"a", "b"}},
        {"remove absent item", [](Names& l) { EXPECT_FALSE(l.Remove("q")); }, {}, {"a", "b", "c"}},
        {"set",
         [](Names& l) { l.Set(1, "x"); },
         {"Item[]", "Replace old[b]@1 new[x]@1 n=3"},
         {"a", "x", "c"}},
        {"move", [](Names& l) { l.Move(0, 2); }, {"Item[]", "Move old[a]@0 new[a]@2 n=3"}, {"b", "c", "a"}},
        {"clear", [](Names& l) { l.Clear(); }, {"Count", "Item[]", "Reset old[]@- new[]@- n=0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Names list;
        list.Add("a");
        list.Add("b");
        list.Add("c");
        Log log;
        // Attached after the three Adds, so the log holds the notices of the tested operation
        // alone.
        Record(list, log);

        c.Operation(list);

        EXPECT_EQ(log, c.Expected);
        EXPECT_EQ(Items(list), c.Items);
    }
}

TEST_F(ObservableListTest, IndicesOutOfRangeFailWithoutChangeOrNotice) {
    // With three items the last index is 2, so 3 is the first bad one. Insert is tried with 4
    // because 3 is the position just past the end.
    const std::function<void(Names&)> operations[] = {
        [](Names& l) { l.At(3); },       [](Names& l) { l.Insert(4, "z"); }, [](Names& l) { l.RemoveAt(3); },
        [](Names& l) { l.Set(3, "z"); }, [](Names& l) { l.Move(3, 0); },     [](Names& l) { l.Move(0, 3); },
    };
    for (size_t i = 0; i < std::size(operations); ++i) {
        SCOPED_TRACE(i);
        Names list;
        list.Add("a");
        list.Add("b");
        list.Add("c");
        Log log;
        Record(list, log);

        EXPECT_THROW(operations[i](list), std::out_of_range);

        EXPECT_TRUE(log.empty());
        EXPECT_EQ(Items(list), (Log{"a", "b", "c"}));
    }
}

}  // namespace
}  // namespace game
