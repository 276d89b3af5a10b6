/*
 * Checks ObservableDictionary, a keyed list of observable pairs, mainly through the order of the
 * notices it raises. Recorder writes key, list and pair events into one log, so a test compares
 * whole sequences and not just final values. Where a wallet is filled before the recorder is
 * attached, the setup stays out of the log. Adding a key or removing one changes the list first
 * and raises KeyModified afterwards, while clearing and removing by entry raise list notices only.
 */
#include "Source/Core/Observables/ObservableDictionary.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace game {
namespace {

enum class Coin : int32_t { Soft, Hard, Gem, Star };

std::string Name(Coin coin) {
    switch (coin) {
        case Coin::Soft:
            return "Soft";
        case Coin::Hard:
            return "Hard";
        case Coin::Gem:
            return "Gem";
        case Coin::Star:
            return "Star";
    }
    return "?";
}

// GoogleTest finds this by argument-dependent lookup and uses it to print coin names in failure
// messages.
void PrintTo(Coin coin, std::ostream* os) {
    *os << Name(coin);
}

using Wallet = ObservableDictionary<Coin, long>;
using Flags = ObservableDictionary<Coin, bool>;

// The list's own Add and Insert, which do not check keys, stay out of the dictionary's surface.
template <class D>
concept HasListInsert = requires(D d) {
    // True when a type offers Insert with an index and a shared pair. The assertions below need it
    // to be false for Wallet, and also rule out an implicit conversion to the list, so that code
    // has to go through ThisAsCollection to bypass the key check.
    d.Insert(size_t{0}, std::shared_ptr<typename D::Pair>{});
};
static_assert(!HasListInsert<Wallet>);
static_assert(!std::is_convertible_v<Wallet*, Wallet::Collection*>);

// Writes every KeyModified, list notice and pair write that it hears to one log, in order. A KeyModified
// line ends in " gone" when the key is no longer in the dictionary at that moment.
template <class V>
class Recorder {
public:
    using Dictionary = ObservableDictionary<Coin, V>;
    using Pair = typename Dictionary::Pair;
    using Collection = typename Dictionary::Collection;

    std::vector<std::string> Log;

    typename Dictionary::Listener KeyListener() {
        return Dictionary::Listener::template Bind<&Recorder::OnKeyModified>(this);
    }

    void Attach(Dictionary& dictionary) {
        // Kept so that OnKeyModified can look the key up. A recorder that is only subscribed
        // through KeyListener has no dictionary here and never writes " gone".
        _dictionary = &dictionary;
        dictionary.KeyModified.Add(KeyListener());
        dictionary.ThisAsCollection().CollectionChanged.Add(
            Collection::CollectionListener::template Bind<&Recorder::OnCollectionChanged>(this));
    }

    void Watch(Pair& pair) {
        pair.PropertyChanged.Add(Pair::PropertyListener::template Bind<&Recorder::OnPairChanged>(this));
    }

    void OnKeyModified(const Coin& key, const V& value) {
        std::string line = fmt::format("Key {}={}", Name(key), value);
        // Asked during the notification, so the log shows whether the list had already changed
        // when the listener was called.
        if (_dictionary && !_dictionary->ContainsKey(key)) {
            line += " gone";
        }
        Log.push_back(std::move(line));
    }

private:
    static std::string Text(const std::shared_ptr<Pair>& pair) {
        return fmt::format("{}={}", Name(pair->Key()), pair->Value());
    }

    void OnCollectionChanged(Collection*, const typename Collection::Change& change) {
        switch (change.Kind) {
            case CollectionChangeKind::Add:
                Log.push_back(
                    fmt::format("Add {} @{}", Text(change.NewItems.at(0)), change.NewIndex.value()));
                break;
            case CollectionChangeKind::Remove:
                Log.push_back(
                    fmt::format("Remove {} @{}", Text(change.OldItems.at(0)), change.OldIndex.value()));
                break;
            case CollectionChangeKind::Reset:
                Log.push_back("Reset");
                break;
            default:
                Log.push_back("unexpected change");
                break;
        }
    }

    void OnPairChanged(Pair* sender, std::string_view property) {
        Log.push_back(fmt::format("Pair {}.{}", Name(sender->Key()), property));
    }

