/*
 * Exercises the static Preferences store against a real preferences.json in a temporary data
 * folder. Set and delete calls change memory, Flush writes the file, and Reset drops the memory so
 * that the next read has to load from disk. Most tests follow that order to prove what was really
 * saved. The rest put a prepared file in place before the first read, or make saving fail, and
 * then check the values, the log and the files left behind.
 */
#include "Engine/Storage/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Tests/Engine/Storage/TempFolder.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

class PreferencesTest : public zktest::StaticsTest {
protected:
    // Runs before each test body, so no preference is read or written outside the temporary
    // folder.
    void SetUp() override { DataFolder::SetPath(_folder.Path()); }

    std::filesystem::path File() const { return _folder / "preferences.json"; }
    std::filesystem::path Corrupt() const { return _folder / "preferences.json.corrupt"; }

    TempFolder _folder;
};

TEST_F(PreferencesTest, ValuesSurviveFlushAndReload) {
    Preferences::SetInt("Vibration", 1);
    // The two ends of the int range must pass through the JSON text unchanged.
    Preferences::SetInt("Lowest", INT_MIN);
    Preferences::SetInt("Highest", INT_MAX);
    Preferences::SetString("EncryptionKey", "0a1b2c3d-0000-4000-8000-00000000abcd");
    // Quotes, a backslash and a newline need escaping in JSON, in the key as well as the value;
    // the last two bytes are one character in UTF-8.
    Preferences::SetString("Odd \"key\"\n", "text with \"quotes\", \\ and \xc3\xa9");
    Preferences::SetString("Empty", "");
    Preferences::Flush();

    // Without this the reads below could be answered from memory and would prove nothing about the
    // file.
    Preferences::Reset();

    EXPECT_EQ(Preferences::GetInt("Vibration"), 1);
    EXPECT_EQ(Preferences::GetInt("Lowest"), INT_MIN);
    EXPECT_EQ(Preferences::GetInt("Highest"), INT_MAX);
    EXPECT_EQ(Preferences::GetString("EncryptionKey"), "0a1b2c3d-0000-4000-8000-00000000abcd");
    EXPECT_EQ(Preferences::GetString("Odd \"key\"\n"), "text with \"quotes\", \\ and \xc3\xa9");
    EXPECT_TRUE(Preferences::HasKey("Empty"));
    // A stored empty string is a value, so the default must not take its place.
    EXPECT_EQ(Preferences::GetString("Empty", "default"), "");
}

TEST_F(PreferencesTest, FileHoldsTaggedValues) {
    Preferences::SetInt("Vibration", 5);
    Preferences::SetString("Name", "text");
    Preferences::Flush();
    // Comparing parsed documents keeps key order and white space out of the test.
    auto document = nlohmann::json::parse(TempFolder::ReadText(File()));
    EXPECT_EQ(document, nlohmann::json::parse(R"({"Vibration": {"i": 5}, "Name": {"s": "text"}})"));
}

TEST_F(PreferencesTest, LoadsAnExistingFileOnFirstUse) {
    // Written before any Preferences call, since loading happens on first use.
    TempFolder::WriteText(File(), R"({"Vibration": {"i": 0}, "EncryptionKey": {"s": "abc"}})");
    // The stored 0 must win over the default 1; zero does not mean missing.
    EXPECT_EQ(Preferences::GetInt("Vibration", 1), 0);
    EXPECT_EQ(Preferences::GetString("EncryptionKey"), "abc");
}

TEST_F(PreferencesTest, MissingKeysGiveTheDefault) {
    EXPECT_FALSE(Preferences::HasKey("Vibration"));
    EXPECT_EQ(Preferences::GetInt("Vibration"), 0);
    EXPECT_EQ(Preferences::GetInt("Vibration", 1), 1);
    EXPECT_EQ(Preferences::GetString("EncryptionKey"), "");
    EXPECT_EQ(Preferences::GetString("EncryptionKey", "none"), "none");
}

