/*
 * Pins the JSON text of saved records and the way it is read back. A record filled by hand is
 * compared with a literal text, and the remaining tests change one aspect at a time: absent, null,
 * unknown or unfit values, enumerations, floats, dates and vectors. Reading and writing of whole
 * records go through the serialization factory, while text, number, date and vector helpers are
 * also called directly. Where the JSON library defines the right bytes, its own output is the
 * yardstick.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "Source/Serialization/DateTimeText.h"
#include "Source/Serialization/SaveText.h"
#include "Source/Serialization/SerializationFactory.h"
#include "Source/Serialization/VectorIntConverter.h"
#include "Source/Storage/ProgressData.h"
#include "Source/Utils/DateTimeUtils.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::CurrencyType;
using game::ProgressData;
using game::SerializationFactory;

class SaveJsonTest : public zktest::StaticsTest {
protected:
    static std::string Write(const ProgressData& progress) {
        return SerializationFactory::SerializeWithSettings(progress);
    }
    // Text that cannot be read comes out as SaveFormatError, which the failure tests below catch.
    static ProgressData Read(const std::string& json) {
        return SerializationFactory::DeserializeWithSettings<ProgressData>(json);
    }
};

// Works in whole seconds; tests that need a fraction add it to the result. The date is not
// checked, so the caller has to give one that exists.
game::DateTime At(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

// Must be kept in step with KnownProgressJson: a value set here shows up there, and the order of
// Set calls decides the order of keys inside the dictionaries.
ProgressData KnownProgress() {
    ProgressData p;
    p.UserID = "2b1f0c7e-0000-4000-8000-000000000001";
    p.LevelIdIncremental = 3;
    auto level = std::make_shared<game::LevelModel>();
    level->LevelIncremental = 3;
    level->Level = 2;
    level->Wave = 1;
    level->GateHealth = 12;
    level->ActivationZoneLevel = 1;
    level->ActivationZonePosition = {4, 5};
    level->ActivationZoneShape = {{true, false}, {true, true}};
    // 0.1 has no exact binary form, so it shows whether a float is written by its short text; 100
    // shows that a whole number keeps its ".0".
    level->Heroes.push_back(std::make_shared<game::LevelHeroModel>(game::UnitType::Swordsman, 0.1f));
    level->Heroes.push_back(std::make_shared<game::LevelHeroModel>(game::UnitType::Rooster, 100.0f));
    level->BuildingCards.Set(game::BuildingType::Well, 2);
    auto building = std::make_shared<game::BuildingModel>();
    building->Type = game::BuildingType::Well;
    building->Level = 1;
    building->Index = {0, 1};
    building->Produced = 7;
    level->Buildings.push_back(building);
    // Zero amounts are entries too and have to appear in the text, so the four resources are set
    // although just Water has an amount.
    for (auto r : {game::ResourceType::None, game::ResourceType::Water, game::ResourceType::Wood,
                   game::ResourceType::Iron}) {
        level->Resources.Set(r, r == game::ResourceType::Water ? 5 : 0);
    }
    // Too large for 32 bits, so a level currency that passed through a 32-bit value on the way
    // would come back changed.
    level->Currencies.Set(CurrencyType::Soft, 10'000'000'000);
    level->Currencies.Set(CurrencyType::Hard, 0);
    p.CurrentLevelModel = level;
    p.CompletedLevels = {1, 2};
    // Hard goes in before Soft, the reverse of the level's currencies above, so the expected text
    // tells insertion order from a fixed order by member.
    p.Currencies.Set(CurrencyType::Hard, 3);
    p.Currencies.Set(CurrencyType::Soft, 120);
    p.Tokens.Set(game::TokenType::HeroExp, 4);
    p.CompletedTutorModules = {"Intro"};
    p.LastAppVersion = "1.0.0";
    p.MusicMute = true;
    p.UserTotalPlayTime = 3600;
    auto iap = std::make_shared<game::ActiveIapModel>();
    iap->StoreId = "kq_no_ads";
    iap->StartUnixTime = 1700000000;
    iap->IsShowed = true;
    p.ActiveIapsModel.push_back(iap);
    p.ActionEventUnixTime.Set("RegistrationDay", 1700000000);
    auto ads = std::make_shared<game::AdsWatchModel>();
    ads->AdsUsed = 1;
    // 250 milliseconds are written as ".25", without the trailing zero. LastFreeDate is left alone
    // and so appears as the minimum date.
    ads->LastAdsDate = At(2024, 1, 1, 10, 30, 0) + std::chrono::milliseconds(250);
    p.AdsWatchedData.Set(game::CooldownAdsOfferType::SoftCurrency, ads);
    // The daily reward record is there from the constructor, unlike the level model, which has to
    // be created and assigned.
    p.DailyReward->IsIntroduced = true;
    p.DailyReward->MainStates.Set(1, game::RewardItemState::IsClaimed);
    p.DailyReward->MainStates.Set(2, game::RewardItemState::CanClaim);
    p.UnlockedFeatures = {game::FeatureContentType::DestroyButton};
    p.KeyValueData.Set("intro", "1");
    p.Managers = {game::ManagerOfferType::AdsOff};
    return p;
}

// Enumerations are written by name where they are dictionary keys, as in "Well":2, and by number
// where they are values, as in "BuildingType":1. Integer keys become texts, as in
// "mst":{"1":2,"2":1}.
constexpr const char* KnownProgressJson =
    R"({"UserID":"2b1f0c7e-0000-4000-8000-000000000001","LevelIdIncremental":3,)"
    R"("CLM":{"LevelIncremental":3,"Level":2,"Wave":1,"GateHealth":12,"ActivationZoneLevel":1,)"
    R"("ActivationZonePosition":{"x":4,"y":5},"ZoneShape":[[true,false],[true,true]],)"
    R"("Heroes":[{"UnitType":2,"Hp":0.1},{"UnitType":1,"Hp":100.0}],"PowerUps":[],)"
    R"("BuildingCards":{"Well":2},"Buildings":[{"BuildingType":1,"Level":1,"Index":{"x":0,"y":1},"Produced":7}],)"
    R"("Resources":{"None":0,"Water":5,"Wood":0,"Iron":0},"Currencies":{"Soft":10000000000,"Hard":0}},)"
    R"("CL":[1,2],"Cur":{"Hard":3,"Soft":120},"Tokens":{"HeroExp":4},"CompletedTutorModules":["Intro"],)"
    R"("LAV":"1.0.0","Sfx":false,"Music":true,"UserTotalPlayTime":3600,"RateUs":false,"TutorInfo":false,)"
    R"("ActiveIapsModel":[{"ID":"kq_no_ads","SUT":1700000000,"Sh":true,"Pr":false,"Pres":false,"LShT":0,"RMC":0}],)"
    R"("ActionEventUnixTime":{"RegistrationDay":1700000000},)"
    R"("AdsWatched":{"SoftCurrency":{"AdsUsed":1,"LastAdsUserDate":"2024-01-01T10:30:00.25",)"
    R"("LastFreeUserDate":"0001-01-01T00:00:00"}},)"
    R"("DailyReward":{"IN":true,"LD":"0001-01-01T00:00:00","mst":{"1":2,"2":1},"est":{}},)"
    R"("UnlockedFeatures":[1],"KeyValueData":{"intro":"1"},"Managers":[1],"HeroUpgradeAds":{}})";

TEST_F(SaveJsonTest, AKnownProgressRecordIsWrittenWithItsExactKeysAndOrder) {
    EXPECT_EQ(Write(KnownProgress()), KnownProgressJson);
}

TEST_F(SaveJsonTest, AWrittenRecordReadsBackToTheSameText) {
    // Going from text to record and back catches a field that is written but not read, since it
    // would fall back to its default in the second text.
    EXPECT_EQ(Write(Read(KnownProgressJson)), KnownProgressJson);
    const ProgressData read = Read(KnownProgressJson);
    ASSERT_NE(read.CurrentLevelModel, nullptr);
    // Exact equality is meant: the short text 0.1 must give back the very same float.
    EXPECT_EQ(read.CurrentLevelModel->Heroes.at(0)->Health, 0.1f);
    EXPECT_EQ(read.CurrentLevelModel->Currencies.At(CurrencyType::Soft), 10'000'000'000);
    EXPECT_EQ(read.AdsWatchedData.At(game::CooldownAdsOfferType::SoftCurrency)->LastAdsDate,
              At(2024, 1, 1, 10, 30, 0) + std::chrono::milliseconds(250));
    // The written year 1 has to return as the minimum itself, not as some date near it.
    EXPECT_EQ(read.AdsWatchedData.At(game::CooldownAdsOfferType::SoftCurrency)->LastFreeDate,
              game::DateTime::min());
}

TEST_F(SaveJsonTest, AnEmptyRecordKeepsEmptyCollectionsAndAnAbsentSnapshot) {
    // Texts and the level snapshot are absent and written as null, whereas collections are written
    // empty. The daily reward is a full record with defaults, so it is there again after reading.
    const std::string json = Write(ProgressData{});
    EXPECT_EQ(
        json,
        R"({"UserID":null,"LevelIdIncremental":0,"CLM":null,"CL":[],"Cur":{},"Tokens":{},)"
        R"("CompletedTutorModules":[],"LAV":null,"Sfx":false,"Music":false,"UserTotalPlayTime":0,)"
        R"("RateUs":false,"TutorInfo":false,"ActiveIapsModel":[],"ActionEventUnixTime":{},"AdsWatched":{},)"
        R"("DailyReward":{"IN":false,"LD":"0001-01-01T00:00:00","mst":{},"est":{}},"UnlockedFeatures":[],)"
        R"("KeyValueData":{},"Managers":[],"HeroUpgradeAds":{}})");
    const ProgressData read = Read(json);
    EXPECT_EQ(read.CurrentLevelModel, nullptr);
    EXPECT_FALSE(read.UserID.has_value());
    ASSERT_NE(read.DailyReward, nullptr);
}

TEST_F(SaveJsonTest, MissingKeysKeepTheConstructorValuesAndUnknownKeysAreIgnored) {
    // The unknown member holds an object with a list, so it has to be skipped as a whole for
    // "Music" after it to be read.
    const ProgressData read = Read(R"({"LevelIdIncremental":7,"SomethingNew":{"deep":[1,2]},"Music":true})");
    EXPECT_EQ(read.LevelIdIncremental, 7);
    EXPECT_TRUE(read.MusicMute);
    EXPECT_FALSE(read.SfxMute);
    EXPECT_TRUE(read.CompletedLevels.empty());
    ASSERT_NE(read.DailyReward, nullptr);
    EXPECT_EQ(read.DailyReward->LastDate, game::DateTime::min());
}

TEST_F(SaveJsonTest, NullMakesTextsCollectionsAndRecordsAbsent) {
    const ProgressData read = Read(
        R"({"UserID":null,"CL":null,"Cur":null,"DailyReward":null,"CLM":null,"ActiveIapsModel":[null]})");
    // A null collection reads as an empty one, and a null record replaces the object made by the
    // constructor. A null inside a list is kept as an entry, so the list has size 1 and callers
    // can meet a null pointer in it.
    EXPECT_FALSE(read.UserID.has_value());
    EXPECT_TRUE(read.CompletedLevels.empty());
    EXPECT_EQ(read.DailyReward, nullptr);
    ASSERT_EQ(read.ActiveIapsModel.size(), 1u);
    EXPECT_EQ(read.ActiveIapsModel[0], nullptr);
}

TEST_F(SaveJsonTest, EnumerationKeysReadByNameOrNumberAndValuesByNumberOrName) {
    // The key "1" stands for Hard by its number and "Soft" for itself. The list mixes the two
    // forms the other way round, with a name first and the number 0 for None.
    const ProgressData read = Read(R"({"Cur":{"1":5,"Soft":6},"UnlockedFeatures":["DestroyButton",0]})");
    EXPECT_EQ(read.Currencies.At(CurrencyType::Hard), 5);
    EXPECT_EQ(read.Currencies.At(CurrencyType::Soft), 6);
    EXPECT_EQ(read.UnlockedFeatures,
              (std::vector{game::FeatureContentType::DestroyButton, game::FeatureContentType::None}));
}

// A value that names no member is still written, as its number, and read back.
TEST_F(SaveJsonTest, AnUnnamedEnumerationKeyIsWrittenAsItsNumber) {
    ProgressData p;
    // No currency has the number 7, so there is no name to write and the key has to survive as a
    // number.
    p.Currencies.Set(static_cast<CurrencyType>(7), 1);
    const ProgressData read = Read(Write(p));
    EXPECT_EQ(read.Currencies.At(static_cast<CurrencyType>(7)), 1);
}

TEST_F(SaveJsonTest, ValuesThatDoNotFitFailNamingTheirKey) {
    // Each text is paired with a word the error must contain: the key of the field, or for "Gold"
    // the bad dictionary key itself. 4294967296 is 2 to the power 32 and too large for an int32;
    // 9223372036854775808.0 is 2 to the power 63, one more than an int64 holds. The last row fails
    // because its two rows differ in length.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"LevelIdIncremental":"three"})", "LevelIdIncremental"},
        {R"({"LevelIdIncremental":4294967296})", "LevelIdIncremental"},
        {R"({"LevelIdIncremental":1.5})", "LevelIdIncremental"},
        {R"({"UserTotalPlayTime":9223372036854775808.0})", "UserTotalPlayTime"},
        {R"({"Sfx":null})", "Sfx"},
        {R"({"Cur":{"Gold":1}})", "Gold"},
        {R"({"CL":{"a":1}})", "CL"},
        {R"({"DailyReward":{"LD":"yesterday"}})", "LD"},
        {R"({"DailyReward":{"mst":{"x":1}}})", "mst"},
        {R"({"CLM":{"ZoneShape":[[true],[true,false]]}})", "ZoneShape"},
    };
    for (const auto& [json, key] : cases) {
        SCOPED_TRACE(json);
        // Only SaveFormatError is caught, so an exception of another type fails the test as well.
        try {
            Read(json);
            ADD_FAILURE() << "read without error";
        } catch (const game::SaveFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
}

std::string LibraryDump(const std::string& text) {
    // The -1 asks for compact output and the false leaves characters outside ASCII as they are.
    // With the replace handler malformed UTF-8 gives replacement characters; the default handler
    // would throw instead.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The writer's bytes are the JSON library's compact dump of the same values, so records written straight to
// text match the files written before: texts with escapes, controls, characters outside ASCII and
// malformed UTF-8, and doubles in every notation.
TEST_F(SaveJsonTest, TextsAndNumbersAreWrittenAsTheJsonLibraryDumpsThem) {
    const std::string texts[] = {
        "",
        "plain",
        "quote \" and \\ backslash",
        "\b\f\n\r\t/",
        std::string("\0\x01\x1f\x7f", 4),
        "Привет, €𝄞!",
        "\xff",
        "a\xc3",
        "\xed\xa0\x80",
        "\xc0\xaf",
        "\xf4\x90\x80\x80",
        "ok\xe2\x82",
        "\xe2\x82\xacok\xf0\x9f",
        "\xe0\x80\x80",
        "\xf0\x8f\xbf\xbf",
        "mixed \x80 \"\xc3\xa9\"",
    };
    for (const std::string& text : texts) {
        std::string out;
        game::savetext::AppendString(out, text);
        EXPECT_EQ(out, LibraryDump(text)) << testing::PrintToString(text);
    }
    // Random bytes, weighted towards the ones that need care.
    std::mt19937 random(7);
    // The fixed seed above makes a failure repeat on each run. These are single characters, not a
    // string, so sizeof gives the number of choices with no terminator among them.
    const char pieces[] = {'a',    '"',    '\\',   '\n',   '\x01', '\x7f', '\x80',
                           '\xbf', '\xc3', '\xa9', '\xe2', '\x82', '\xac', '\xed',
                           '\xa0', '\xf0', '\x9f', '\x98', '\xf4', '\x90', '\xff'};
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 11, so empty texts and sequences broken off at the end both come
        // up.
        std::string text(random() % 12, ' ');
        for (char& c : text) {
            c = pieces[random() % sizeof pieces];
        }
        std::string out;
        game::savetext::AppendString(out, text);
        ASSERT_EQ(out, LibraryDump(text)) << testing::PrintToString(text);
    }

    // Covers both zeros, the extremes of a double and values around the switch to exponent
    // notation. The zeros compare equal as numbers, so comparing texts is what shows a lost sign.
    // The last number is 2 to the power 53 plus 1, which a double cannot hold and rounds to its
    // neighbour.
    const double numbers[] = {0.0,
                              -0.0,
                              1.0,
                              100.0,
                              0.1,
                              1e-5,
                              1.5e-4,
                              123456789012345.0,
                              1e15,
                              1e16,
                              1e21,
                              5e-324,
                              1.7976931348623157e308,
                              -2.5e-7,
                              3.14159,
                              0.0001,
                              0.001,
                              12.5,
                              -1e100,
                              9007199254740993.0};
    for (double number : numbers) {
        std::string out;
        game::savetext::AppendDouble(out, number);
        EXPECT_EQ(out, nlohmann::json(number).dump()) << number;
    }
}

// Text from the file is quoted by a short excerpt at most, whatever its size.
TEST_F(SaveJsonTest, ErrorsQuoteOnlyAnExcerptOfTheFile) {
    const std::string huge(100'000, 'G');
    // The long text stands in turn as a currency key, an enumeration value, a date and a key of
    // HeroUpgradeAds. The last two are not valid JSON, one with an unclosed text and one with a
    // raw control character, so the parser's own errors are held to the limit as well.
    const std::string cases[] = {
        R"({"Cur":{")" + huge + R"(":1}})",
        R"({"UnlockedFeatures":[")" + huge + R"("]})",
        R"({"DailyReward":{"LD":")" + huge + R"("}})",
        R"({"HeroUpgradeAds":{")" + huge + R"(":{}}})",
        R"({"UserID":")" + huge,
        R"({"KeyValueData":{"a":")" + huge + "\x01\"}}",
    };
    for (const std::string& json : cases) {
        // Keeps the trace short, as the whole text would put 100,000 characters into a failure
        // report.
        SCOPED_TRACE(json.substr(0, 30));
        try {
            Read(json);
            ADD_FAILURE() << "read without error";
        } catch (const game::SaveFormatError& e) {
            EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
        }
    }
}

TEST_F(SaveJsonTest, FloatsKeepTheirShortestTextAndSpecialValues) {
    game::LevelHeroModel hero;
    // A float is shortened as a float: widened to a double first, 0.1 would be written as
    // 0.10000000149011612. JSON has no number for infinity, so it is written as a text.
    const std::pair<float, const char*> cases[] = {
        {0.1f, R"({"UnitType":0,"Hp":0.1})"},
        {100.0f, R"({"UnitType":0,"Hp":100.0})"},
        {-2.5e-7f, R"({"UnitType":0,"Hp":-2.5e-07})"},
        {INFINITY, R"({"UnitType":0,"Hp":"Infinity"})"},
    };
    for (const auto& [value, json] : cases) {
        hero.Health = value;
        EXPECT_EQ(SerializationFactory::SerializeWithSettings(hero), json);
        EXPECT_EQ(SerializationFactory::DeserializeWithSettings<game::LevelHeroModel>(json).Health, value);
    }
    // NaN is not equal to itself, so it cannot be a row of the table above and is tested with
    // isnan.
    hero.Health = NAN;
    EXPECT_TRUE(std::isnan(SerializationFactory::DeserializeWithSettings<game::LevelHeroModel>(
                               SerializationFactory::SerializeWithSettings(hero))
                               .Health));
}

TEST_F(SaveJsonTest, DateTimesAreWrittenAsIsoText) {
    using namespace std::chrono;
    // The fraction has up to seven digits, steps of 100 nanoseconds, and drops its trailing zeros:
    // 123,456,700 nanoseconds give ".1234567". The years 1901 and 2040 lie at and beyond the ends
    // of the range of 32-bit seconds counted from 1970.
    const std::pair<game::DateTime, const char*> cases[] = {
        {game::DateTime::min(), "0001-01-01T00:00:00"},
        {At(1970, 1, 1, 0, 0, 0), "1970-01-01T00:00:00"},
        {At(2024, 2, 29, 23, 59, 59) + nanoseconds(123'456'700), "2024-02-29T23:59:59.1234567"},
        {At(2040, 6, 1, 12, 0, 0) + milliseconds(500), "2040-06-01T12:00:00.5"},
        {At(1901, 12, 13, 20, 45, 52), "1901-12-13T20:45:52"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(game::DateTimeText::Format(time), text);
        EXPECT_EQ(game::DateTimeText::Parse(text), time) << text;
    }
}

TEST_F(SaveJsonTest, DateTimeTextFromElsewhereIsReadOrRefused) {
    using game::SavedDateTime;
    EXPECT_EQ(game::DateTimeText::Parse("2024-01-01T10:30:00Z"),
              SavedDateTime::Utc(At(2024, 1, 1, 10, 30, 0)));
    // The reading stays as written, with its offset; it is not moved to another zone.
    EXPECT_EQ(game::DateTimeText::Parse("2024-01-01T10:30:00+03:00"),
              SavedDateTime::Local(At(2024, 1, 1, 10, 30, 0), std::chrono::hours(3)));
    // Before what a DateTime holds: its minimum.
    EXPECT_EQ(game::DateTimeText::Parse("1200-05-05T00:00:00"), game::DateTime::min());
    // Among the refused are a day missing from the calendar, hour 24, a space in place of T, a
    // point with no digits after it, eight fraction digits, two zones at once, an offset without
    // minutes, one of 15 hours and a small z. They give no value instead of throwing.
    for (const char* bad : {"", "2024-13-01T00:00:00", "2023-02-29T00:00:00", "2024-01-01 00:00:00",
                            "2024-01-01T24:00:00", "2024-01-01T00:00:00.", "2024-01-01T00:00:00.12345678",
                            "2024-01-01T00:00:00Z+01:00", "0000-01-01T00:00:00", "2024-01-01T00:00:00+03",
                            "2024-01-01T00:00:00+15:00", "2024-01-01T00:00:00z"}) {
        EXPECT_EQ(game::DateTimeText::Parse(bad), std::nullopt) << bad;
    }
}

// A UTC value is written with Z, a local one with its offset, an unspecified one with no zone; each text
// reads back to the same kind and is written again exactly as it was, whatever the device's zone.
TEST_F(SaveJsonTest, DateTimesKeepTheirKindAndAreWrittenBackAsRead) {
    using game::DateTimeKind;
    using namespace std::chrono;
    // The device is set to seven hours behind UTC, an offset that no row uses, so a reading that
    // slipped through the device's zone would show.
    auto clock = std::make_shared<engine::FakeDeviceClock>();
    clock->SetZoneOffset(hours(-7));
    engine::DeviceClock::Set(clock);
    struct Case {
        const char* text;
        DateTimeKind kind;
        minutes offset;
        // The written time minus its offset: 10:08:09.5 at +03:00 is 07:08:09.5, and 19:38:09.5 on
        // the 4th at -11:30 is 07:08:09.5 on the 5th. A text without a zone is taken as it stands.
        game::DateTime universal;
    };
    const Case cases[] = {
        {"2024-03-05T07:08:09.5Z", DateTimeKind::Utc, minutes(0),
         At(2024, 3, 5, 7, 8, 9) + milliseconds(500)},
        {"2024-03-05T00:00:00Z", DateTimeKind::Utc, minutes(0), At(2024, 3, 5, 0, 0, 0)},
        {"2024-03-05T10:08:09.5+03:00", DateTimeKind::Local, hours(3),
         At(2024, 3, 5, 7, 8, 9) + milliseconds(500)},
        {"2024-03-04T19:38:09.5-11:30", DateTimeKind::Local, -(hours(11) + minutes(30)),
         At(2024, 3, 5, 7, 8, 9) + milliseconds(500)},
        {"2024-03-05T07:08:09+00:00", DateTimeKind::Local, minutes(0), At(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05T07:08:09.1234567", DateTimeKind::Unspecified, minutes(0),
         At(2024, 3, 5, 7, 8, 9) + nanoseconds(123'456'700)},
        {"0001-01-01T00:00:00Z", DateTimeKind::Utc, minutes(0), game::DateTime::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = game::DateTimeText::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        // "Z" and "+00:00" name the same instant but differ in kind, and the kind has to be kept
        // for the text to be written back unchanged.
        EXPECT_EQ(parsed->Kind, c.kind);
        EXPECT_EQ(parsed->Offset, c.offset);
        EXPECT_EQ(parsed->ToUniversal(), c.universal);
        EXPECT_EQ(game::DateTimeText::Format(*parsed), c.text);
    }

    // The same promise for whole records, which hold the dates as fields: a kind dropped between
    // parsing and writing would change the text.
    const std::string record =
        R"({"AdsUsed":2,"LastAdsUserDate":"2024-03-05T07:08:09.5Z","LastFreeUserDate":"2024-03-05T00:00:00Z"})";
    EXPECT_EQ(SerializationFactory::SerializeWithSettings(
                  SerializationFactory::DeserializeWithSettings<game::AdsWatchModel>(record)),
              record);
    const std::string calendar = R"({"IN":true,"LD":"2024-03-05T10:08:09+03:00","mst":{},"est":{}})";
    EXPECT_EQ(SerializationFactory::SerializeWithSettings(
                  SerializationFactory::DeserializeWithSettings<game::DailyRewardModel>(calendar)),
              calendar);
}

TEST_F(SaveJsonTest, IntegerVectorsUseTheConverterShape) {
    const engine::Vector2Int v2{3, -4};
    const engine::Vector3Int v3{1, 2, 3};
    EXPECT_EQ(game::VectorIntConverter::WriteJson(&v2).dump(), R"({"x":3,"y":-4})");
    EXPECT_EQ(game::VectorIntConverter::WriteJson(&v3).dump(), R"({"x":1,"y":2,"z":3})");
    // A null pointer is written as JSON null, and reading null gives the zero vector, so absence
    // does not survive a round trip here.
    EXPECT_TRUE(
        game::VectorIntConverter::WriteJson(static_cast<const engine::Vector2Int*>(nullptr)).is_null());
    EXPECT_EQ(game::VectorIntConverter::PopulateVector2(nullptr), engine::Vector2Int{});
    // "y" is missing and stays 0 while its neighbours are read.
    EXPECT_EQ(game::VectorIntConverter::PopulateVector3(game::SaveJson::parse(R"({"x":1,"z":3})")),
              (engine::Vector3Int{1, 0, 3}));
    // The converter answers for the integer vectors alone; Vector2 is a type of its own and is
    // turned down.
    EXPECT_TRUE(game::VectorIntConverter::CanConvert(typeid(engine::Vector2Int)));
    EXPECT_FALSE(game::VectorIntConverter::CanConvert(typeid(engine::Vector2)));
}

}  // namespace
