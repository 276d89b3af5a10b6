/*
 * Checks how texts are found by key, filled with values and kept up to date on the labels that
 * show them. An instance settles on one language when it starts, looks keys up in that language's
 * file and falls back to English, and remembers which pair each label shows so that all labels can
 * be rewritten together. Choosing another language only stores the choice and asks for a popup; a
 * new instance then picks it up. The last test leaves the small sample files and reads the real
 * ones.
 */
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Resources/Resources.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "Source/Game/Get.h"
#include "Source/Utils/CultureInfo.h"
#include "Source/Utils/LocalizationUtils.h"
#include "Source/Utils/SystemLanguage.h"
#include "Source/Utils/TextLabel.h"
#include "Tests/Support/EngineTest.h"

using game::LocalizationPair;
using game::LocalizationUtils;
using game::PopupType;
using game::TextLabel;

namespace {

class LocalizationUtilsTest : public zktest::EngineTest {
protected:
    // The Russian file lacks some of the English keys on purpose for the fallback tests. Both
    // files are written before a test body can ask for a text.
    LocalizationUtilsTest() {
        WriteResource("Localization/en.json", R"({
            "DailyRewards.Day": "Day {0}",
            "Rarity.Epic": "Epic",
            "Only.English": "English only",
            "Two.Values": "{0} of {1}",
            "Padded": "{0:03}"
        })");
        WriteResource("Localization/ru.json", R"({
            "DailyRewards.Day": "День {0}",
            "Rarity.Epic": "Эпический"
        })");
    }

    // The label belongs to its scene object, so the returned pointer is valid only until that
    // object is destroyed.
    TextLabel* MakeLabel(const std::string& name = "Label") {
        return &engine::SceneObject::Create(name)->AddComponent<TextLabel>();
    }

    // Returns the shared instance. Tests that need a new start build a local LocalizationUtils
    // instead.
    LocalizationUtils& Utils() { return game::Get::LocalizationUtils(); }
};

TEST_F(LocalizationUtilsTest, APairShowsItsKeysTextWithItsValuesInsideThePattern) {
    struct Case {
        LocalizationPair Pair;
        const char* Expected;
    };
    // Formatting runs in two steps: the values fill the text, then the result fills {0} of the
    // pattern. "Day {0}" with "seven" becomes "Day seven", and the pattern wraps it as "<b>Day
    // seven</b>". The {0} in a pattern therefore means the finished text, not the first value.
    const Case cases[] = {
        {LocalizationPair("DailyRewards.Day", {3}), "Day 3"},
        {LocalizationPair("DailyRewards.Day", {"seven"}, "<b>{0}</b>"), "<b>Day seven</b>"},
        {LocalizationPair("Rarity.Epic"), "Epic"},
        {LocalizationPair("Rarity.Epic", std::nullopt, "<sprite=2> {0}!"), "<sprite=2> Epic!"},
        {LocalizationPair("Two.Values", {2, 5}), "2 of 5"},
        {LocalizationPair("Padded", {7}), "007"},
        // Without values the text stays as written.
        {LocalizationPair("DailyRewards.Day"), "Day {0}"},
        // Values the text does not ask for are left out.
        {LocalizationPair("Rarity.Epic", {1, 2}), "Epic"},
        {LocalizationPair(), ""},
        {LocalizationPair("", std::nullopt, "x{0}x"), "xx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pair.Key + " / " + c.Pair.Pattern);
        EXPECT_EQ(Utils().GetLocalizedText(c.Pair), c.Expected);
    }
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LocalizationUtilsTest, TextsFollowThePlayersLanguageWithEnglishBehindThem) {
    // Set before the first use of Utils() in this test, as an instance keeps the language it
    // started with.
    ASSERT_TRUE(game::CultureInfo::SetCurrent("ru-RU"));
    EXPECT_EQ(Utils().CurrentLanguage(), "ru");
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("DailyRewards.Day", {4})), "День 4");
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("Rarity.Epic")), "Эпический");
    // The fallback works key by key: this key exists only in the English file, although Russian is
    // the current language.
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("Only.English")), "English only");
}