TEST_F(PreferencesTest, AValueOfTheOtherTypeGivesTheDefault) {
    Preferences::SetString("Text", "5");
    Preferences::SetInt("Number", 5);
    // No conversion takes place: the text "5" is not read as the number 5, nor the number as text.
    EXPECT_EQ(Preferences::GetInt("Text", -1), -1);
    EXPECT_EQ(Preferences::GetString("Number", "none"), "none");
    EXPECT_TRUE(Preferences::HasKey("Text"));
    EXPECT_TRUE(Preferences::HasKey("Number"));

    // Setting the other type replaces the value.
    Preferences::SetInt("Text", 9);
    EXPECT_EQ(Preferences::GetInt("Text"), 9);
    EXPECT_EQ(Preferences::GetString("Text", "none"), "none");
}

TEST_F(PreferencesTest, ChangesStayInMemoryUntilFlush) {
    Preferences::SetInt("Vibration", 0);
    EXPECT_FALSE(std::filesystem::exists(File()));
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("Vibration"));

    Preferences::SetInt("Vibration", 0);
    Preferences::Flush();
    // Set after the flush, so Reset loses it and the saved 0 comes back. The default 7 would show
    // up if the key itself were missing.
    Preferences::SetInt("Vibration", 1);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("Vibration", 7), 0);
}

TEST_F(PreferencesTest, DeletionsAreSaved) {
    Preferences::SetInt("A", 1);
    Preferences::SetInt("B", 2);
    Preferences::SetString("C", "3");
    Preferences::Flush();

    Preferences::DeleteKey("A");
    // Deleting an unknown key does nothing and must not disturb the others.
    Preferences::DeleteKey("Never there");
    Preferences::Flush();
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("A"));
    EXPECT_EQ(Preferences::GetInt("B"), 2);

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("B"));
    // DeleteAll also works in memory first; this flush is what makes it last beyond Reset.
    Preferences::Flush();
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("B"));
    EXPECT_FALSE(Preferences::HasKey("C"));
}

TEST_F(PreferencesTest, ACorruptFileIsKeptAsideAndTreatedAsEmpty) {
    // One bad entry spoils the whole file. The list covers text that is not complete JSON, a top
    // level that is no object, untagged values, tags with the wrong type, and entries with two,
    // unknown or no tags. 4294967296 is 2^32 and would turn into 0 if cut to 32 bits; -2147483649
    // is one below INT_MIN.
    const std::string corrupt[] = {
        "",
        "not json at all",
        R"({"Vibration": {"i": 1})",
        R"([1, 2, 3])",
        R"({"Vibration": 1})",
        R"({"Vibration": {"i": "1"}})",
        R"({"Vibration": {"i": 1.5}})",
        R"({"Vibration": {"i": 4294967296}})",
        R"({"Vibration": {"i": -2147483649}})",
        R"({"Vibration": {"s": 1}})",
        R"({"Vibration": {"i": 1, "s": "1"}})",
        R"({"Vibration": {"x": 1}})",
        R"({"Vibration": {}})",
    };
    for (const auto& text : corrupt) {
        SCOPED_TRACE(text);
        // Frees the name for this case; with an older copy there, the file would be kept under a
        // numbered name instead.
        std::filesystem::remove(Corrupt());
        // Comes before the new text is written, so that the read below loads it rather than using
        // the last case's values.
        Preferences::Reset();
        TempFolder::WriteText(File(), text);
        LogCapture log;

        // The default 42 appears nowhere in the texts, so getting it back shows that nothing was
        // taken from the file.
        EXPECT_EQ(Preferences::GetInt("Vibration", 42), 42);

        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "preferences.json.corrupt"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(TempFolder::ReadText(Corrupt()), text);

        // Saving afterwards writes a fresh file and leaves the kept copy alone.
        Preferences::SetInt("Vibration", 1);
        Preferences::Flush();
        Preferences::Reset();
        EXPECT_EQ(Preferences::GetInt("Vibration"), 1);
        EXPECT_EQ(TempFolder::ReadText(Corrupt()), text);
    }
}