    const Dictionary* _dictionary = nullptr;
};

using Log = std::vector<std::string>;

template <class F>
std::string InvalidArgumentText(F&& operation) {
    try {
        operation();
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument is turned into its text; an exception of another kind leaves
        // the function and fails the test.
        return error.what();
    }
    return "no std::invalid_argument";
}

// Two calls make two separate actions of one target and one lambda expression.
Wallet::Listener Counter(int* count) {
    // The pointer serves as the target, so listeners for one counter are equal and those for
    // different counters are not, though the lambda is the same.
    return Wallet::Listener(count, [count](const Coin&, const long&) { ++*count; });
}

class ObservableDictionaryTest : public zktest::StaticsTest {};

TEST_F(ObservableDictionaryTest, AddAppendsThePairThenRaisesKeyModified) {
    Wallet wallet;
    Recorder<long> recorder;
    recorder.Attach(wallet);

    wallet.Add(Coin::Hard, 5);
    wallet.Add({Coin::Soft, 7});

    EXPECT_EQ(recorder.Log, (Log{"Add Hard=5 @0", "Key Hard=5", "Add Soft=7 @1", "Key Soft=7"}));
    EXPECT_EQ(wallet.Count(), 2u);
    EXPECT_EQ(wallet.Get(Coin::Soft), 7);
}

TEST_F(ObservableDictionaryTest, AddOfAPresentKeyFailsAndChangesNothing) {
    Wallet wallet;
    wallet.Add(Coin::Hard, 5);
    Recorder<long> recorder;
    recorder.Attach(wallet);

    // Both forms of Add must refuse before touching the list: the count, the old value 5 and the
    // empty log are checked after the two failures.
    EXPECT_EQ(InvalidArgumentText([&] { wallet.Add(Coin::Hard, 6); }),
              "The dictionary already contains the key");
    EXPECT_EQ(InvalidArgumentText([&] {
                  wallet.Add({Coin::Hard, 6});
              }),
              "The dictionary already contains the key");

    EXPECT_EQ(wallet.Count(), 1u);
    EXPECT_EQ(wallet.Get(Coin::Hard), 5);
    EXPECT_TRUE(recorder.Log.empty());
}

TEST_F(ObservableDictionaryTest, IndexerWriteRaisesOnEveryWriteAndAddsAnAbsentKey) {
    struct Case {
        const char* Name;
        bool Present;
        long Written;
        Log Expected;
    };
    // A write of the value already held still raises both notices. With the key present the pair
    // reports first and the dictionary second; with it absent, the write acts as an Add behind
    // Soft, hence index 1.
    const Case cases[] = {
        {"equal value", true, 3, {"Pair Gem.Value", "Key Gem=3"}},
        {"other value", true, 9, {"Pair Gem.Value", "Key Gem=9"}},
        {"absent key", false, 4, {"Add Gem=4 @1", "Key Gem=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Wallet wallet;
        wallet.Add(Coin::Soft, 1);
        if (c.Present) {
            wallet.Add(Coin::Gem, 3);
        }
        Recorder<long> recorder;
        recorder.Attach(wallet);
        if (c.Present) {
            recorder.Watch(*wallet.GetKvpByTheKey(Coin::Gem));
        }

        wallet.Set(Coin::Gem, c.Written);

        EXPECT_EQ(recorder.Log, c.Expected);
        EXPECT_EQ(wallet.Get(Coin::Gem), c.Written);
        EXPECT_EQ(wallet.Count(), 2u);
    }
}

TEST_F(ObservableDictionaryTest, AbsentKeyReadsFailOrYieldTheDefault) {
    Wallet wallet;
    wallet.Add(Coin::Soft, 4);
    long amount = 42;
    // A failed lookup also writes the output: the 42 put in beforehand becomes 0. The bool case
    // below starts from true for the same reason.
    EXPECT_FALSE(wallet.TryGetValue(Coin::Star, amount));
    EXPECT_EQ(amount, 0);
    EXPECT_TRUE(wallet.TryGetValue(Coin::Soft, amount));
    EXPECT_EQ(amount, 4);
    EXPECT_EQ(InvalidArgumentText([&] { wallet.Get(Coin::Star); }), "Key not found");
    EXPECT_FALSE(wallet.ContainsKey(Coin::Star));
    EXPECT_EQ(wallet.GetKvpByTheKey(Coin::Star), nullptr);

    Flags flags;
    flags.Add(Coin::Soft, true);
    bool on = true;
    EXPECT_FALSE(flags.TryGetValue(Coin::Hard, on));
    EXPECT_FALSE(on);
    EXPECT_EQ(InvalidArgumentText([&] { flags.Get(Coin::Hard); }), "Key not found");
}

TEST_F(ObservableDictionaryTest, RemoveOfAKeyRaisesTheDefaultAfterThePairIsGone) {
    {
        Wallet wallet;
        wallet.Add(Coin::Soft, 1);
        wallet.Add(Coin::Hard, 5);
        wallet.Add(Coin::Gem, 2);
        Recorder<long> recorder;
        recorder.Attach(wallet);

        EXPECT_FALSE(wallet.Remove(Coin::Star));
        EXPECT_TRUE(recorder.Log.empty());

        EXPECT_TRUE(wallet.Remove(Coin::Hard));
        // The list notice still carries the old value 5, but KeyModified carries the default of
        // the value type, and by then the lookup fails, which adds " gone". Listeners cannot learn
        // the old value from KeyModified.
        EXPECT_EQ(recorder.Log, (Log{"Remove Hard=5 @1", "Key Hard=0 gone"}));
        EXPECT_EQ(wallet.Keys(), (std::vector<Coin>{Coin::Soft, Coin::Gem}));
    }
    {
        Flags flags;
        flags.Add(Coin::Hard, true);
        Recorder<bool> recorder;
        recorder.Attach(flags);

        EXPECT_TRUE(flags.Remove(Coin::Hard));
        EXPECT_EQ(recorder.Log, (Log{"Remove Hard=true @0", "Key Hard=false gone"}));
    }
}

// Only the list itself can hold two pairs of one key; removal by key takes them all, and each KeyModified
// goes to the listeners of its own moment.
TEST_F(ObservableDictionaryTest, RemoveOfAKeyTakesEveryPairOfIt) {
    Wallet wallet;
    wallet.Add(Coin::Hard, 5);
    wallet.Add(Coin::Soft, 1);
    auto twin = std::make_shared<Wallet::Pair>();
    twin->SetKey(Coin::Hard);
    twin->SetValue(8);
    // Goes through the list, as the dictionary's own Add refuses a second pair with this key.
    wallet.ThisAsCollection().Add(twin);

    Recorder<long> first;
    first.Attach(wallet);
    Recorder<long> late;
    bool added = false;
    // Subscribes late during the first KeyModified. The removal raises one for each pair, so late
    // misses the first and hears the second.
    wallet.KeyModified.Add([&](const Coin&, const long&) {
        if (!added) {
            added = true;
            wallet.KeyModified.Add(late.KeyListener());
        }
    });

    EXPECT_TRUE(wallet.Remove(Coin::Hard));

    // The first KeyModified has no " gone" because the twin still holds the key. The twin began at
    // index 2 and has moved to 1 by the time it is removed.
    EXPECT_EQ(first.Log, (Log{"Remove Hard=5 @0", "Key Hard=0", "Remove Hard=8 @1", "Key Hard=0 gone"}));
    EXPECT_EQ(late.Log, (Log{"Key Hard=0"}));
    EXPECT_EQ(wallet.Keys(), (std::vector<Coin>{Coin::Soft}));
}

TEST_F(ObservableDictionaryTest, PairOperationsMatchKeyAndValue) {
    struct Case {
        const char* Name;
        Wallet::KeyValue Entry;
        bool Matches;
        Log Expected;
    };
    // The absent key is tried with 0, the default value, so a lookup that yields defaults must not
    // pass for a match. A matching entry is removed with a list notice alone; KeyModified stays
    // silent, unlike in removal by key.
    const Case cases[] = {
        {"absent key", {Coin::Star, 0}, false, {}},
        {"other value", {Coin::Hard, 6}, false, {}},
        {"same value", {Coin::Hard, 5}, true, {"Remove Hard=5 @1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Wallet wallet;
        wallet.Add(Coin::Soft, 0);
        wallet.Add(Coin::Hard, 5);
        Recorder<long> recorder;
        recorder.Attach(wallet);

        EXPECT_EQ(wallet.Contains(c.Entry), c.Matches);
        EXPECT_EQ(wallet.Remove(c.Entry), c.Matches);

        EXPECT_EQ(recorder.Log, c.Expected);
        EXPECT_EQ(wallet.ContainsKey(Coin::Hard), !c.Matches);
        EXPECT_EQ(wallet.Count(), c.Matches ? 1u : 2u);
    }
}

TEST_F(ObservableDictionaryTest, ClearRaisesOneResetAndNoKeyModified) {
    Wallet wallet;
    wallet.Add(Coin::Soft, 1);
    wallet.Add(Coin::Hard, 2);
    wallet.Add(Coin::Gem, 3);
    Recorder<long> recorder;
    recorder.Attach(wallet);
    Log properties;
    wallet.ThisAsCollection().PropertyChanged.Add(
        [&](Wallet::Collection*, std::string_view name) { properties.emplace_back(name); });

    wallet.Clear();

    // One Reset stands for all three pairs, with no notice per key, so a listener of KeyModified
    // alone does not hear of a Clear.
    EXPECT_EQ(recorder.Log, (Log{"Reset"}));
    EXPECT_EQ(properties, (Log{"Count", "Item[]"}));
    EXPECT_EQ(wallet.Count(), 0u);
    EXPECT_FALSE(wallet.ContainsKey(Coin::Soft));
}

TEST_F(ObservableDictionaryTest, SubscribeWithExecuteReplaysToThatListenerOnly) {
    Wallet wallet;
    wallet.Add(Coin::Gem, 3);
    wallet.Add(Coin::Soft, 1);
    wallet.Add(Coin::Hard, 2);
    Recorder<long> other;
    other.Attach(wallet);
    Recorder<long> replayed;
    Recorder<long> quiet;

    wallet.Subscribe(replayed.KeyListener(), true);
    wallet.Subscribe(quiet.KeyListener(), false);
    // An empty listener is ignored even when asked to replay: the count below is 3, from other,
    // replayed and quiet.
    wallet.Subscribe(Wallet::Listener{}, true);

    // The replay follows insertion order, Gem, Soft, Hard, and not the order of the enumerators.
    EXPECT_EQ(replayed.Log, (Log{"Key Gem=3", "Key Soft=1", "Key Hard=2"}));
    EXPECT_TRUE(quiet.Log.empty());
    EXPECT_TRUE(other.Log.empty());
    EXPECT_EQ(wallet.KeyModified.Count(), 3u);

    wallet.Set(Coin::Soft, 9);
    EXPECT_EQ(replayed.Log.back(), "Key Soft=9");
    EXPECT_EQ(quiet.Log, (Log{"Key Soft=9"}));
    EXPECT_EQ(other.Log, (Log{"Key Soft=9"}));
}

TEST_F(ObservableDictionaryTest, ChangesWhileWalkingSnapshotsAreAllowed) {
    Wallet wallet;
    wallet.Add(Coin::Soft, 1);
    wallet.Add(Coin::Hard, 2);
    wallet.Add(Coin::Gem, 3);

    std::vector<std::pair<Coin, long>> walked;
    // GetEnumerator returns a snapshot, so the removals and writes in the body do not affect the
    // walk. Star takes 1, then 2, then 3, and is alone at the end with 3; it is never visited
    // itself.
    for (auto& [key, value] : wallet.GetEnumerator()) {
        walked.emplace_back(key, value);
        wallet.Remove(key);
        wallet.Set(Coin::Star, value);
    }
    EXPECT_EQ(walked, (std::vector<std::pair<Coin, long>>{{Coin::Soft, 1}, {Coin::Hard, 2}, {Coin::Gem, 3}}));
    EXPECT_EQ(wallet.GetEnumerator(), (std::vector<std::pair<Coin, long>>{{Coin::Star, 3}}));

    std::vector<Coin> keys;
    for (Coin key : wallet.Keys()) {
        keys.push_back(key);
        wallet.Remove(key);
        // A second pass would throw here, as Soft would be present already; the snapshot holds
        // just Star, so there is one pass.
        wallet.Add(Coin::Soft, 10);
    }
    EXPECT_EQ(keys, (std::vector<Coin>{Coin::Star}));

    std::vector<long> values;
    // The snapshot is the single value 10. Inside the loop Soft becomes 11 and Hard is added with
    // 0, and neither is walked.
    for (long value : wallet.Values()) {
        values.push_back(value);
        wallet.Set(Coin::Soft, value + 1);
        wallet.Add(Coin::Hard, 0);
    }
    EXPECT_EQ(values, (std::vector<long>{10}));
    EXPECT_EQ(wallet.Values(), (std::vector<long>{11, 0}));
}

TEST_F(ObservableDictionaryTest, ANewlyMadeListenerOfTheSameTargetAndHandlerRemovesTheEarlierOne) {
    Wallet wallet;
    wallet.Add(Coin::Soft, 0);
    Recorder<long> recorder;
    int mine = 0;
    int theirs = 0;

    wallet.Subscribe(recorder.KeyListener());
    // The same listener is now registered twice, so one write logs two lines. Each removal with a
    // newly made equal listener takes one registration: the next write brings the log to 3, and
    // the last leaves it there.
    wallet.KeyModified.Add(recorder.KeyListener());
    wallet.Subscribe(Counter(&mine));
    wallet.Subscribe(Counter(&theirs));
    wallet.Set(Coin::Soft, 1);
    EXPECT_EQ(recorder.Log.size(), 2u);

    wallet.UnSubscribe(recorder.KeyListener());
    wallet.UnSubscribe(Counter(&mine));
    wallet.Set(Coin::Soft, 2);
    EXPECT_EQ(recorder.Log.size(), 3u);

    wallet.KeyModified.Remove(recorder.KeyListener());
    wallet.Set(Coin::Soft, 3);
    EXPECT_EQ(recorder.Log.size(), 3u);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(theirs, 3);
}

TEST_F(ObservableDictionaryTest, ListenersChangedDuringANotificationCountFromTheNextOne) {
    Wallet wallet;
    wallet.Add(Coin::Hard, 0);
    Recorder<long> joining;
    Recorder<long> leaving;
    bool changed = false;
    wallet.KeyModified.Add([&](const Coin&, const long&) {
        if (!changed) {
            // The change happens once, during the write of 1. That round goes on with the
            // listeners it began with, so leaving hears it and joining does not; from the write of
            // 2 it is the other way round.
            changed = true;
            wallet.Subscribe(joining.KeyListener());
            wallet.UnSubscribe(leaving.KeyListener());
        }
    });
    wallet.Subscribe(leaving.KeyListener());

    wallet.Set(Coin::Hard, 1);
    EXPECT_TRUE(joining.Log.empty());
    EXPECT_EQ(leaving.Log, (Log{"Key Hard=1"}));

    wallet.Set(Coin::Hard, 2);
    EXPECT_EQ(joining.Log, (Log{"Key Hard=2"}));
    EXPECT_EQ(leaving.Log, (Log{"Key Hard=1"}));
}

TEST_F(ObservableDictionaryTest, AListenersFailureReachesTheCallerAfterTheChange) {
    struct Case {
        const char* Name;
        std::function<void(Wallet&)> Operation;
        // Tells whether the operation took effect although a listener threw. ForceUpdate stores
        // nothing, so its case just returns true.
        std::function<bool(const Wallet&)> Changed;
    };
    const Case cases[] = {
        {"add", [](Wallet& w) { w.Add(Coin::Gem, 4); },
         [](const Wallet& w) { return w.ContainsKey(Coin::Gem); }},
        {"write", [](Wallet& w) { w.Set(Coin::Hard, 7); },
         [](const Wallet& w) { return w.Get(Coin::Hard) == 7; }},
        {"remove", [](Wallet& w) { w.Remove(Coin::Hard); },
         [](const Wallet& w) { return !w.ContainsKey(Coin::Hard); }},
        {"force", [](Wallet& w) { w.ForceUpdate(Coin::Hard); }, [](const Wallet&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Wallet wallet;
        wallet.Add(Coin::Hard, 5);
        // Without captures the lambda goes in as a function pointer.
        wallet.KeyModified.Add(
            +[](const Coin&, const long&) { throw std::runtime_error("listener failed"); });
        Recorder<long> after;
        // Registered behind the listener that throws, so it is never reached: the exception ends
        // the round and goes straight to the caller.
        wallet.Subscribe(after.KeyListener());

        EXPECT_THROW(c.Operation(wallet), std::runtime_error);

        EXPECT_TRUE(c.Changed(wallet));
        EXPECT_TRUE(after.Log.empty());
    }
}

TEST_F(ObservableDictionaryTest, ForceUpdateRaisesTheCurrentValueOfAPresentKey) {
    Wallet wallet;
    wallet.Add(Coin::Hard, 5);
    Recorder<long> recorder;
    recorder.Attach(wallet);

    EXPECT_FALSE(wallet.ForceUpdate(Coin::Star));
    EXPECT_TRUE(recorder.Log.empty());
    EXPECT_TRUE(wallet.ForceUpdate(Coin::Hard));
    EXPECT_EQ(recorder.Log, (Log{"Key Hard=5"}));
}

TEST_F(ObservableDictionaryTest, EntriesKeepFirstInsertionOrder) {
    Wallet wallet;
    wallet.Add(Coin::Gem, 1);
    wallet.Add(Coin::Soft, 2);
    wallet.Add(Coin::Hard, 3);
    wallet.Set(Coin::Soft, 20);
    EXPECT_EQ(wallet.Keys(), (std::vector<Coin>{Coin::Gem, Coin::Soft, Coin::Hard}));

    wallet.Remove(Coin::Soft);
    // Writing to a present key keeps its place, as with the 20 for Soft above. After a removal the
    // same write adds the key anew, so it goes to the end, behind Hard.
    wallet.Set(Coin::Soft, 4);
    EXPECT_EQ(wallet.Keys(), (std::vector<Coin>{Coin::Gem, Coin::Hard, Coin::Soft}));
    EXPECT_EQ(wallet.Values(), (std::vector<long>{1, 3, 4}));
    EXPECT_EQ(wallet.At(2)->Key(), Coin::Soft);
    EXPECT_THROW(wallet.At(3), std::out_of_range);
}

TEST_F(ObservableDictionaryTest, FetchedPairsAreTheDictionarysOwn) {
    Wallet wallet;
    wallet.Add(Coin::Soft, 0);
    wallet.Add(Coin::Hard, 5);
    std::shared_ptr<Wallet::Pair> pair = wallet.GetKvpByTheKey(Coin::Hard);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair, wallet.At(1));
    Recorder<long> recorder;
    recorder.Attach(wallet);

    wallet.Set(Coin::Hard, 8);
    // Set writes into the pair that is already stored, so a pair fetched earlier sees the new
    // value 8.
    EXPECT_EQ(pair->Value(), 8);

    // A write on the pair itself is no dictionary operation: no KeyModified.
    pair->SetValue(3);
    // The pair is shared with the dictionary, so Get sees the 3 although no listener of
    // KeyModified was called.
    EXPECT_EQ(wallet.Get(Coin::Hard), 3);
    EXPECT_EQ(recorder.Log, (Log{"Key Hard=8"}));
}

TEST_F(ObservableDictionaryTest, CopyToIsNotImplementedAndTheDictionaryIsWritable) {
    Wallet wallet;
    wallet.Add(Coin::Soft, 1);
    std::vector<Wallet::KeyValue> target(2);
    EXPECT_THROW(wallet.CopyTo(target, 0), std::logic_error);
    EXPECT_FALSE(wallet.IsReadOnly());
}

TEST_F(ObservableDictionaryTest, PairRaisesOnEveryWriteWithItselfAsSender) {
    Wallet::Pair pair;
    std::vector<std::pair<const Wallet::Pair*, std::string>> heard;
    pair.PropertyChanged.Add(
        [&](Wallet::Pair* sender, std::string_view name) { heard.emplace_back(sender, std::string(name)); });

    pair.SetKey(Coin::Hard);
    // An equal write is no exception: it raises Key again, so two Key entries are expected below.
    pair.SetKey(Coin::Hard);
    pair.SetValue(0);

    using Heard = std::vector<std::pair<const Wallet::Pair*, std::string>>;
    EXPECT_EQ(heard, (Heard{{&pair, "Key"}, {&pair, "Key"}, {&pair, "Value"}}));
    EXPECT_EQ(pair.Key(), Coin::Hard);
}

}  // namespace
}  // namespace game
