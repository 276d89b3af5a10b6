/*
 * The tests drive a process-wide resource store that answers from registered in-memory assets
 * first, then from a cache of earlier reads, then from files under a root directory. Each test
 * gets its own temporary tree, and SetUp points the store at it before the body writes and loads
 * files. Absent resources come back as nullopt in silence, unreadable or malformed ones as nullopt
 * with an error in the log, and refused paths as an exception. Because reads are cached, a
 * rewritten file becomes visible after SetRoot or Reset.
 */
#include "Engine/Resources/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Gives each test a temporary directory with a Resources folder inside it as the root. The extra
// level lets a test place files beside the root, to show that they stay out of reach.
class ResourcesTest : public zktest::StaticsTest {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes running at the same time out of
        // each other's files.
        _base = fs::temp_directory_path() / fmt::format("zk_resources_{}_{}", ::getpid(), info->name());
        // Clears what an earlier run may have left behind under a reused process id.
        fs::remove_all(_base);
        _root = _base / "Resources";
        fs::create_directories(_root);
        // The root is set after its directory exists, and a test that calls Reset has to set it
        // again before files can be read.
        Resources::SetRoot(_root);
    }

    void TearDown() override {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        fs::remove_all(_base, ec);
    }

    void Write(const fs::path& relative, const std::string& content) const {
        WriteAt(_root / relative, content);
    }

    // Creates the parent folders, then replaces the whole file. The stream is closed when the
    // function returns, so a load right after it sees the full content.
    static void WriteAt(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        // Binary mode keeps "\r\n" as written, which the text test compares byte for byte.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << content;
    }

    fs::path _base;
    fs::path _root;
};

TEST_F(ResourcesTest, LoadsJsonAndTextFromTheRoot) {
    // "zeta" comes before "alpha" on purpose: a JSON object that sorts its keys would dump them
    // the other way round.
    Write("Settings/AudioSettings.json", R"({"zeta": 1, "alpha": [true, "x"]})");
    Write("Texts/Hello.txt", "hello\r\nworld\n");
    Write("Data/table.csv", "a;b");

    auto json = Resources::LoadJson("Settings/AudioSettings");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->dump(), R"({"zeta":1,"alpha":[true,"x"]})");  // authored key order is kept

    EXPECT_EQ(Resources::LoadText("Texts/Hello"), "hello\r\nworld\n");
    // The extension may be part of the path, with an empty one passed, or be given separately.
    // Without the argument, LoadText looks for ".txt".
    EXPECT_EQ(Resources::LoadText("Data/table.csv", ""), "a;b");
    EXPECT_EQ(Resources::LoadText("Data/table", ".csv"), "a;b");
    // The same resource under an unnormalised spelling.
    EXPECT_EQ(Resources::LoadJson("./Settings//AudioSettings/"), json);
}

TEST_F(ResourcesTest, MissingGivesNulloptWithoutLogging) {
    Write("Popups/Other.json", "{}");
    LogCapture capture;

    EXPECT_EQ(Resources::LoadJson("Popups/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Popups/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Popups/Other"), std::nullopt);             // only the .json exists
    EXPECT_EQ(Resources::LoadJson("Popups/Other.json/Inner"), std::nullopt);  // a file in the way
    EXPECT_FALSE(Resources::Exists("Popups/Missing", ".json"));

    // Takes away the root that SetUp set, so even the existing Popups/Other.json can no longer be
    // found.
    Resources::Reset();
    EXPECT_EQ(Resources::LoadJson("Popups/Other"), std::nullopt);  // no root at all

    EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0u);
}

TEST_F(ResourcesTest, MalformedJsonLogsAnErrorAndGivesNullopt) {
    Write("Popups/Broken.json", R"({"a": 1,)");
    {
        LogCapture capture;
        EXPECT_EQ(Resources::LoadJson("Popups/Broken"), std::nullopt);
        // Exactly one error: the failure must not be reported again by another layer.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Resource Popups/Broken is not valid JSON: "));
    }
    // A failure is not cached: once the file is fixed it loads.
    Write("Popups/Broken.json", R"({"a": 1})");
    EXPECT_EQ(Resources::LoadJson("Popups/Broken"), ordered_json({{"a", 1}}));
}