TEST_F(PreferencesTest, ASecondUnusableFileIsKeptBesideTheFirstInsteadOfReplacingIt) {
    // The key entry is well formed, but its broken neighbour makes the whole file unusable, so the
    // kept copy is the only place where the old text survives.
    TempFolder::WriteText(File(), R"({"EncryptionKey": {"s": "the only copy"}, "broken": 1})");
    EXPECT_EQ(Preferences::GetString("EncryptionKey"), "");
    Preferences::SetString("EncryptionKey", "fresh");
    Preferences::Flush();

    Preferences::Reset();
    TempFolder::WriteText(File(), "damaged again");
    LogCapture log;
    EXPECT_EQ(Preferences::GetString("EncryptionKey"), "");
    // The first name is taken, so the second copy gets the suffix .2 and both texts stay readable.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "preferences.json.corrupt.2"));
    EXPECT_EQ(TempFolder::ReadText(Corrupt()), R"({"EncryptionKey": {"s": "the only copy"}, "broken": 1})");
    EXPECT_EQ(TempFolder::ReadText(_folder / "preferences.json.corrupt.2"), "damaged again");
}

TEST_F(PreferencesTest, ADeeplyNestedFileIsKeptAsideWithAShortMessage) {
    // Balanced brackets, so depth is the only thing wrong with the JSON itself.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    TempFolder::WriteText(File(), deep);
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("Vibration", 7), 7);
    // ASSERT rather than EXPECT, because the next line indexes the first entry and needs it to
    // exist.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    // The file is 200000 characters long, so a message this short cannot be quoting it whole.
    EXPECT_LT(log.Entries(LogLevel::Warning)[0].Message.size(), 600u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested deeper"));
    EXPECT_EQ(TempFolder::ReadText(Corrupt()), deep);
}

TEST_F(PreferencesTest, AFailedFlushIsLoggedAndKeepsTheChangesForTheNextTry) {
    // A data folder that cannot exist: its parent is a file.
    TempFolder::WriteText(_folder / "plain-file", "x");
    DataFolder::SetPath(_folder / "plain-file" / "data");
    LogCapture log;
    Preferences::SetInt("Vibration", 0);
    Preferences::Flush();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences not saved"));
    // The failed save leaves the value in memory, where reads still find it.
    EXPECT_EQ(Preferences::GetInt("Vibration", 1), 0);

    DataFolder::SetPath(_folder.Path());
    // Nothing is set again before this flush: the change from the failed try must still count as
    // unsaved.
    Preferences::Flush();
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("Vibration", 1), 0);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8DoesNotStopTheSave) {
    LogCapture log;
    Preferences::SetInt("Vibration", 0);
    // The byte 0xff never occurs in UTF-8. It is saved as the replacement character U+FFFD, bytes
    // ef bf bd, and the other value is saved as usual.
    Preferences::SetString("Broken", "bad \xff byte");
    Preferences::Flush();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UTF-8"));
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("Vibration", 1), 0);
    EXPECT_EQ(Preferences::GetString("Broken"), "bad \xef\xbf\xbd byte");
}

TEST_F(PreferencesTest, IsSafeToUseFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                // Each thread has its own keys, so a read must return exactly what that thread
                // just wrote, while the store behind them is shared.
                auto key = "k" + std::to_string(t) + "-" + std::to_string(i);
                Preferences::SetInt(key, i);
                EXPECT_EQ(Preferences::GetInt(key, -1), i);
                // Flushes at 0, 50, 100 and 150, so saving overlaps with the other threads'
                // changes.
                if (i % 50 == 0) {
                    Preferences::Flush();
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // The threads' own last flush comes at 150; this one covers the later values, such as the 199
    // checked below.
    Preferences::Flush();
    Preferences::Reset();
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(Preferences::GetInt("k" + std::to_string(t) + "-199", -1), 199);
    }
}

}  // namespace
}  // namespace engine
