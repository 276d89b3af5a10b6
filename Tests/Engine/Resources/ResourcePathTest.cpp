/*
 * These table-driven tests pin the path rules that resource lookups rest on. Accepted spellings
 * are reduced to one canonical form, while spellings that could climb out of the root, or that
 * name nothing, throw a ResourceError naming the path and the reason. Resolve builds on that
 * normalisation and on the extension check to produce a file path below a given root. The calls
 * need no fixture, and no file is created for them.
 */
#include "Engine/Resources/ResourcePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Errors.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(ResourcePathTest, RefusesPathsThatCouldLeaveTheRoot) {
    struct Case {
        std::string Path;
        std::string Reason;
    };
    // Some inputs break two rules, and the expected reason fixes which one is reported. A leading
    // backslash counts as absolute, but "..\x" is reported for its backslash. The s suffix matters
    // for the NUL cases, since a plain literal would end at the first NUL.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"../x", "\"..\""},
        {"a/../b", "\"..\""},
        {"a/..", "\"..\""},
        {"..", "\"..\""},
        {"a/./../b", "\"..\""},
        {"a//..//b", "\"..\""},
        {"/abs", "absolute"},
        {"\\abs", "absolute"},
        {"C:/x", "absolute"},
        {"c:x", "absolute"},
        {"a\\b", "backslash"},
        {"..\\x", "backslash"},
        {"a\0b"s, "NUL"},
        {"a/b\0"s, "NUL"},
        {".", "names no resource"},
        {"./", "names no resource"},
        {"//", "absolute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ResourcePath::Printable(c.Path));
        try {
            ResourcePath::Normalize(c.Path);
            // Reached when Normalize returns instead of throwing. The failure is non-fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ResourceError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("\"" + ResourcePath::Printable(c.Path) + "\""), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
        }
    }
}

TEST(ResourcePathTest, NormalizesAcceptedPaths) {
    // Dots are special only when they make up a whole segment: "." is dropped, while "...", "..b"
    // and ".hidden" are ordinary names. One letter and a colon reads as a drive, so "c:x" is
    // refused above but "ab:c/d" passes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Popups/LevelWinPopup", "Popups/LevelWinPopup"},
        {"a//b", "a/b"},
        {"./a/b/", "a/b"},
        {"a/./b", "a/b"},
        {"a///b//", "a/b"},
        {"a/.", "a"},
        {"Prefabs/2D/ActivationZoneHighlightCellView new", "Prefabs/2D/ActivationZoneHighlightCellView new"},
        {"...", "..."},
        {"a/..b/c..", "a/..b/c.."},
        {".hidden/x", ".hidden/x"},
        {"ab:c/d", "ab:c/d"},
        {"Data/table.csv", "Data/table.csv"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        std::string normalized = ResourcePath::Normalize(input);
        EXPECT_EQ(normalized, expected);
        // Normalising twice must change nothing, so a canonical path can be passed through again.
        EXPECT_EQ(ResourcePath::Normalize(normalized), normalized);
    }
}

TEST(ResourcePathTest, FileNameIsTheLastSegment) {
    // FileName takes what follows the last slash without normalising first, so "a/b/" gives an
    // empty name rather than "b".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Settings/AudioSettings", "AudioSettings"},
        {"AudioSettings", "AudioSettings"},
        {"Prefabs/2D/ActivationZoneHighlightCellView new", "ActivationZoneHighlightCellView new"},
        {"Prefabs/2D/Backgrounds/BG_", "BG_"},
        {"a/b/", ""},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ResourcePath::FileName(input), expected) << input;
    }
}

TEST(ResourcePathTest, ResolveStaysUnderTheRoot) {
    // The path is normalised before the extension is appended; otherwise the trailing slash would
    // leave ".json" as a file of its own.
    EXPECT_EQ(ResourcePath::Resolve("/data/res", "Popups//LevelWinPopup/", ".json"),
              std::filesystem::path("/data/res/Popups/LevelWinPopup.json"));
    EXPECT_EQ(ResourcePath::Resolve("/data/res/", "Data/table.csv", ""),
              std::filesystem::path("/data/res/Data/table.csv"));
    EXPECT_EQ(ResourcePath::Resolve("res", "a", ".txt"), std::filesystem::path("res/a.txt"));

    EXPECT_THROW(ResourcePath::Resolve("/data/res", "../secret", ".txt"), ResourceError);
    EXPECT_THROW(ResourcePath::Resolve("/data/res", "/etc/passwd", ""), ResourceError);
}

TEST(ResourcePathTest, RefusesExtensionsThatAreNotPlainNames) {
    // An extension is appended after the path was checked, so a separator in it could undo that
    // check.
    for (const std::string& extension : {"/../../etc/passwd"s, "json"s, ".a/b"s, ".a\\b"s, ".a\0b"s}) {
        SCOPED_TRACE(ResourcePath::Printable(extension));
        EXPECT_THROW(ResourcePath::CheckExtension(extension), ResourceError);
        EXPECT_THROW(ResourcePath::Resolve("/data/res", "a", extension), ResourceError);
    }
    for (const std::string& extension : {""s, ".txt"s, ".json"s, ".tar.gz"s}) {
        EXPECT_NO_THROW(ResourcePath::CheckExtension(extension)) << extension;
    }
}

}  // namespace
}  // namespace engine