TEST_F(LocalizationUtilsTest, TheLanguageChosenBeforeWinsOverTheDevicesAndAnUnofferedOneFallsToEnglish) {
    struct Case {
        const char* Culture;
        const char* Override;
        const char* Expected;
    };
    // A stored code that is not offered leads to English, not back to the device's language, as
    // the last case shows. German is chosen although the fixture writes no German file.
    const Case cases[] = {
        {"en-US", "", "en"},   {"ru-RU", "", "ru"},   {"de-DE", "", "de"},
        {"en-US", "ru", "ru"}, {"ru-RU", "en", "en"}, {"ru-RU", "xx", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Culture) + " / " + c.Override);
        ASSERT_TRUE(game::CultureInfo::SetCurrent(c.Culture));
        // Written in every pass, since the value of the case before would otherwise still be
        // stored.
        engine::Preferences::SetString(game::SystemLanguage::OverrideKey, c.Override);
        // A new instance for each case, because the language is settled at the start.
        LocalizationUtils fresh;
        EXPECT_EQ(fresh.CurrentLanguage(), c.Expected);
    }
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "'xx' is not offered"));
}

TEST_F(LocalizationUtilsTest, AMissingTextIsEmptyAndNamedInTheLogOnce) {
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("No.Such.Key")), "");
    // The pattern is still applied around the missing text. This second request for the same key
    // adds no warning, which keeps a label that is refreshed often from flooding the log.
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("No.Such.Key", {1}, "[{0}]")), "[]");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "No.Such.Key"));
}

TEST_F(LocalizationUtilsTest, TextsOrPatternsThatDoNotFitTheirValuesAreShownAsTheyAre) {
    // One value for two placeholders.
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("Two.Values", {1})), "{0} of {1}");
    // An unclosed brace, or a {1} where a pattern receives a single argument, makes the pattern
    // unusable, and the text is shown without it. Each of the three calls logs its own warning.
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("Rarity.Epic", std::nullopt, "100%{")), "Epic");
    EXPECT_EQ(Utils().GetLocalizedText(LocalizationPair("Rarity.Epic", std::nullopt, "{1}")), "Epic");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 3u);
}

TEST_F(LocalizationUtilsTest, BrokenTextFilesAreLoggedAndLeaveEnglish) {
    struct Case {
        const char* Content;
        engine::LogLevel Level;
    };
    // The first is no JSON and the second is an array instead of an object, so the whole file is
    // lost and an error is logged. In the third only one entry has the wrong type, which costs
    // that entry and a warning.
    const Case cases[] = {
        {"{ not json", engine::LogLevel::Error},
        {R"(["Day {0}"])", engine::LogLevel::Error},
        {R"({"Rarity.Epic": 5, "DailyRewards.Day": "День {0}"})", engine::LogLevel::Warning},
    };
    ASSERT_TRUE(game::CultureInfo::SetCurrent("ru-RU"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Content);
        WriteResource("Localization/ru.json", c.Content);
        engine::Resources::SetRoot(ResourceDir());  // drops the cache
        // Cleared so that the count below belongs to this case alone.
        Logs().Clear();
        LocalizationUtils fresh;
        EXPECT_EQ(fresh.GetLocalizedText(LocalizationPair("Rarity.Epic")), "Epic");
        EXPECT_GE(Logs().Count(c.Level), 1u);
    }
    // The entries that are texts still count.
    LocalizationUtils fresh;
    // Uses the file left by the last case of the loop, so that case must stay last.
    EXPECT_EQ(fresh.GetLocalizedText(LocalizationPair("DailyRewards.Day", {1})), "День 1");
}

TEST_F(LocalizationUtilsTest, SetLocalizeTextWritesAtOnceAndASecondPairReplacesTheFirst) {
    TextLabel* label = MakeLabel();
    Utils().SetLocalizeText(label, LocalizationPair("DailyRewards.Day", {1}));
    EXPECT_EQ(label->Text, "Day 1");
    Utils().SetLocalizeText(label, LocalizationPair("Rarity.Epic"));
    EXPECT_EQ(label->Text, "Epic");
    // The label is the key of the record, so a second pair replaces the first and the count stays
    // at 1.
    EXPECT_EQ(Utils().Count(), 1u);
    ASSERT_NE(Utils().FindPair(label), nullptr);
    EXPECT_EQ(*Utils().FindPair(label), LocalizationPair("Rarity.Epic"));
    // Overwriting the label by hand proves that UpdateElements really writes it again from the
    // remembered pair.
    label->Text = "stale";
    Utils().UpdateElements();
    EXPECT_EQ(label->Text, "Epic");
}

