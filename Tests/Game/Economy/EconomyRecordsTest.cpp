/*
 * Feeds small JSON texts to the economy records and checks the values that come out, the message
 * when a text is refused, and the text a record writes back. Read fills a fresh record through
 * ReadEconomyText, and ErrorOf wraps Read to turn a refusal into a string that can be compared.
 * The shop item and reward tests go on to check addresses, merging and equality of objects in
 * memory. The last tests bound the nesting depth and the length of messages for very large texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Source/Economy/EconomyJson.h"
#include "Source/Economy/GameEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Economy/ShopEconomy.h"
#include "Source/Game/Logic/Rewards/RewardArray.h"
#include "Source/Shop/IAPItemInfo.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::EconomyFormatError;
using game::EconomyJson;
using ::testing::ElementsAre;

// The record is built by its own constructor first and filled afterwards, which is why members
// missing from the text hold the constructor's values. A format error passes through to the
// caller.
template <class T>
T Read(const std::string& text) {
    T value;
    game::ReadEconomyText(text, value);
    return value;
}

// Only EconomyFormatError is caught; another exception type escapes and fails the test. Success
// has a marker of its own, so it cannot be confused with an empty message.
template <class T>
std::string ErrorOf(const std::string& text) {
    try {
        Read<T>(text);
    } catch (const EconomyFormatError& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(EconomyRecordsTest, MissingMembersKeepTheConstructorsValuesAndUnknownOnesAreIgnored) {
    auto levels = Read<game::LevelsEconomy>(R"({
        "Levels": [{"LevelId": 3, "Waves": [{"WaveId": 1, "EnemySetup": [{"EnemyId": "Orc", "Extra": 1}]}]}],
        "Unknown": {"deep": [1, 2]}})");
    ASSERT_EQ(levels.Levels.size(), 1u);
    const auto& level = levels.Levels[0];
    EXPECT_EQ(level.LevelId, 3);
    EXPECT_EQ(level.LevelType, game::LevelType::Default);
    EXPECT_EQ(level.LevelBg, game::LevelBgType::Basic);
    EXPECT_EQ(level.BaseHp, 0);
    EXPECT_TRUE(level.StartResources.empty());
    const auto& group = level.Waves.at(0).EnemySetup.at(0);
    EXPECT_EQ(group.EnemyId, "Orc");
    EXPECT_EQ(group.EnemyScale, 1.0f);
    EXPECT_EQ(level.Waves[0].WaveType, game::WaveType{});
    EXPECT_TRUE(levels.Enemies.empty());
}

TEST(EconomyRecordsTest, AnEnumerationTakesItsIntegerOrItsName) {
    struct Case {
        const char* json;
        game::LevelType expected;
    };
    // Each json is pasted into the text as it stands, so names carry their own quotes. Names match
    // without regard to case, and a quoted "1" and a whole 1.0 both count as the integer 1, which
    // is Default.
    const Case cases[] = {
        {"2", game::LevelType::BossLevel},
        {R"("BossLevel")", game::LevelType::BossLevel},
        {R"("bosslevel")", game::LevelType::BossLevel},
        {R"("1")", game::LevelType::Default},
        {"1.0", game::LevelType::Default},
        {"9", static_cast<game::LevelType>(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto levels =
            Read<game::LevelsEconomy>(std::string(R"({"Levels": [{"LevelType": )") + c.json + "}]}");
        EXPECT_EQ(levels.Levels.at(0).LevelType, c.expected);
    }
    // An unknown name, a fraction, a bool, a null and a list are refused. The message begins with
    // the path to the value: member, index in the list, member.
    for (const char* bad : {R"("Giant")", "1.5", "true", "null", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_THAT(ErrorOf<game::LevelsEconomy>(std::string(R"({"Levels": [{"LevelType": )") + bad + "}]}"),
                    ::testing::StartsWith("Levels: [0]: LevelType: "));
    }
}

TEST(EconomyRecordsTest, EveryEnumerationOfTheTablesReadsByName) {
    auto game = Read<game::GameEconomy>(R"({
        "Buildings": [{"Type": "CannonWorkshop", "ProductionType": "Unit",
                       "Levels": [{"ConsumptionData": [{"Type": "Currency", "P1": "Soft", "Amount": 3}]}]}],
        "PlayerUnits": [{"UnitId": "Mage", "Stats": [{"StatType": "ProjectileSpeed", "StatValue": 2.5}]}],
        "PowerUps": [{"PowerUpType": "UnitUpgrade", "P1": "Melee",
                      "Levels": [{"PowerUpType": 4, "RarityType": "Mythic", "Value": "0.5"}]}]})");
    const auto& building = game.Buildings.at(0);
    EXPECT_EQ(building.Type, game::BuildingType::CannonWorkshop);
    EXPECT_EQ(building.ProductionType, game::BuildingProductionType::Unit);
    EXPECT_EQ(building.Levels.at(0).ConsumptionData.at(0).Type, game::BuildingProductionType::Currency);
    EXPECT_EQ(game.PlayerUnits.at(0).Stats.at(0).StatType, game::StatType::ProjectileSpeed);
    EXPECT_EQ(game.PlayerUnits.at(0).Stats.at(0).StatValue, 2.5f);
    const auto& powerUp = game.PowerUps.at(0);
    EXPECT_EQ(powerUp.PowerUpType, game::PowerUpType::UnitUpgrade);
    // The level gives this type as 4 and the power-up above gives it by name; both have to reach
    // the same member.
    EXPECT_EQ(powerUp.Levels.at(0).PowerUpType, game::PowerUpType::UnitUpgrade);
    EXPECT_EQ(powerUp.Levels.at(0).RarityType, game::RarityType::Mythic);
    EXPECT_EQ(powerUp.Levels.at(0).Value, 0.5f);
}

TEST(EconomyRecordsTest, NullEmptiesListsAndTextsAndARecordIsNeverNone) {
    auto levels = Read<game::LevelsEconomy>(
        R"({"Levels": [null, {"LevelName": null, "Waves": null, "StartBuildings": [null]}], "Enemies": null})");
    // A null entry keeps its place as a record with the constructor's values, so the list has two
    // entries and later indexes do not shift.
    ASSERT_EQ(levels.Levels.size(), 2u);
    EXPECT_EQ(levels.Levels[0].LevelType, game::LevelType::Default);
    EXPECT_EQ(levels.Levels[1].LevelName, "");
    EXPECT_TRUE(levels.Levels[1].Waves.empty());
    ASSERT_EQ(levels.Levels[1].StartBuildings.size(), 1u);
    EXPECT_EQ(levels.Levels[1].StartBuildings[0].Count, 0);

    // A number has no empty form, so null is an error here, unlike for a list, a text or a record.
    EXPECT_EQ(ErrorOf<game::LevelsEconomy>(R"({"Levels": [{"BaseHp": null}]})"),
              "Levels: [0]: BaseHp: null where a value is required");
}

TEST(EconomyRecordsTest, NumbersAndTextsConvertTheWayAuthoredTablesWriteThem) {
    auto game = Read<game::GameEconomy>(R"({"Constants": [{"id": "A", "value": 30}, {"id": "B", "value": 0.5},
        {"id": "C", "value": true}], "Buildings": [{"Id": "12", "Levels": [{"ProdTime": "1.5", "Capacity": 4.0}]}],
        "PlayerUnits": [{"HasAoe": 1}, {"HasAoe": "True"}]})");
    // A constant is held as a text and converted when asked for: 30 reads back as an integer, and
    // true is held as "True" with a capital.
    EXPECT_EQ(game.GetConstantIntValue("A"), 30);
    EXPECT_FLOAT_EQ(game.GetConstantFloatValue("B"), 0.5f);
    EXPECT_EQ(game.GetConstantValue("C"), "True");
    // Quoted "12" and "1.5" fill an integer and a float, 4.0 fills an integer because it has no
    // fraction, and further down 1 fills a bool.
    EXPECT_EQ(game.Buildings.at(0).Id, 12);
    EXPECT_EQ(game.Buildings.at(0).Levels.at(0).ProdTime, 1.5f);
    EXPECT_EQ(game.Buildings.at(0).Levels.at(0).Capacity, 4);
    EXPECT_TRUE(game.PlayerUnits.at(0).HasAoe);
    EXPECT_TRUE(game.PlayerUnits.at(1).HasAoe);

    struct Case {
        const char* json;
        const char* error;
    };
    // 4294967296 is 2 to the power of 32, one past the largest unsigned 32-bit value, so it has to
    // be refused and not wrap to 0. Broken JSON, in the last row, arrives as the same exception
    // type as a wrong value.
    const Case cases[] = {
        {R"({"Buildings": [{"Id": 2.5}]})", "Buildings: [0]: Id: "},
        {R"({"Buildings": [{"Id": 4294967296}]})",
         "Buildings: [0]: Id: 4294967296 does not fit a 32-bit integer"},
        {R"({"Buildings": [{"Id": "twelve"}]})", "Buildings: [0]: Id: expected an integer"},
        {R"({"Buildings": {"Id": 1}})", "Buildings: expected a list"},
        {R"({"Buildings": [[1]]})", "Buildings: [0]: expected an object"},
        {R"({"Constants": [{"value": [1]}]})", "Constants: [0]: value: expected a text"},
        {R"({"PlayerUnits": [{"HasAoe": "yes"}]})", "PlayerUnits: [0]: HasAoe: expected a bool"},
        {R"([])", "expected an object"},
        {R"({"Constants": )", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_THAT(ErrorOf<game::GameEconomy>(c.json), ::testing::HasSubstr(c.error));
    }
}

// The offer records spell "Condition" with the Cyrillic capital Es (U+0421) but CloseCondition itself.
TEST(EconomyRecordsTest, TheOfferConditionNamesAreReadWithTheirCyrillicLetter) {
    auto shop = Read<game::ShopEconomy>(
        "{\"IapsEconomy\": [{\"StoreId\": \"starter\", \"BundleType\": \"Gem\", \"BundlePlace\": [\"Shop\", "
        "null],"
        " \"Open\u0421onditions\": [{\"Open\u0421onditionType\": \"SessionCount\", \"\u0421onditionParam\": "
        "\"3\"}],"
        " \"Close\u0421onditions\": [{\"Close\u0421onditionType\": 1, \"\u0421onditionParam\": \"600\"}],"
        " \"Reminder\u0421ondition\": [{\"Reminder\u0421onditionType\": \"ReminderLimit\"}],"
        " \"Reward\": {\"CR\": [{\"_type\": 0, \"_amount\": 100}], \"TOK\": [{\"_type\": 1, \"_amount\": 5}],"
        " \"MR\": []}, \"Price\": 4.99}]}");
    const auto& offer = shop.IapsEconomy.at(0);
    EXPECT_EQ(offer.BundleType, game::BundleType::Gem);
    // A null in a list of texts becomes an empty text and keeps its place.
    EXPECT_THAT(offer.BundlePlace, ElementsAre("Shop", ""));
    ASSERT_EQ(offer.OpenСonditions.size(), 1u);
    EXPECT_EQ(offer.OpenСonditions[0].OpenСonditionType, game::OpenСonditionType::SessionCount);
    EXPECT_EQ(offer.OpenСonditions[0].СonditionParam, "3");
    ASSERT_EQ(offer.CloseСonditions.size(), 1u);
    EXPECT_EQ(offer.CloseСonditions[0].CloseСonditionType, game::CloseСonditionType::Time);
    EXPECT_EQ(offer.CloseСonditions[0].СonditionParam, "600");
    ASSERT_EQ(offer.ReminderСondition.size(), 1u);
    EXPECT_EQ(offer.ReminderСondition[0].ReminderСonditionType, game::ReminderСonditionType::ReminderLimit);
    EXPECT_EQ(offer.Price, 4.99f);
    ASSERT_EQ(offer.Reward.CurrencyRewards.size(), 1u);
    // CR, TOK and MR are the keys of the currency, token and manager lists. The meaning of _type
    // depends on the list: 0 is Soft for a currency, and 1 is HeroExp for a token.
    EXPECT_EQ(offer.Reward.CurrencyRewards[0]->CurrencyType(), game::CurrencyType::Soft);
    EXPECT_EQ(offer.Reward.CurrencyRewards[0]->Amount(), 100);
    EXPECT_EQ(offer.Reward.TokenRewards.at(0)->TokenType, game::TokenType::HeroExp);

    // Latin spellings fill nothing.
    auto latin = Read<game::ShopEconomy>(R"({"IapsEconomy": [{"OpenConditions": [{}], "CloseConditions": [{}],
        "ReminderCondition": [{}]}]})");
    EXPECT_TRUE(latin.IapsEconomy.at(0).OpenСonditions.empty());
    EXPECT_TRUE(latin.IapsEconomy.at(0).CloseСonditions.empty());
    EXPECT_TRUE(latin.IapsEconomy.at(0).ReminderСondition.empty());
    // Here the list key is the Cyrillic one, so a record is made, but its two Latin keys are
    // unknown and skipped: the 3 is dropped and the type stays Nope.
    auto latinParam = Read<game::ShopEconomy>(
        "{\"IapsEconomy\": [{\"Open\u0421onditions\": [{\"ConditionParam\": \"x\", \"OpenConditionType\": "
        "3}]}]}");
    EXPECT_EQ(latinParam.IapsEconomy.at(0).OpenСonditions.at(0).СonditionParam, "");
    EXPECT_EQ(latinParam.IapsEconomy.at(0).OpenСonditions.at(0).OpenСonditionType,
              game::OpenСonditionType::Nope);
}

TEST(EconomyRecordsTest, ATableWritesWhatItReads) {
    const std::string text =
        "{\"IapsEconomy\":[{\"Id\":3,\"StoreId\":\"s\",\"CustomStoreId\":\"\",\"Name\":\"n\",\"IsActive\":"
        "true,"
        "\"IsConsumable\":false,\"IsPopupOffer\":true,\"IsForcedPopup\":false,\"IconPresentationShown\":"
        "false,"
        "\"BundleType\":16,\"BundlePlace\":[\"Shop\"],\"HUDIconPlace\":\"left\",\"Priority\":2,"
        "\"Open\u0421onditions\":[{\"Open\u0421onditionType\":36,\"\u0421onditionParam\":\"p\"}],"
        "\"Close\u0421onditions\":[],\"Reminder\u0421ondition\":[{\"Reminder\u0421onditionType\":-2,"
        "\"\u0421onditionParam\":\"\"}],\"Reward\":{\"CR\":[],\"TOK\":[],\"MR\":[{\"Type\":1,\"_amount\":1}]}"
        ","
        "\"Price\":0.1,\"PromotionText\":\"50\"}],\"ShopCurrencyEconomy\":[{\"ID\":\"i\","
        "\"HardCurrencyPrice\":5,"
        "\"RewardType\":1,\"P1\":\"Soft\",\"MinValue\":100,\"LevelMultiplier\":1.1,\"AdsPerDay\":2}]}";
    auto shop = Read<game::ShopEconomy>(text);
    EconomyJson written = shop;
    EXPECT_EQ(written.dump(), text);
}

TEST(EconomyRecordsTest, ShopItemsAreMadeFromEachOfferInOrder) {
    auto shop =
        Read<game::ShopEconomy>(R"({"IapsEconomy": [{"StoreId": "a", "Price": 1.5}, {"StoreId": "b"}]})");
    auto items = shop.GetAllItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->StoreId(), "a");
    EXPECT_EQ(items[0]->LocalizePrice, 1.5f);
    EXPECT_EQ(items[0]->CurrencyCode, "$");
    // The item refers to the offer inside the shop's list and not to a copy, so the table has to
    // outlive its items and the list must not be reallocated meanwhile.
    EXPECT_EQ(&items[0]->Item(), &shop.IapsEconomy[0]);
    EXPECT_EQ(items[1]->StoreId(), "b");
}

TEST(RewardArrayTest, AddedEntriesMergeBySubTypeAndTheArrayKeepsListsWithAnAmount) {
    game::RewardArray rewards;
    rewards.AddRewardEntity(std::make_shared<game::CurrencyRewardEntity>(game::CurrencyType::Soft, 100));
    rewards.AddRewardEntity(std::make_shared<game::CurrencyRewardEntity>(game::CurrencyType::Hard, 0));
    rewards.AddRewardEntity(std::make_shared<game::CurrencyRewardEntity>(game::CurrencyType::Soft, 50));
    rewards.AddRewardEntity(std::make_shared<game::TokenRewardEntity>(game::TokenType::HeroExp, 0));
    rewards.AddRewardEntity(std::make_shared<game::ManagerRewardEntity>(game::ManagerOfferType::AdsOff, 1));
    rewards.AddRewardEntity(nullptr);
    // The two Soft entries merge, 100 + 50 = 150, while Hard keeps an entry of its own although
    // its amount is 0. The null entity adds nothing.
    ASSERT_EQ(rewards.CurrencyRewards.size(), 2u);
    EXPECT_EQ(rewards.CurrencyRewards[0]->Amount(), 150);

    auto array = rewards.GetArray();
    // Two currencies, no tokens and one manager offer make 3: the choice is made for a list as a
    // whole, not entry by entry.
    ASSERT_EQ(array.size(), 3u) << "the zero hard entry comes with its list; the all-zero tokens do not";
    EXPECT_EQ(array[0]->GetRewardSubType(), "Soft");
    EXPECT_EQ(array[1]->GetRewardSubType(), "Hard");
    EXPECT_EQ(array[2]->ToString(), "Manager");
    EXPECT_EQ(game::TokenRewardEntity(game::TokenType::HeroExp, 1).ToString(), "Token_HeroExp");
    EXPECT_TRUE(array[0]->Equals(array[1].get())) << "entries of one kind are equal whatever their amounts";
    EXPECT_FALSE(array[0]->Equals(array[2].get()));

    // Writing does not filter the way GetArray does: the token entry with amount 0 is still in the
    // text.
    EconomyJson written = rewards;
    EXPECT_EQ(written.dump(),
              R"({"CR":[{"_type":0,"_amount":150},{"_type":1,"_amount":0}],"TOK":[{"_type":1,"_amount":0}],)"
              R"("MR":[{"Type":1,"_amount":1}]})");
}

}  // namespace

namespace {

class EconomyTextLimitsTest : public zktest::StaticsTest {};

TEST_F(EconomyTextLimitsTest, ADeeplyNestedTextIsRefusedWithAShortMessage) {
    // The brackets balance, so broken syntax cannot be the ground for refusal. With the outer
    // object and list the text nests 100,002 deep, which could exhaust the stack of a reader that
    // recurses without a bound.
    std::string deep = R"({"Levels": [)";
    for (int i = 0; i < 100000; ++i) {
        deep += "[";
    }
    deep += std::string(100000, ']') + "]}";
    const std::string error = ErrorOf<game::LevelsEconomy>(deep);
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error.substr(0, 300);
    EXPECT_LT(error.size(), 300u);
}

TEST_F(EconomyTextLimitsTest, AWrongValueIsQuotedShortHoweverLargeItIs) {
    // A level that is a long list instead of a record, and a member name far too long for any enumeration.
    std::string list = R"({"Levels": [[)";
    // Each turn adds 11 characters, 220,000 in all. The 0 added after the loop ends the list
    // without a trailing comma, which JSON does not allow.
    for (int i = 0; i < 20000; ++i) {
        list += "1234567890,";
    }
    list += "0]]}";
    const std::string levelType = R"({"Levels": [{"LevelType": ")" + std::string(50000, 'x') + R"("}]})";
    for (const std::string& text : {list, levelType}) {
        const std::string error = ErrorOf<game::LevelsEconomy>(text);
        // The marker for success is itself shorter than 300 characters, so it is ruled out before
        // the length is checked.
        EXPECT_NE(error, "<no error>");
        EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
        EXPECT_NE(error.find("..."), std::string::npos) << error.substr(0, 300);
    }
}

}  // namespace
