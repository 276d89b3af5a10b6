/*
 * Checks which folder DataFolder answers with, when that folder appears on disk and what gets
 * logged when it cannot be made. DataFolder keeps its state in statics, so a test chooses a path
 * with SetPath or clears it with Reset, and then calls Path and looks at the disk and the log.
 * Everything happens below a TempFolder. Environment variables belong to the whole process, so
 * tests that change them go through a scoped object that restores them.
 */
#include "Engine/Storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Tests/Engine/Storage/TempFolder.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // A null value unsets the variable, which is a different case from setting it to an empty
    // string.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string because the pointer from getenv may no longer hold the old text
            // once setenv has run.
            _old = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            ::unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    // Empty when the variable did not exist before, so the destructor unsets it instead of leaving
    // an empty value behind.
    std::optional<std::string> _old;
};

class DataFolderTest : public zktest::StaticsTest {
protected:
    TempFolder _folder;
};

TEST_F(DataFolderTest, SetPathIsUsedAndCreated) {
    // Two missing levels, so the parent has to be created as well.
    auto path = _folder / "nested" / "data";
    DataFolder::SetPath(path);
    EXPECT_EQ(DataFolder::Path(), path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(DataFolderTest, DefaultComesFromTheEnvironment) {
    // Kept as named strings because the table below stores c_str() pointers into them.
    auto xdg = (_folder / "xdg").string();
    auto home = (_folder / "home").string();
    struct Case {
        const char* what;
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;
    };
    // Only an absolute, non-empty XDG_DATA_HOME counts; the other three cases fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"data home set", xdg.c_str(), home.c_str(), _folder / "xdg" / "zonekeep"},
        {"data home unset", nullptr, home.c_str(), _folder / "home" / ".local" / "share" / "zonekeep"},
        {"data home empty", "", home.c_str(), _folder / "home" / ".local" / "share" / "zonekeep"},
        {"data home relative", "relative/dir", home.c_str(),
         _folder / "home" / ".local" / "share" / "zonekeep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnvironment homeVariable("HOME", c.home);
        // Clears what the previous case left, so that Path has to work from the variables just
        // set.
        DataFolder::Reset();
        EXPECT_EQ(DataFolder::DefaultPath(), c.expected);
        EXPECT_EQ(DataFolder::Path(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST_F(DataFolderTest, ResetForgetsTheSetPath) {
    ScopedEnvironment dataHome("XDG_DATA_HOME", (_folder / "xdg").c_str());
    DataFolder::SetPath(_folder / "chosen");
    DataFolder::Reset();
    EXPECT_EQ(DataFolder::Path(), _folder / "xdg" / "zonekeep");
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsLoggedNotThrown) {
    // A regular file in the parent's place makes the creation fail whatever rights the user has.
    TempFolder::WriteText(_folder / "file", "x");
    auto impossible = _folder / "file" / "data";
    DataFolder::SetPath(impossible);
    // Capturing starts after SetPath, so the error checked below has to come from Path.
    LogCapture log;
    EXPECT_EQ(DataFolder::Path(), impossible);
    EXPECT_TRUE(log.Contains(LogLevel::Error, impossible.string()));

    // Tried again once the obstacle is gone.
    std::filesystem::remove(_folder / "file");
    EXPECT_EQ(DataFolder::Path(), impossible);
    EXPECT_TRUE(std::filesystem::is_directory(impossible));
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReportedOnceHoweverOftenItIsAskedFor) {
    TempFolder::WriteText(_folder / "file", "x");
    DataFolder::SetPath(_folder / "file" / "data");
    LogCapture log;
    for (int i = 0; i < 8; ++i) {
        DataFolder::Path();
    }
    // Eight failing calls give one error; the count reaches 2 only after SetPath names a different
    // folder.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // Another folder is another report.
    DataFolder::SetPath(_folder / "file" / "other");
    DataFolder::Path();
    DataFolder::Path();
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(DataFolderTest, TheFirstUseRemovesTheTemporaryFilesOfInterruptedRuns) {
    const auto folder = _folder / "data";
    std::filesystem::create_directories(folder);
    // Both files are in place before the first Path call, and only the one with the .tmp. part in
    // its name may go.
    TempFolder::WriteText(folder / "progress.bin.tmp.99999999.4", "a whole copy");
    TempFolder::WriteText(folder / "progress.bin", "kept");
    DataFolder::SetPath(folder);
    LogCapture log;

    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_FALSE(std::filesystem::exists(folder / "progress.bin.tmp.99999999.4"));
    EXPECT_TRUE(std::filesystem::exists(folder / "progress.bin"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed 1 stale temporary file"));

    // Later uses leave the folder alone: a file of this run that looked stale would not be touched.
    TempFolder::WriteText(folder / "other.tmp.99999999.5", "later");
    // The first use is over, so this call must not clean again, although the name has the same
    // form as the one removed above.
    DataFolder::Path();
    EXPECT_TRUE(std::filesystem::exists(folder / "other.tmp.99999999.5"));
}

}  // namespace
}  // namespace engine