TEST_F(ResourcesTest, ADeeplyNestedFileIsRefusedWithAShortLine) {
    // The brackets balance, so the text is well-formed JSON and depth is the one reason left to
    // refuse it.
    Write("Settings/Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    LogCapture capture;
    EXPECT_EQ(Resources::LoadJson("Settings/Deep"), std::nullopt);
    // Fatal on purpose, because the next line reads entry 0.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    const std::string line = capture.Entries(LogLevel::Error)[0].Message;
    EXPECT_NE(line.find("nested deeper"), std::string::npos) << line.substr(0, 300);
    // The file has 200,000 characters, so this bound shows that the log line doesn't quote the
    // content.
    EXPECT_LT(line.size(), 400u);
}

TEST_F(ResourcesTest, AFolderInPlaceOfAFileLogsAnError) {
    // A directory with the name the lookup would open. Unlike a missing file this is logged, yet
    // Exists still says no.
    fs::create_directories(_root / "Popups/Odd.json");
    LogCapture capture;
    EXPECT_EQ(Resources::LoadJson("Popups/Odd"), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Resource Popups/Odd could not be read"));
    EXPECT_FALSE(Resources::Exists("Popups/Odd", ".json"));
}

TEST_F(ResourcesTest, SuccessfulReadsAreCachedUntilTheRootChanges) {
    Write("Settings/Game.json", R"({"v": 1})");
    Write("Texts/Note.txt", "one");
    // These first loads fill the cache; without them the stale values expected below could not
    // appear.
    ASSERT_EQ(Resources::LoadJson("Settings/Game"), ordered_json({{"v", 1}}));
    ASSERT_EQ(Resources::LoadText("Texts/Note"), "one");

    Write("Settings/Game.json", R"({"v": 2})");
    Write("Texts/Note.txt", "two");
    // The old value under another spelling shows that the cache is keyed by the normalised path.
    EXPECT_EQ(Resources::LoadJson("./Settings/Game"), ordered_json({{"v", 1}}));
    EXPECT_EQ(Resources::LoadText("Texts//Note"), "one");

    // Setting the same root again is enough to drop the cached reads.
    Resources::SetRoot(_root);
    EXPECT_EQ(Resources::LoadJson("Settings/Game"), ordered_json({{"v", 2}}));
    EXPECT_EQ(Resources::LoadText("Texts/Note"), "two");
}

TEST_F(ResourcesTest, RegisteredAssetsWinOverFilesUntilUnregistered) {
    Write("Popups/LevelWinPopup.json", R"({"from": "file"})");
    Write("Texts/Intro.txt", "file");
    // Reading first puts the files in the cache; registration must still win over it.
    ASSERT_EQ(Resources::LoadJson("Popups/LevelWinPopup"), ordered_json({{"from", "file"}}));
    ASSERT_EQ(Resources::LoadText("Texts/Intro"), "file");

    // Registration normalises its path as loading does, so this odd spelling replaces the plain
    // one.
    Resources::RegisterJson("./Popups//LevelWinPopup", {{"from", "memory"}});
    Resources::RegisterText("Texts/Intro/", "memory");
    // Text assets are kept apart by extension, so this one sits beside the ".txt" asset of the
    // same path.
    Resources::RegisterText("Texts/Intro", "csv in memory", ".csv");
    EXPECT_EQ(Resources::LoadJson("Popups/LevelWinPopup"), ordered_json({{"from", "memory"}}));
    EXPECT_EQ(Resources::LoadText("Texts/Intro"), "memory");
    EXPECT_EQ(Resources::LoadText("Texts/Intro", ".csv"), "csv in memory");
    EXPECT_TRUE(Resources::Exists("Texts/Intro", ".csv"));

    // Unregister takes no extension and removes whatever was registered under the path, here both
    // the ".txt" and the ".csv" text. The cache and the files are untouched, so loads fall back to
    // them.
    Resources::Unregister("Popups/LevelWinPopup");
    Resources::Unregister("Texts/Intro");
    EXPECT_EQ(Resources::LoadJson("Popups/LevelWinPopup"), ordered_json({{"from", "file"}}));
    EXPECT_EQ(Resources::LoadText("Texts/Intro"), "file");
    EXPECT_FALSE(Resources::Exists("Texts/Intro", ".csv"));
}

TEST_F(ResourcesTest, RegisteredAssetsNeedNoRoot) {
    Resources::Reset();
    Resources::RegisterJson("Prefabs/Test", {{"name", "Root"}});
    Resources::RegisterText("Tutorials/Modules/First", "step");

    EXPECT_FALSE(Resources::HasRoot());
    EXPECT_EQ(Resources::LoadJson("Prefabs/Test"), ordered_json({{"name", "Root"}}));
    EXPECT_EQ(Resources::LoadText("Tutorials/Modules/First"), "step");
    EXPECT_TRUE(Resources::Exists("Prefabs/Test", ".json"));
    // Without an extension Exists asks for ".txt", so the registered JSON does not count.
    EXPECT_FALSE(Resources::Exists("Prefabs/Test"));
}

TEST_F(ResourcesTest, ExistsSeesFilesAndRegisteredAssets) {
    Write("Economy/Shop.json", "{}");
    Write("Texts/A.txt", "");
    // A registered JSON asset answers to the ".json" extension, although no such file exists.
    Resources::RegisterJson("Economy/Level", ordered_json::object());

    EXPECT_TRUE(Resources::Exists("Economy/Shop", ".json"));
    EXPECT_TRUE(Resources::Exists("Economy/Shop.json", ""));
    EXPECT_TRUE(Resources::Exists("Texts/A"));
    EXPECT_TRUE(Resources::Exists("Economy/Level", ".json"));
    EXPECT_FALSE(Resources::Exists("Economy/Shop"));
    EXPECT_FALSE(Resources::Exists("Economy", ""));  // a folder is no resource
    EXPECT_EQ(Resources::LoadText("Texts/A"), "");   // empty but present
}

TEST_F(ResourcesTest, ResetForgetsRootRegisteredAssetsAndCache) {
    Write("Settings/Game.json", R"({"v": 1})");
    Resources::RegisterJson("Prefabs/Test", {{"x", 1}});
    Resources::RegisterText("Texts/T", "t");
    ASSERT_TRUE(Resources::LoadJson("Settings/Game").has_value());

    Resources::Reset();
    EXPECT_FALSE(Resources::HasRoot());
    EXPECT_EQ(Resources::Root(), fs::path());
    EXPECT_EQ(Resources::LoadJson("Prefabs/Test"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Texts/T"), std::nullopt);
    EXPECT_EQ(Resources::LoadJson("Settings/Game"), std::nullopt);  // the cache went too

    // With the root back, files load again, but registered assets are gone until they are
    // registered anew.
    Resources::SetRoot(_root);
    EXPECT_EQ(Resources::Root(), _root);
    EXPECT_EQ(Resources::LoadJson("Prefabs/Test"), std::nullopt);
    EXPECT_EQ(Resources::LoadJson("Settings/Game"), ordered_json({{"v", 1}}));
}

TEST_F(ResourcesTest, EveryEntryPointRefusesPathsOutsideTheRoot) {
    // A real file just outside the root: a refused path must never reach it.
    WriteAt(_base / "secret.txt", "secret");
    WriteAt(_base / "secret.json", R"({"secret": true})");

    // Wraps each call in one signature so that the loops below can try every refused path on every
    // entry point. Results are dropped because only the exception matters.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> entryPoints = {
        {"LoadText", [](const std::string& p) { Resources::LoadText(p); }},
        {"LoadJson", [](const std::string& p) { Resources::LoadJson(p); }},
        {"RegisterText", [](const std::string& p) { Resources::RegisterText(p, "x"); }},
        {"RegisterJson", [](const std::string& p) { Resources::RegisterJson(p, ordered_json::object()); }},
        {"Unregister", [](const std::string& p) { Resources::Unregister(p); }},
        {"Exists", [](const std::string& p) { Resources::Exists(p); }},
    };
    // Covers a direct climb, a climb hidden behind a segment, an absolute path to a file base that
    // really lies there, an empty path and a backslash.
    const std::vector<std::string> refused = {"../secret", "a/../../secret", (_base / "secret").string(), "",
                                              "..\\secret"};
    for (const auto& [name, call] : entryPoints) {
        for (const auto& path : refused) {
            SCOPED_TRACE(name + " " + path);
            EXPECT_THROW(call(path), ResourceError);
        }
    }
    // Appended to "secret" under the root, this extension would lead back out to the secret.txt
    // written above.
    EXPECT_THROW(Resources::LoadText("secret", "/../../secret.txt"), ResourceError);
    EXPECT_THROW(Resources::RegisterText("a", "x", "/x"), ResourceError);
    EXPECT_THROW(Resources::Exists("a", "/../x"), ResourceError);
}

}  // namespace
}  // namespace engine