TEST_F(LocalizationUtilsTest, UpdateElementsDropsDestroyedComponentsWithoutWritingToThem) {
    TextLabel* kept = MakeLabel("Kept");
    TextLabel* gone = MakeLabel("Gone");
    Utils().SetLocalizeText(kept, LocalizationPair("Rarity.Epic"));
    Utils().SetLocalizeText(gone, LocalizationPair("DailyRewards.Day", {2}));
    // Taken while the label is alive. After Step() the raw pointer must not be used, while the
    // reference can still be tested and passed on.
    engine::Ref<TextLabel> goneRef(gone);
    engine::Destroy(&gone->GetSceneObject());
    // Destroy only marks the object; it is gone once the step has run.
    Step();
    ASSERT_FALSE(goneRef);
    kept->Text = "stale";
    Utils().UpdateElements();
    EXPECT_EQ(kept->Text, "Epic");
    // The dead entry was dropped during UpdateElements, leaving only the kept label.
    EXPECT_EQ(Utils().Count(), 1u);
    EXPECT_EQ(Utils().FindPair(goneRef), nullptr);
}

TEST_F(LocalizationUtilsTest, ARemovedComponentIsNoLongerWritten) {
    TextLabel* label = MakeLabel();
    Utils().SetLocalizeText(label, LocalizationPair("Rarity.Epic"));
    Utils().RemoveLocalizeText(label);
    // Removing a label that is no longer registered has no effect.
    Utils().RemoveLocalizeText(label);
    label->Text = "own";
    Utils().UpdateElements();
    EXPECT_EQ(label->Text, "own");
    EXPECT_EQ(Utils().Count(), 0u);
}

TEST_F(LocalizationUtilsTest, ADeadComponentIsLoggedAndNotKept) {
    TextLabel* label = MakeLabel();
    engine::Ref<TextLabel> ref(label);
    // Takes effect at once, so no Step() is needed before the dead reference is used.
    engine::DestroyImmediate(&label->GetSceneObject());
    Utils().SetLocalizeText(ref, LocalizationPair("Rarity.Epic"));
    Utils().SetLocalizeText(nullptr, LocalizationPair("Rarity.Epic"));
    EXPECT_EQ(Utils().Count(), 0u);
    // One warning each for the destroyed label and for the null one.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 2u);
}

TEST_F(LocalizationUtilsTest, ChangeLanguageHandsTheCodeToTheSdkThenAsksForTheConfirmation) {
    std::vector<PopupType> shown;
    Utils().SetPopupPresenter([&shown](PopupType type) { shown.push_back(type); });
    TextLabel* label = MakeLabel();
    Utils().SetLocalizeText(label, LocalizationPair("Rarity.Epic"));

    // The argument is an index into LanguageFilter, where 10 is "ru".
    Utils().ChangeLanguage(10);

    EXPECT_EQ(game::SystemLanguage::Override(), "ru");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], PopupType::ConfirmLanguageChangePopup);
    // The texts on screen change from the next start on.
    EXPECT_EQ(Utils().CurrentLanguage(), "en");
    EXPECT_EQ(label->Text, "Epic");
    // Written out already, so a quit right now keeps it.
    engine::Preferences::Reset();
    EXPECT_EQ(game::SystemLanguage::Override(), "ru");
    // Stands in for the next start of the game: it reads the stored choice, while the running
    // instance stays English.
    LocalizationUtils nextStart;
    EXPECT_EQ(nextStart.CurrentLanguage(), "ru");
    EXPECT_EQ(nextStart.GetLocalizedText(LocalizationPair("Rarity.Epic")), "Эпический");
}

