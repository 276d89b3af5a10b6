/*
 * Checks how the currency, token and resource wallets carry a change of balance to the views, the
 * saved record, analytics, the two event buses and their callbacks. The fixture boots the real
 * services, swaps in a recorder for the analytics events and subscribes to the buses and
 * callbacks, so that a test makes a change and then compares ordered lists of text lines with what
 * it expects. Arrivals from the buses and callbacks share one list, which makes their relative
 * order part of the check. Steps that prepare a balance announce themselves too, so a test clears
 * that list before the change it is about.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Source/Analytics/AnalyticsEvents.h"
#include "Source/Analytics/AnalyticsService.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/CurrencySystem.h"
#include "Source/Game/Logic/EventCurrencyChanged.h"
#include "Source/Game/Logic/EventResourceChanged.h"
#include "Source/Game/Logic/EventTokenChanged.h"
#include "Source/Game/Logic/ResourceSystem.h"
#include "Source/Game/Logic/TokenSystem.h"
#include "Source/Game/ViewVars.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/EventProgressLoaded.h"
#include "Source/Storage/ProgressService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

using game::CurrencyType;
using game::OperationSourceType;
using game::ResourceType;
using game::TokenType;

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// Writes down every analytics call of the wallets.
class RecordingAnalytics : public game::AnalyticsEvents {
public:
    // The base gets a null pointer, so the four overrides below must not call up to it; they end
    // in Record and touch nothing but Calls.
    RecordingAnalytics() : AnalyticsEvents(nullptr) {}
    // One line per call in the order of arrival, such as "CurrencyOutcome Soft 50 Shop": method,
    // member, amount, source.
    std::vector<std::string> Calls;

    void CurrencyIncome(CurrencyType type, int64_t amount, OperationSourceType source) override {
        Record("CurrencyIncome", game::EnumToName(type), amount, source);
    }
    void CurrencyOutcome(CurrencyType type, int64_t amount, OperationSourceType source) override {
        Record("CurrencyOutcome", game::EnumToName(type), amount, source);
    }
    void CustomCurrencyIncome(TokenType type, int32_t modifier, OperationSourceType source) override {
        Record("CustomCurrencyIncome", game::EnumToName(type), modifier, source);
    }
    void CustomCurrencyOutcome(TokenType type, int32_t modifier, OperationSourceType source) override {
        Record("CustomCurrencyOutcome", game::EnumToName(type), modifier, source);
    }

private:
    // Takes the amount in 64 bits so that the currency calls, which are wider than the 32-bit
    // token calls, are written without being cut.
    void Record(const char* what, const std::string& type, int64_t amount, OperationSourceType source) {
        Calls.push_back(fmt::format("{} {} {} {}", what, type, amount, game::EnumToName(source)));
    }
};

// The wallets started by the locator with the progress and analytics services, as the game starts them.
class WalletsTest : public zktest::EngineTest {
protected:
    // Analytics and Seen have initialisers in the class, so both exist before this body runs and
    // the handlers below can write to them. The services have to be booted first, because the rest
    // of the body looks them up in the locator.
    WalletsTest() {
        zktest::BootServices(App(), {ZK_SERVICE(game::ProgressService), ZK_SERVICE(game::AnalyticsService),
                                     ZK_SERVICE(game::CurrencySystem), ZK_SERVICE(game::TokenSystem),
                                     ZK_SERVICE(game::ResourceSystem)});
        // The service and the test share this one recorder, so what the wallets report can be read
        // through Analytics afterwards.
        game::ServiceLocator::Get<game::AnalyticsService>()->Events = Analytics;

        // Service bus lines hold the new value and then the previous one: a change from 30 to -20
        // is written as "service Currency Soft -20 30".
        game::ServiceEventBus::Bus().Subscribe([this](const game::EventCurrencyChanged& e) {
            Seen.push_back(
                fmt::format("service Currency {} {} {}", game::EnumToName(e.Type), e.Value, e.PreviousValue));
        });
        game::ServiceEventBus::Bus().Subscribe([this](const game::EventTokenChanged& e) {
            Seen.push_back(
                fmt::format("service Token {} {} {}", game::EnumToName(e.Type), e.Value, e.PreviousValue));
        });
        game::ServiceEventBus::Bus().Subscribe([this](const game::EventResourceChanged& e) {
            Seen.push_back(
                fmt::format("service Resource {} {} {}", game::EnumToName(e.Type), e.Value, e.PreviousValue));
        });
        // The view handlers for currencies and tokens write just a name. No test expects these
        // lines, so one that turns up breaks an exact comparison of Seen.
        game::ViewEventBus::Subscribe(
            [this](const game::EventCurrencyChanged&) { Seen.push_back("view Currency"); });
        game::ViewEventBus::Subscribe(
            [this](const game::EventTokenChanged&) { Seen.push_back("view Token"); });
        // Resources are the wallet whose view event is expected, so its values are written too,
        // along with the difference the event works out, 8 - 5 = 3 for instance.
        game::ViewEventBus::Subscribe([this](const game::EventResourceChanged& e) {
            Seen.push_back(fmt::format("view Resource {} {} {} delta {}", game::EnumToName(e.Type), e.Value,
                                       e.PreviousValue, e.Delta()));
        });
        // The callbacks carry the change, not the balance: taking 50 from 30 gives
        // "CurrencyValueChanged Soft -50".
        Currencies().CurrencyValueChanged.Add([this](CurrencyType type, int64_t modifier) {
            Seen.push_back(fmt::format("CurrencyValueChanged {} {}", game::EnumToName(type), modifier));
        });
        Tokens().TokenValueChanged.Add([this](TokenType type, int32_t modifier) {
            Seen.push_back(fmt::format("TokenValueChanged {} {}", game::EnumToName(type), modifier));
        });
        Resources().ResourceValueChanged.Add([this](ResourceType type, int32_t modifier) {
            Seen.push_back(fmt::format("ResourceValueChanged {} {}", game::EnumToName(type), modifier));
        });
    }

    // These accessors ask the locator on each call and dereference the result unchecked, so they
    // can be used only once the constructor has booted the services.
    static game::CurrencySystem& Currencies() { return *game::ServiceLocator::Get<game::CurrencySystem>(); }
    static game::TokenSystem& Tokens() { return *game::ServiceLocator::Get<game::TokenSystem>(); }
    static game::ResourceSystem& Resources() { return *game::ServiceLocator::Get<game::ResourceSystem>(); }
    // Asks for the record each time instead of keeping a reference, since a test may hand the
    // service another record with SetProgressData.
    static game::ProgressData& Progress() {
        return *game::ServiceLocator::Get<game::ProgressService>()->ProgressData();
    }

    // Publishes the loaded event and nothing more. A test that later expects wallet changes in the
    // same record must also give it to ProgressService, as the currency tests below do.
    static void AnnounceProgress(std::shared_ptr<game::ProgressData> progress) {
        game::EventProgressLoaded loaded;
        loaded.Progress = std::move(progress);
        game::ServiceEventBus().Publish(loaded);
    }

    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    // Lines from both buses and the three callbacks in the order they arrive.
    std::vector<std::string> Seen;
};

TEST_F(WalletsTest, EveryMemberStartsAtZeroInTheViewsWithTheNegativeTokenLast) {
    EXPECT_EQ(game::Get::ViewVars().Currencies.Keys(),
              (std::vector<CurrencyType>{CurrencyType::Soft, CurrencyType::Hard}));
    EXPECT_EQ(game::Get::LevelViewVars().Resources.Keys(),
              (std::vector<ResourceType>{ResourceType::None, ResourceType::Water, ResourceType::Wood,
                                         ResourceType::Iron}));
    // Just the count and the two ends are pinned; the order of the five tokens in between is left
    // open.
    const std::vector<TokenType> tokens = game::Get::ViewVars().Tokens.Keys();
    ASSERT_EQ(tokens.size(), 7u);
    EXPECT_EQ(tokens.front(), TokenType::GearShard);
    EXPECT_EQ(tokens.back(), TokenType::Unknown);
    for (int64_t value : game::Get::ViewVars().Tokens.Values()) {
        EXPECT_EQ(value, 0);
    }
}

TEST_F(WalletsTest, ATrackedCurrencyChangeGoesToAnalyticsTheServiceBusTheCallbackAndTheRecord) {
    // Gives the wallet 30 to start from. The set is itself announced on the service bus, hence the
    // clear before the change under test; the recorder needs none, as an untracked set reports
    // nothing.
    Currencies().SetCurrencyUntracked(CurrencyType::Soft, 30);
    Seen.clear();
    // 30 - 50 = -20. Analytics gets the size of the change, 50, and the sign is told by the method
    // name, while the callback gets the signed -50.
    Currencies().ModifyCurrency(CurrencyType::Soft, -50, OperationSourceType::PowerUpPurchase);
    EXPECT_EQ(Analytics->Calls, std::vector<std::string>{"CurrencyOutcome Soft 50 PowerUpPurchase"});
    // The order matters here: the service bus hears of the change before the callback does.
    EXPECT_EQ(Seen,
              (std::vector<std::string>{"service Currency Soft -20 30", "CurrencyValueChanged Soft -50"}));
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), -20) << "a currency may go below 0";
    EXPECT_EQ(game::Get::ViewVars().Currencies.Get(CurrencyType::Soft), -20);
    EXPECT_EQ(Progress().Currencies.At(CurrencyType::Soft), -20);
}

TEST_F(WalletsTest, AnUntrackedCurrencySetTellsOnlyTheServiceBus) {
    // Puts 7 in the record behind the wallet's back. The wallet still holds 0, so the previous
    // value 0 in the event shows that it comes from the wallet and not from the record.
    Progress().Currencies.Set(CurrencyType::Hard, 7);
    Currencies().SetCurrencyUntracked(CurrencyType::Hard, 40);
    EXPECT_EQ(Seen, std::vector<std::string>{"service Currency Hard 40 0"});
    EXPECT_TRUE(Analytics->Calls.empty());
    EXPECT_EQ(game::Get::ViewVars().Currencies.Get(CurrencyType::Hard), 40);
    EXPECT_EQ(Progress().Currencies.At(CurrencyType::Hard), 7) << "the record keeps its value";
}

TEST_F(WalletsTest, AChangeOfZeroIsAnOutcomeOfZeroAndStillAnnounced) {
    // A change counts as income only above 0, so 0 is reported as an outcome. It is not dropped as
    // a change without effect: the event carries 0 and 0 and the callback runs.
    Currencies().ModifyCurrency(CurrencyType::Hard, 0, OperationSourceType::Shop);
    EXPECT_EQ(Analytics->Calls, std::vector<std::string>{"CurrencyOutcome Hard 0 Shop"});
    EXPECT_EQ(Seen, (std::vector<std::string>{"service Currency Hard 0 0", "CurrencyValueChanged Hard 0"}));
}

TEST_F(WalletsTest, ResourcesTellTheViewBusWhenChangedAndTheServiceBusWhenSet) {
    // Setting and changing a resource use different channels: the set reaches the service bus
    // alone, without the callback, and the change below reaches the view bus and the callback but
    // not the service bus.
    Resources().SetResource(ResourceType::Wood, 5);
    EXPECT_EQ(Seen, std::vector<std::string>{"service Resource Wood 5 0"});
    Seen.clear();
    Resources().ModifyResource(ResourceType::Wood, 3);
    EXPECT_EQ(Seen,
              (std::vector<std::string>{"view Resource Wood 8 5 delta 3", "ResourceValueChanged Wood 3"}));
    EXPECT_EQ(game::Get::LevelViewVars().Resources.Get(ResourceType::Wood), 8);
    EXPECT_TRUE(Analytics->Calls.empty()) << "resources are not reported";
}

TEST_F(WalletsTest, TokensTellTheServiceBusAndTheCallbackAndReachTheRecord) {
    Tokens().ModifyToken(TokenType::HeroExp, 12, OperationSourceType::DailyReward);
    EXPECT_EQ(Analytics->Calls, std::vector<std::string>{"CustomCurrencyIncome HeroExp 12 DailyReward"});
    EXPECT_EQ(Seen, (std::vector<std::string>{"service Token HeroExp 12 0", "TokenValueChanged HeroExp 12"}));
    EXPECT_EQ(game::Get::ViewVars().Tokens.Get(TokenType::HeroExp), 12);
    EXPECT_EQ(Progress().Tokens.At(TokenType::HeroExp), 12);
}

TEST_F(WalletsTest, SpendsPayOnlyWhatIsAffordableAndANegativePriceCountsAsZero) {
    // With 10 in the wallet a price of 11 is refused and leaves the balance whole, while a price
    // of exactly 10 is paid and leaves 0.
    Currencies().SetCurrencyUntracked(CurrencyType::Soft, 10);
    EXPECT_FALSE(Currencies().TryWasteCurrency(CurrencyType::Soft, 11, OperationSourceType::Shop));
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), 10);
    EXPECT_TRUE(Currencies().TryWasteCurrency(CurrencyType::Soft, 10, OperationSourceType::Shop));
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), 0);
    // The balance is 0 by now, so a negative price passes even for an empty wallet. The same holds
    // for Iron below, which has not been touched and cannot pay 1.
    EXPECT_TRUE(Currencies().IsEnoughCurrency(CurrencyType::Soft, -5));
    EXPECT_FALSE(Resources().TrySpendResource(ResourceType::Iron, 1));
    EXPECT_TRUE(Resources().IsEnoughResources(ResourceType::Iron, -5));
    EXPECT_FALSE(Tokens().TryWasteToken(TokenType::Dust, 1, OperationSourceType::Shop));
}

// Balances are 32-bit: a change is added in 64 bits and stops at the limits instead of wrapping round.
TEST_F(WalletsTest, ChangesSaturateAtTheThirtyTwoBitLimits) {
    enum class Wallet { Currency, Token, Resource };
    struct Case {
        // Shown by the trace when a row fails, since the rows share one loop.
        const char* name;
        Wallet wallet;
        int32_t start;
        int32_t modifier;
        // Wanted both from the wallet and from the view value.
        int32_t expected;
        // The one analytics line the change must give; an empty text stands for no call, which is
        // the case for resources.
        const char* analytics;
    };
    // The limits differ by wallet: 30 - 50 gives -20 for a currency but 0 for a token or a
    // resource. Max - 5 + 10 would be five past the top and stops at Max, yet analytics still gets
    // the 10 asked for. Turning Min positive gives 2147483648, which fits the 64-bit currency
    // amount, while the 32-bit token amount stops at 2147483647.
    const Case cases[] = {
        {"currency below zero", Wallet::Currency, 30, -50, -20, "CurrencyOutcome Soft 50 Unknown"},
        {"currency past the top", Wallet::Currency, Max - 5, 10, Max, "CurrencyIncome Soft 10 Unknown"},
        {"currency past the bottom", Wallet::Currency, Min + 5, -10, Min, "CurrencyOutcome Soft 10 Unknown"},
        {"currency by the smallest", Wallet::Currency, 0, Min, Min,
         "CurrencyOutcome Soft 2147483648 Unknown"},
        {"token below zero", Wallet::Token, 30, -50, 0, "CustomCurrencyOutcome Dust 50 Unknown"},
        {"token past the top", Wallet::Token, Max - 5, 10, Max, "CustomCurrencyIncome Dust 10 Unknown"},
        {"token by the smallest", Wallet::Token, 5, Min, 0, "CustomCurrencyOutcome Dust 2147483647 Unknown"},
        {"resource below zero", Wallet::Resource, 30, -50, 0, ""},
        {"resource past the top", Wallet::Resource, Max - 5, 10, Max, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives as long as the test, so lines of the row before would otherwise be
        // counted again.
        Analytics->Calls.clear();
        int64_t balance = 0;
        int64_t shown = 0;
        // Each branch sets the start value by a call that reports nothing to analytics and then
        // makes the change, so the recorder holds the change alone.
        switch (c.wallet) {
            case Wallet::Currency:
                Currencies().SetCurrencyUntracked(CurrencyType::Soft, c.start);
                Currencies().ModifyCurrency(CurrencyType::Soft, c.modifier, OperationSourceType::Unknown);
                balance = Currencies().GetCurrency(CurrencyType::Soft);
                shown = game::Get::ViewVars().Currencies.Get(CurrencyType::Soft);
                break;
            case Wallet::Token:
                Tokens().SetTokenUntracked(TokenType::Dust, c.start);
                Tokens().ModifyToken(TokenType::Dust, c.modifier, OperationSourceType::Unknown);
                balance = Tokens().GetToken(TokenType::Dust);
                shown = game::Get::ViewVars().Tokens.Get(TokenType::Dust);
                break;
            case Wallet::Resource:
                Resources().SetResource(ResourceType::Water, c.start);
                Resources().ModifyResource(ResourceType::Water, c.modifier);
                balance = Resources().GetResource(ResourceType::Water);
                shown = game::Get::LevelViewVars().Resources.Get(ResourceType::Water);
                break;
        }
        EXPECT_EQ(balance, c.expected);
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(Analytics->Calls, std::string(c.analytics).empty() ? std::vector<std::string>{}
                                                                     : std::vector<std::string>{c.analytics});
    }
}

TEST_F(WalletsTest, ALoadedRecordWithoutACurrencyKeyReadsItAsZeroAndKeepsTheRest) {
    struct Case {
        const char* name;
        // Copied into the record as it stands; a key left out here is absent from the record, not
        // 0.
        game::OrderedDictionary<CurrencyType, int32_t> saved;
        int64_t soft;
        int64_t hard;
        // Names of the currencies that must each be warned about; their number is also the exact
        // number of warnings allowed.
        std::vector<const char*> missing;
    };
    const std::vector<Case> cases = {
        {"both", {{CurrencyType::Soft, 120}, {CurrencyType::Hard, 500}}, 120, 500, {}},
        {"no soft", {{CurrencyType::Hard, 500}}, 0, 500, {"Soft"}},
        {"no hard", {{CurrencyType::Soft, 120}}, 120, 0, {"Hard"}},
        {"neither", {}, 0, 0, {"Soft", "Hard"}},
    };
    // The rows run on the same wallet one after another. "no soft" follows a row that left Soft at
    // 120, so its 0 shows that loading resets a missing currency instead of leaving the earlier
    // balance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        auto record = std::make_shared<game::ProgressData>();
        record->Currencies = c.saved;
        // The service and the event get the same object, so the last check of the loop would
        // notice a write made through either.
        game::ServiceLocator::Get<game::ProgressService>()->SetProgressData(record);
        AnnounceProgress(record);
        EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Soft), c.soft);
        EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Hard), c.hard);
        EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), c.missing.size());
        for (const char* name : c.missing) {
            EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, fmt::format("no {} currency", name)));
        }
        EXPECT_EQ(record->Currencies, c.saved) << "loading adds nothing to the record";
    }
}

TEST_F(WalletsTest, APurchasedBalanceSurvivesARecordThatLacksTheSoftKey) {
    auto record = std::make_shared<game::ProgressData>();
    // Soft is left out on purpose: its absence must not keep Hard from being loaded. If 500 were
    // lost, the change below would store 10 in place of 510.
    record->Currencies.Set(CurrencyType::Hard, 500);
    game::ServiceLocator::Get<game::ProgressService>()->SetProgressData(record);
    AnnounceProgress(record);
    Currencies().ModifyCurrency(CurrencyType::Hard, 10, OperationSourceType::Shop);
    EXPECT_EQ(record->Currencies.At(CurrencyType::Hard), 510);
}

TEST_F(WalletsTest, LoadedTokensFillTheViewWithoutEvents) {
    auto record = std::make_shared<game::ProgressData>();
    record->Tokens.Set(TokenType::HeroExp, 7);
    record->Tokens.Set(TokenType::Dust, 3);
    // The record is handed over in the event alone, so the balances below come from what the event
    // carries.
    AnnounceProgress(record);
    EXPECT_EQ(Tokens().GetToken(TokenType::HeroExp), 7);
    EXPECT_EQ(game::Get::ViewVars().Tokens.Get(TokenType::Dust), 3);
    EXPECT_EQ(game::Get::ViewVars().Tokens.Get(TokenType::Unknown), 0);
    // Looks for token lines instead of asking for an empty list, so announcements of the other
    // wallets during the load do not matter.
    for (const std::string& seen : Seen) {
        EXPECT_EQ(seen.find("Token"), std::string::npos) << seen;
    }
}

TEST_F(WalletsTest, AFailingViewListenerIsLoggedAndTheChangeGoesOn) {
    // Runs while the view value is being changed, which comes before the event, the callback and
    // the record are checked. An exception let through here would leave the wallet and the record
    // apart.
    game::Get::ViewVars().Currencies.KeyModified.Add(
        [](const CurrencyType&, const int64_t&) { throw std::runtime_error("broken widget"); });
    Currencies().ModifyCurrency(CurrencyType::Soft, 5, OperationSourceType::Building);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "broken widget"));
    EXPECT_EQ(Seen, (std::vector<std::string>{"service Currency Soft 5 0", "CurrencyValueChanged Soft 5"}));
    EXPECT_EQ(Progress().Currencies.At(CurrencyType::Soft), 5);
}

TEST_F(WalletsTest, AnUntrackedTokenSetAsksForAProgressSave) {
    // Modifying a token stops at 0, but a set stores the value as given, here -4, and unlike an
    // untracked currency set it also writes the record.
    Tokens().SetTokenUntracked(TokenType::GearShard, -4);
    EXPECT_EQ(Tokens().GetToken(TokenType::GearShard), -4) << "a set is not held at 0";
    EXPECT_EQ(Progress().Tokens.At(TokenType::GearShard), -4);
    EXPECT_EQ(Seen, std::vector<std::string>{"service Token GearShard -4 0"});
    // The extra half second puts the end of the save interval inside the run. The write may still
    // be pending after that, so it is waited for before the file is looked up.
    App().RunFor(game::ProgressService::SaveIntervalSeconds + 0.5);
    game::StorageUtils::WaitForPendingSaves();
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "progress.bin"))
        << "written at the end of the save cycle";
}

}  // namespace
