/*
 * Checks saving, loading, cloning and deleting of player records, along with the encryption key
 * those saves depend on, against real files in the test's data directory. A record is serialised
 * to JSON, optionally scrambled with the key kept in the preferences, and written by a queued
 * save; loading runs the other way and sets damaged files aside. Because the write is queued, a
 * test has to wait for pending saves before it looks at the disk. Preferences, the serialization
 * factory, the log and the fault hook are shared state, so some tests reset or clear them partway
 * through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Core/Guid.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/Preferences.h"
#include "Source/Serialization/SerializationFactory.h"
#include "Source/Serialization/StorageUtils.h"
#include "Source/Storage/InstallationDataModel.h"
#include "Source/Storage/ProgressData.h"
#include "Tests/Support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using game::ProgressData;
using game::SerializationFactory;
using game::StorageUtils;

class StorageUtilsTest : public zktest::EngineTest {
protected:
    // The path carries no extension because Save and TryLoadData take ".bin" as a separate
    // argument. File() is the joined path, so the two must keep the same stem.
    std::string Base() const { return (DataDir() / "record").string(); }
    fs::path File() const { return DataDir() / "record.bin"; }

    // Binary mode keeps the bytes exact, which matters for scrambled content and for the "\r\n"
    // case. A file that can't be opened reads as an empty string.
    std::string ReadFile(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const fs::path& path, const std::string& text) const {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    // Save only queues the write, so reading File() without the wait could see the old content or
    // no file.
    void SaveAndWait(const ProgressData* data, bool encoded = true) {
        StorageUtils::Save(Base(), data, ".bin", encoded);
        StorageUtils::WaitForPendingSaves();
    }
};

TEST_F(StorageUtilsTest, ASavedRecordIsScrambledAndLoadsBack) {
    ProgressData progress;
    progress.LevelIdIncremental = 9;
    progress.KeyValueData.Set("ключ", "значение");
    SaveAndWait(&progress);

    // The field name must not be readable in the file, and decrypting the whole file must give
    // exactly the serialised text, with no header or trailer around it.
    const std::string onDisk = ReadFile(File());
    EXPECT_EQ(onDisk.find("LevelIdIncremental"), std::string::npos);
    EXPECT_EQ(SerializationFactory::Encoder()->Decrypt(onDisk),
              SerializationFactory::SerializeWithSettings(progress));

    std::shared_ptr<ProgressData> loaded;
    EXPECT_TRUE(StorageUtils::TryLoadData(Base(), loaded, ".bin", true));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelIdIncremental, 9);
    EXPECT_EQ(loaded->KeyValueData.At("ключ"), "значение");
}

// A file written while scrambling was off still loads while it is on.
TEST_F(StorageUtilsTest, APlainJsonFileLoadsWithScramblingOn) {
    // The JSON uses short names for some fields: "CL" fills CompletedLevels and "Cur" fills
    // Currencies, whose keys are the currency names.
    WriteFile(File(), R"({"LevelIdIncremental":4,"CL":[1,2,3],"Cur":{"Soft":50}})");
    std::shared_ptr<ProgressData> loaded;
    EXPECT_TRUE(StorageUtils::TryLoadData(Base(), loaded, ".bin", true));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelIdIncremental, 4);
    EXPECT_EQ(loaded->CompletedLevels, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(loaded->Currencies.At(game::CurrencyType::Soft), 50);
    // Falling back from scrambled to plain text is a normal path and must not be logged as a
    // failed load.
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, "Load FAILED"));
}

TEST_F(StorageUtilsTest, WithScramblingOffTheFileHoldsPlainJson) {
    ProgressData progress;
    progress.LevelIdIncremental = 2;
    SaveAndWait(&progress, false);
    EXPECT_EQ(ReadFile(File()), SerializationFactory::SerializeWithSettings(progress));
}

TEST_F(StorageUtilsTest, AMissingFileIsNoRecordAndNoError) {
    // Starting from a non-null record shows that TryLoadData clears the out parameter when there
    // is no file, so a caller can't go on using a stale record.
    std::shared_ptr<ProgressData> loaded = std::make_shared<ProgressData>();
    EXPECT_FALSE(StorageUtils::TryLoadData(Base(), loaded, ".bin", true));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "LoadProgress Start. Path: " + Base()));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u);
}

// The player's data is never silently replaced: a file that does not load is moved aside first. Hostile
// files (nesting deeper than any save holds, text too long to quote) are such files, with a short line.
TEST_F(StorageUtilsTest, AnUnparsableFileIsKeptAsideAndReportedAsLoadFailed) {
    const auto scrambled = [](const std::string& text) {
        return SerializationFactory::Encoder()->Encrypt(text);
    };
    // The first four cases are plain text: not JSON, empty, JSON without a record, and a field of
    // the wrong type. The rest get past descrambling or fail in it: a truncated object, text made
    // with another key, arrays nested 100,000 and 300 deep, an unterminated string of 200,000
    // characters, a stray character after a long run of spaces, and an unknown currency name of
    // 200,000 characters.
    const std::string cases[] = {
        "this is not json",
        "",
        "null",
        R"({"LevelIdIncremental":"x"})",
        scrambled("{\"LevelIdIncremental\":"),
        game::Encryptor("00000000-1111-2222-3333-444444444444").Encrypt("{}"),
        scrambled(R"({"LevelIdIncremental":2,"Extra":)" + std::string(100'000, '[') +
                  std::string(100'000, ']') + "}"),
        scrambled(R"({"Nested":)" + std::string(300, '[') + std::string(300, ']') + "}"),
        scrambled(R"({"UserID":")" + std::string(200'000, 'u')),
        scrambled(R"({"LevelIdIncremental":2)" + std::string(200'000, ' ') + "x}"),
        scrambled(R"({"Cur":{")" + std::string(200'000, 'G') + R"(":1}})"),
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged.substr(0, 40));
        Logs().Clear();
        // A leftover copy from the previous case would send this one to ".corrupt.2", and the
        // final comparison would then read the wrong file.
        fs::remove(fs::path(File().string() + ".corrupt"));
        WriteFile(File(), damaged);
        std::shared_ptr<ProgressData> loaded;
        // The result is true because a file was there, while the null record says that it could
        // not be read. A missing file gives false instead, so callers need both values to tell the
        // two apart.
        EXPECT_TRUE(StorageUtils::TryLoadData(Base(), loaded, ".bin", true));
        EXPECT_EQ(loaded, nullptr);
        const auto errors = Logs().Entries(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 matches only at the start, so this is a prefix test. The size
        // limit below makes sure that a 200,000-character input is not copied into the log.
        EXPECT_EQ(errors[0].Message.rfind("Load FAILED: ", 0), 0u) << errors[0].Message.substr(0, 400);
        EXPECT_LT(errors[0].Message.size(), 400u) << errors[0].Message.substr(0, 400);
        // The damaged file is moved rather than copied: its old path is free again, and the
        // ".corrupt" file holds the same bytes.
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadFile(File().string() + ".corrupt"), damaged);
    }
}

TEST_F(StorageUtilsTest, ASaveWithALineBreakAfterItIsNotCorrupt) {
    ProgressData progress;
    progress.LevelIdIncremental = 6;
    // Both forms are loaded with scrambling on, so the line break has to be tolerated by the
    // descrambling path and by the plain JSON path.
    for (const bool encoded : {true, false}) {
        SCOPED_TRACE(encoded);
        SaveAndWait(&progress, encoded);
        WriteFile(File(), ReadFile(File()) + "\r\n");
        std::shared_ptr<ProgressData> loaded;
        EXPECT_TRUE(StorageUtils::TryLoadData(Base(), loaded, ".bin", true));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->LevelIdIncremental, 6);
    }
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(fs::exists(File().string() + ".corrupt"));
}

// A large dictionary keeps every entry and its order through a save and a load.
TEST_F(StorageUtilsTest, ALargeDictionaryLoadsBackInOrder) {
    ProgressData progress;
    for (int i = 0; i < 20'000; ++i) {
        // 7919 and 20,000 share no factor, so the keys are a permutation of flag_0 to flag_19999
        // with no duplicates, inserted out of numeric order: i = 1 gives flag_7919, i = 2 gives
        // flag_15838, i = 3 wraps round to flag_3757. A loader that sorted its keys would change
        // that order.
        progress.KeyValueData.Set("flag_" + std::to_string((i * 7919) % 20'000), std::to_string(i));
    }
    SaveAndWait(&progress);
    std::shared_ptr<ProgressData> loaded;
    ASSERT_TRUE(StorageUtils::TryLoadData(Base(), loaded, ".bin", true));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->KeyValueData, progress.KeyValueData);
    EXPECT_EQ(loaded->KeyValueData.At("flag_7919"), "1");
}

TEST_F(StorageUtilsTest, AnEarlierDamagedFileIsNotOverwrittenByALaterOne) {
    WriteFile(File(), "first damage");
    std::shared_ptr<ProgressData> loaded;
    // This load moves the first file to ".corrupt". The second load finds that name taken and uses
    // ".corrupt.2", so the earliest evidence survives.
    StorageUtils::TryLoadData(Base(), loaded, ".bin", true);
    WriteFile(File(), "second damage");
    StorageUtils::TryLoadData(Base(), loaded, ".bin", true);
    EXPECT_EQ(ReadFile(File().string() + ".corrupt"), "first damage");
    EXPECT_EQ(ReadFile(File().string() + ".corrupt.2"), "second damage");
}

// A null record is refused with an error that names the full path, and the file already there
// stays as it was.
TEST_F(StorageUtilsTest, SavingAnAbsentRecordWritesNothing) {
    WriteFile(File(), "old content");
    SaveAndWait(static_cast<const ProgressData*>(nullptr));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "Attempt to save NULL data, " + File().string()));
    EXPECT_EQ(ReadFile(File()), "old content");
}

// A crash or a full disk in the middle of a save leaves the old file whole.
TEST_F(StorageUtilsTest, AnInterruptedSaveLeavesTheOldFileAndReportsSaveFailed) {
    ProgressData first;
    first.LevelIdIncremental = 1;
    SaveAndWait(&first);
    const std::string before = ReadFile(File());
    for (const char* stage : {"written", "flushed"}) {
        SCOPED_TRACE(stage);
        Logs().Clear();
        // The hook is called with the name of the stage reached, and throwing from it simulates a
        // failure there. The two rounds cover a failure at "written" and one at "flushed"; in
        // both, the old file must still be in place.
        engine::AtomicFile::SetFaultHookForTests([stage](std::string_view at) {
            if (at == stage) {
                throw std::runtime_error("No space left on device");
            }
        });
        ProgressData second;
        second.LevelIdIncremental = 2;
        SaveAndWait(&second);
        // The error is exactly "Save FAILED"; what failed is on a line of its own.
        const auto errors = Logs().Entries(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].Message, "Save FAILED");
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "No space left on device"));
        EXPECT_EQ(ReadFile(File()), before);
    }
    // The hook outlives the loop, so it has to be removed here or the third save would fail at
    // "flushed" too.
    engine::AtomicFile::SetFaultHookForTests(nullptr);
    // The record is written by the next save.
    ProgressData third;
    third.LevelIdIncremental = 3;
    SaveAndWait(&third);
    std::shared_ptr<ProgressData> loaded;
    StorageUtils::TryLoadData(Base(), loaded, ".bin", true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelIdIncremental, 3);
    // Failed saves must clean up as well: after two failures and one success, no name in the
    // directory may contain ".tmp".
    for (const auto& entry : fs::directory_iterator(DataDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "a temporary file stayed behind: " << entry.path();
    }
}

// The record is serialised when Save is called: changes made afterwards belong to the next save.
TEST_F(StorageUtilsTest, TheRecordIsTakenAsItWasWhenSaveWasCalled) {
    ProgressData progress;
    progress.LevelIdIncremental = 5;
    StorageUtils::Save(Base(), &progress, ".bin", true);
    // These changes fall between Save and the wait, when the write may still be running. If the
    // queued work read the live object, the load could see 6 or a half-filled list.
    progress.LevelIdIncremental = 6;
    progress.CompletedLevels.assign(1000, 1);
    StorageUtils::WaitForPendingSaves();
    std::shared_ptr<ProgressData> loaded;
    StorageUtils::TryLoadData(Base(), loaded, ".bin", true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelIdIncremental, 5);
    EXPECT_TRUE(loaded->CompletedLevels.empty());
}

TEST_F(StorageUtilsTest, OfManySavesQueuedAtOnceTheLastOneIsWhatStays) {
    ProgressData progress;
    for (int i = 1; i <= 200; ++i) {
        progress.LevelIdIncremental = i;
        // The saves share one path and are not waited for one by one, so the test fails if an
        // older one can finish last and overwrite record 200.
        StorageUtils::Save(Base(), &progress, ".bin", true);
    }
    StorageUtils::WaitForPendingSaves();
    std::shared_ptr<ProgressData> loaded;
    StorageUtils::TryLoadData(Base(), loaded, ".bin", true);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelIdIncremental, 200);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(StorageUtilsTest, CompareVersionOrdersPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Parts compare as numbers, so 1.10.0 is above 1.9.0, and the first differing part decides, so
    // 2 is above 1.99.99. Absent or empty parts count as zero: "1..2" reads as 1, 0, 2. The
    // twenty-digit parts exceed the range of a 64-bit integer yet must still differ by their last
    // digit.
    const Case cases[] = {
        {"1.4", "1.4.0", 0},
        {"1.10.0", "1.9.0", 1},
        {"", "0", 0},
        {"1.5.2", "1.6.0", -1},
        {"2", "1.99.99", 1},
        {"1..2", "1.0.2", 0},
        {"01.2", "1.02", 0},
        {"1.4.0", "1.4.0.1", -1},
        {"99999999999999999999.1", "99999999999999999998.9", 1},
        // Parts that are not numbers count by their leading digits and never fail.
        {"1.4.0-beta", "1.4.0", 0},
        {"1.6b", "1.6.0", 0},
        {"1.x", "1.0", 0},
        {"rc", "0", 0},
        {"1.7rc1", "1.6.9", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StorageUtils::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must flip the sign, which also checks the equal cases in both
        // directions.
        EXPECT_EQ(StorageUtils::CompareVersion(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
    }
    EXPECT_TRUE(StorageUtils::IsNumericVersion("1.6.0"));
    // An empty version counts as numeric, in line with its comparing equal to "0" above.
    EXPECT_TRUE(StorageUtils::IsNumericVersion(""));
    EXPECT_FALSE(StorageUtils::IsNumericVersion("1.6.0-beta"));
}

TEST_F(StorageUtilsTest, ACloneIsDeepAndAbsentStaysAbsent) {
    auto original = std::make_shared<ProgressData>();
    original->CurrentLevelModel = std::make_shared<game::LevelModel>();
    original->CurrentLevelModel->Wave = 3;
    original->AdsWatchedData.Set(game::CooldownAdsOfferType::HeroExp,
                                 std::make_shared<game::AdsWatchModel>());

    std::shared_ptr<ProgressData> clone = StorageUtils::CloneObjectSerializable(original);
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone->CurrentLevelModel, nullptr);
    // Comparing the pointers shows that nested objects are new ones. The writes to the clone
    // further down confirm it for the level model and for the values held in a dictionary.
    EXPECT_NE(clone->CurrentLevelModel, original->CurrentLevelModel);
    EXPECT_NE(clone->DailyReward, original->DailyReward);
    clone->CurrentLevelModel->Wave = 4;
    clone->AdsWatchedData.At(game::CooldownAdsOfferType::HeroExp)->AdsUsed = 2;
    EXPECT_EQ(original->CurrentLevelModel->Wave, 3);
    EXPECT_EQ(original->AdsWatchedData.At(game::CooldownAdsOfferType::HeroExp)->AdsUsed, 0);
    // Serialising both sides compares the whole record, including fields this test doesn't set.
    EXPECT_EQ(SerializationFactory::SerializeWithSettings(*StorageUtils::CloneObjectSerializable(original)),
              SerializationFactory::SerializeWithSettings(*original));

    EXPECT_EQ(StorageUtils::CloneObjectSerializable(std::shared_ptr<ProgressData>()), nullptr);
    ProgressData withoutSnapshot;
    // The overload that takes a record by reference returns a record, not a pointer, and an absent
    // nested object must stay null rather than become a default one.
    EXPECT_EQ(StorageUtils::CloneObjectSerializable(withoutSnapshot).CurrentLevelModel, nullptr);
}

TEST_F(StorageUtilsTest, Base64FormRoundTrips) {
    game::InstallationDataModel model;
    model.ChestPurchaseData.Set("gold", 2);
    const std::string text = StorageUtils::SerializeBase64(model);
    EXPECT_EQ(StorageUtils::DeserializeBase64<game::InstallationDataModel>(text).ChestPurchaseData.At("gold"),
              2);
    // Braces are outside the Base64 alphabet, so raw JSON is rejected with SaveFormatError instead
    // of being read as a record.
    EXPECT_THROW(StorageUtils::DeserializeBase64<game::InstallationDataModel>("{}"), game::SaveFormatError);
}

TEST_F(StorageUtilsTest, DeleteUserKeepsOnlyThePreferences) {
    ProgressData progress;
    SaveAndWait(&progress);
    engine::Preferences::SetString("Other", "kept");
    // The preferences must be on disk before the deletion, since the directory listing below
    // expects to find their file.
    engine::Preferences::Flush();
    fs::create_directories(DataDir() / "cache" / "deep");
    WriteFile(DataDir() / "cache" / "deep" / "x.txt", "x");
    WriteFile(DataDir() / "generalStatistic.bin", "x");

    StorageUtils::DeleteUser();

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(DataDir())) {
        left.push_back(entry.path().filename().string());
    }
    // Nested folders and files of other names go too, and the data directory itself remains. With
    // a single expected entry, the unspecified order of directory_iterator doesn't matter.
    EXPECT_EQ(left, (std::vector<std::string>{engine::Preferences::FileName}));
    EXPECT_EQ(engine::Preferences::GetString("Other"), "kept");
}

class EncryptionKeyTest : public zktest::EngineTest {};

TEST_F(EncryptionKeyTest, ANewInstallationMakesAGuidKeyAndFlushesItAtOnce) {
    // The test only means something if no key was stored earlier, so it stops here if a
    // preferences file already exists.
    ASSERT_FALSE(fs::exists(engine::Preferences::FilePath()));
    const auto key = SerializationFactory::EncryptionKey().Value();
    ASSERT_TRUE(key.has_value());
    // A GUID in text form has 32 hexadecimal digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(key->size(), 36u);
    EXPECT_TRUE(engine::Guid::Parse(*key).has_value());
    EXPECT_EQ(*key, engine::Preferences::GetString("EncryptionKey"));

    // On disk already, with no flush by anyone else: a crash now loses nothing.
    engine::Preferences::Reset();
    // After the reset this value has to come from the file, so it matches only if creating the key
    // also flushed it.
    EXPECT_EQ(engine::Preferences::GetString("EncryptionKey"), *key);
}

TEST_F(EncryptionKeyTest, LaterStartsUseTheStoredKey) {
    // The key has to be stored before the factory is first asked for it; otherwise a new one would
    // be generated.
    engine::Preferences::SetString("EncryptionKey", "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(SerializationFactory::EncryptionKey().Value(), "11111111-2222-3333-4444-555555555555");
    // Equal output shows that the encoder uses the stored key, and that encryption is repeatable
    // for the same key and text.
    EXPECT_EQ(SerializationFactory::Encoder()->Encrypt("{}"),
              game::Encryptor("11111111-2222-3333-4444-555555555555").Encrypt("{}"));
    SerializationFactory::Reset();
    EXPECT_EQ(SerializationFactory::EncryptionKey().Value(), "11111111-2222-3333-4444-555555555555");
}

// The game makes ASCII keys, but a key outside ASCII in the preference must still read its own saves.
TEST_F(EncryptionKeyTest, AKeyOutsideAsciiReadsItsOwnSaves) {
    // The key mixes characters that take two, four and three bytes in UTF-8, and the record's own
    // text below adds more of the longer ones.
    engine::Preferences::SetString("EncryptionKey", "ключ-😀-中");
    ProgressData progress;
    progress.LevelIdIncremental = 4;
    progress.KeyValueData.Set("€", "阭😀");
    const std::string base = (DataDir() / "progress").string();
    StorageUtils::Save(base, &progress, ".bin", true);
    StorageUtils::WaitForPendingSaves();
    // A later run: the key is read again from the preference.
    SerializationFactory::Reset();
    std::shared_ptr<ProgressData> loaded;
    EXPECT_TRUE(StorageUtils::TryLoadData(base, loaded, ".bin", true));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LevelIdIncremental, 4);
    EXPECT_EQ(loaded->KeyValueData.At("€"), "阭😀");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(EncryptionKeyTest, ABlankStoredKeyIsReplaced) {
    // A key of spaces counts as no key, so a fresh GUID is generated instead of scrambling saves
    // with blanks.
    engine::Preferences::SetString("EncryptionKey", "   ");
    const auto key = SerializationFactory::EncryptionKey().Value();
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(engine::Guid::Parse(*key).has_value());
}

}  // namespace