TEST_F(LocalizationUtilsTest, EveryIndexOfTheListNamesItsLanguageAndOthersChangeNothing) {
    // The order is part of the contract, because callers pass positions. Inserting a code in the
    // middle would shift the language behind every later index.
    const std::vector<std::string> codes = {"en", "de", "fr", "es", "it", "pt", "ja", "zh", "ko", "uk", "ru"};
    ASSERT_EQ(Utils().LanguageFilter, codes);
    int shown = 0;
    Utils().SetPopupPresenter([&shown](PopupType) { ++shown; });
    for (size_t i = 0; i < codes.size(); ++i) {
        Utils().ChangeLanguage(static_cast<int>(i));
        EXPECT_EQ(game::SystemLanguage::Override(), codes[i]);
    }
    EXPECT_EQ(shown, 11);
    // 11 is one past the last valid index. The override stays "ru" because that was the last code
    // stored by the loop above, and a refused index logs an error and shows no popup.
    for (int index : {-1, 11, 1000}) {
        SCOPED_TRACE(index);
        Utils().ChangeLanguage(index);
        EXPECT_EQ(game::SystemLanguage::Override(), "ru");
    }
    EXPECT_EQ(shown, 11);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 3u);
}

TEST_F(LocalizationUtilsTest, WithoutAPopupManagerTheChoiceIsStillKept) {
    // No presenter is set here, so the popup cannot be shown; the warning names it and the choice
    // is stored all the same.
    Utils().ChangeLanguage(1);
    EXPECT_EQ(game::SystemLanguage::Override(), "de");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "ConfirmLanguageChangePopup"));
}

TEST_F(LocalizationUtilsTest, TheDebugSwitchesChangeNothingAndNothingRaisesTheDebugEvent) {
    int raised = 0;
    Utils().DebugLanguageChanged.Add([&raised] { ++raised; });
    Utils().SetPopupPresenter([](PopupType) {});
    Utils().DebugSwitchLanguage(1);
    Utils().SetDebugLanguage("ru");
    EXPECT_EQ(Utils().CurrentLanguage(), "en");
    EXPECT_EQ(game::SystemLanguage::Override(), "");
    // Comes last because it stores an override, which the check above needs to be still unset.
    Utils().ChangeLanguage(10);
    EXPECT_EQ(raised, 0);
}

// The shipped texts: every language has every English key, with the same placeholders.
TEST_F(LocalizationUtilsTest, TheShippedTextsCoverEveryKeyInEveryLanguage) {
    const std::filesystem::path root = std::filesystem::path(ZK_SOURCE_DIR) / "Resources";
    // Replaces the sample files with the real ones and must come before the first Load.
    engine::Resources::SetRoot(root);
    // Collects the distinct placeholders as written, including a format part, so {0} and {0:03}
    // count as different. Being a set, it ignores order and repeats, and a translation may move
    // its values around.
    auto placeholders = [](const std::string& text) {
        std::set<std::string> found;
        static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it) {
            found.insert(it->str());
        }
        return found;
    };
    game::LocalizationTexts english = game::LocalizationTexts::Load("en");
    ASSERT_GT(english.Count(), 0u);
    // Keys listed here are compared one by one; a key that is only in the files counts toward the
    // totals but has its placeholders compared only once it is added to this list.
    const char* keys[] = {"IAP.Discount",
                          "DailyRewards.Day",
                          "Interstitial.Popup.Countdown",
                          "MainMenu.UnlockTooltip",
                          "Rarity.Common",
                          "Rarity.Uncommon",
                          "Rarity.Rare",
                          "Rarity.Epic",
                          "Rarity.Legendary",
                          "Rarity.Mythic"};
    for (const std::string& code : Utils().LanguageFilter) {
        SCOPED_TRACE(code);
        game::LocalizationTexts texts = game::LocalizationTexts::Load(code);
        EXPECT_EQ(texts.Count(), english.Count());
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            const std::string* text = texts.Find(key);
            const std::string* englishText = english.Find(key);
            // Both pointers are dereferenced below, so a missing key has to end the test here.
            ASSERT_NE(text, nullptr);
            ASSERT_NE(englishText, nullptr);
            EXPECT_FALSE(text->empty());
            EXPECT_EQ(placeholders(*text), placeholders(*englishText));
        }
    }
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
