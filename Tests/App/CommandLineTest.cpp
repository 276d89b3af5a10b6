/*
 * Checks the command line from arguments to start-up: what parses into which settings, the wording
 * of refusals, the help text, the check of the resource folder and the line shown at the start.
 * Most tests are tables run row by row. A good row builds its expected CommandLine through With,
 * and a bad row names the message that ErrorOf must bring back. The folder tests work on real
 * entries in a temporary folder.
 */
#include "App/CommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Tests/Engine/Storage/TempFolder.h"
#include "Tests/Support/EngineTest.h"

namespace app {
namespace {

using engine::testing::TempFolder;
namespace fs = std::filesystem;

using Args = std::vector<std::string_view>;

CommandLine Parse(const Args& args) {
    return ParseCommandLine(args);
}

// The message of the CommandLineError the arguments raise; fails the test when they parse.
std::string ErrorOf(const Args& args) {
    try {
        Parse(args);
    } catch (const CommandLineError& e) {
        // Copied into a string, because the text behind what() belongs to the exception and ends
        // with it.
        return e.what();
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still
    // be returned. The empty text then differs from the expected message as well, and such a row
    // reports two failures.
    ADD_FAILURE() << "parsed without an error";
    return {};
}

// Used for failure traces only. A space follows each argument, so {"--frames", "5"} gives
// "--frames 5 "; an argument that holds a space looks like two here.
std::string Joined(const Args& args) {
    std::string out;
    for (auto arg : args) {
        out += std::string(arg) + " ";
    }
    return out;
}

// Starts from a default CommandLine, so that a row names only the fields its flags change. The
// parameter is a plain function pointer, so the lambdas passed in must not capture anything.
CommandLine With(void (*set)(CommandLine&)) {
    CommandLine line;
    set(line);
    return line;
}

// An empty command line is valid and equals a default CommandLine. The seed 4294967295 is the
// highest accepted; the table of bad command lines holds the number after it.
TEST(CommandLineTest, GoodCommandLines) {
    struct Case {
        // These are views, so their text must outlive the table; the string literals in the rows
        // do.
        Args Arguments;
        CommandLine Expected;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{"--frames", "120"}, With([](CommandLine& c) { c.Frames = 120; })},
        {{"--frames=120"}, With([](CommandLine& c) { c.Frames = 120; })},
        {{"--frames", "0"}, With([](CommandLine& c) { c.Frames = 0; })},
        {{"--seconds", "0.5"}, With([](CommandLine& c) { c.Seconds = 0.5; })},
        {{"--seconds=2"}, With([](CommandLine& c) { c.Seconds = 2.0; })},
        {{"--seconds", ".25"}, With([](CommandLine& c) { c.Seconds = 0.25; })},
        {{"--seed", "4294967295"}, With([](CommandLine& c) { c.Seed = 4294967295u; })},
        {{"--seed=0"}, With([](CommandLine& c) { c.Seed = 0u; })},
        {{"--data-dir", "/tmp/zk data"}, With([](CommandLine& c) { c.DataDir = "/tmp/zk data"; })},
        // Only the first '=' separates the value.
        {{"--data-dir=saves=old"}, With([](CommandLine& c) { c.DataDir = "saves=old"; })},
        // A single dash is a value, not a flag.
        {{"--data-dir", "-"}, With([](CommandLine& c) { c.DataDir = "-"; })},
        {{"--resources", "res"}, With([](CommandLine& c) { c.ResourceRoot = "res"; })},
        {{"--resources=../Resources"}, With([](CommandLine& c) { c.ResourceRoot = "../Resources"; })},
        // The later flag wins.
        {{"--frames", "5", "--frames=7"}, With([](CommandLine& c) { c.Frames = 7; })},
        {{"--frames", "10", "--seconds", "1", "--seed", "42", "--data-dir", "d", "--resources", "r"},
         With([](CommandLine& c) {
             c.Frames = 10;
             c.Seconds = 1.0;
             c.Seed = 42u;
             c.DataDir = "d";
             c.ResourceRoot = "r";
         })},
        {{"--window"}, With([](CommandLine& c) { c.Window = true; })},
        {{"--window", "--frames", "3"}, With([](CommandLine& c) {
             c.Window = true;
             c.Frames = 3;
         })},
        // A flag without a value does not end the command line.
        {{"--window", "--seed=4", "--window"}, With([](CommandLine& c) {
             // Giving --window twice is no error and has the same result as giving it once.
             c.Window = true;
             c.Seed = 4u;
         })},
        {{"--frames", "5", "--screenshot", "shot.png", "--window"}, With([](CommandLine& c) {
             // --window comes last here, after the --screenshot that depends on it, so the parser
             // can judge that need only once it has read the later flags.
             c.Window = true;
             c.Frames = 5;
             c.Screenshot = "shot.png";
         })},
        {{"--window", "--screenshot=out/a b.png", "--frames=1"}, With([](CommandLine& c) {
             c.Window = true;
             c.Frames = 1;
             c.Screenshot = "out/a b.png";
         })},
        {{"--autoplay"}, With([](CommandLine& c) { c.Autoplay = true; })},
        {{"--autoplay", "--levels", "3", "--seed=1"}, With([](CommandLine& c) {
             c.Autoplay = true;
             c.Levels = 3;
             c.Seed = 1u;
         })},
        {{"--levels=2", "--autoplay"}, With([](CommandLine& c) {
             // --levels stands before the --autoplay it needs, so the order of the two must not
             // matter.
             c.Autoplay = true;
             c.Levels = 2;
         })},
        {{"--help"}, With([](CommandLine& c) { c.Help = true; })},
        // Parsing stops at --help: what follows is not looked at.
        {{"--frames", "10", "--help", "--bogus"}, With([](CommandLine& c) {
             // Flags read before --help keep their values, so 10 is still expected.
             c.Frames = 10;
             c.Help = true;
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        try {
            // A mismatch inside EXPECT_TRUE prints no field values; the trace above tells which
            // row failed.
            EXPECT_TRUE(Parse(c.Arguments) == c.Expected);
        } catch (const CommandLineError& e) {
            // Caught inside the loop, so that a refused row counts as a failure and the remaining
            // rows still run.
            ADD_FAILURE() << "refused: " << e.what();
        }
    }
}

// Messages are compared whole, so any change to the parser's wording has to be made here too.
TEST(CommandLineTest, BadCommandLines) {
    struct Case {
        Args Arguments;
        std::string Message;
    };
    // A value that starts with two dashes is taken as the next flag: "--frames --seed 1" lacks a
    // value. A single dash does not do that, so "-5" reaches the number check and is refused as
    // negative. Numbers too large to hold, such as 1e999 seconds, get the same message as text
    // that is no number.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown flag '--bogus' (see --help)"},
        {{"--levels", "3"}, "--levels needs --autoplay"},
        {{"--autoplay", "--levels", "0"}, "--levels wants a whole number of levels from 1, got '0'"},
        {{"--autoplay", "--levels", "two"}, "--levels wants a whole number of levels from 1, got 'two'"},
        {{"--autoplay", "--levels"}, "--levels needs a value (--levels N)"},
        {{"--autoplay=1"}, "--autoplay takes no value"},
        {{"--bogus=1"}, "unknown flag '--bogus' (see --help)"},
        {{"--Frames", "1"}, "unknown flag '--Frames' (see --help)"},
        {{"--"}, "unknown flag '--' (see --help)"},
        {{"-h"}, "unexpected argument '-h' (see --help)"},
        {{"stray"}, "unexpected argument 'stray' (see --help)"},
        {{"--frames", "3", "4"}, "unexpected argument '4' (see --help)"},
        // A later flag comes before --help.
        {{"--bogus", "--help"}, "unknown flag '--bogus' (see --help)"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--window=yes"}, "--window takes no value"},
        {{"--window", "on"}, "unexpected argument 'on' (see --help)"},
        {{"--screenshot"}, "--screenshot needs a value (--screenshot FILE)"},
        {{"--screenshot", "a.png", "--frames", "2"}, "--screenshot needs --window"},
        {{"--window", "--screenshot", "a.png"},
         "--screenshot needs --frames N (N at least 1): the frame it writes"},
        {{"--window", "--screenshot", "a.png", "--frames", "0"},
         "--screenshot needs --frames N (N at least 1): the frame it writes"},
        {{"--window", "--screenshot", "a.png", "--seconds", "1"},
         "--screenshot needs --frames N (N at least 1): the frame it writes"},
        {{"--frames"}, "--frames needs a value (--frames N)"},
        {{"--frames="}, "--frames needs a value (--frames N)"},
        {{"--frames", "--seed", "1"}, "--frames needs a value (--frames N)"},
        {{"--frames", ""}, "--frames needs a value (--frames N)"},
        {{"--frames", "abc"}, "--frames wants a whole number of frames, got 'abc'"},
        {{"--frames", "12abc"}, "--frames wants a whole number of frames, got '12abc'"},
        {{"--frames", "1.5"}, "--frames wants a whole number of frames, got '1.5'"},
        {{"--frames", " 5"}, "--frames wants a whole number of frames, got ' 5'"},
        {{"--frames", "+5"}, "--frames wants a whole number of frames, got '+5'"},
        {{"--frames", "99999999999999999999"},
         "--frames wants a whole number of frames, got '99999999999999999999'"},
        {{"--frames", "-5"}, "--frames can't be negative, got '-5'"},
        {{"--frames=-1"}, "--frames can't be negative, got '-1'"},
        {{"--seconds"}, "--seconds needs a value (--seconds S)"},
        {{"--seconds", "soon"}, "--seconds wants a number of seconds, got 'soon'"},
        {{"--seconds", "1s"}, "--seconds wants a number of seconds, got '1s'"},
        {{"--seconds", "inf"}, "--seconds wants a number of seconds, got 'inf'"},
        {{"--seconds", "nan"}, "--seconds wants a number of seconds, got 'nan'"},
        {{"--seconds", "1e999"}, "--seconds wants a number of seconds, got '1e999'"},
        {{"--seconds", "-0.5"}, "--seconds can't be negative, got '-0.5'"},
        {{"--seed"}, "--seed needs a value (--seed N)"},
        {{"--seed", "-1"}, "--seed wants a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed wants a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seed", "0x10"}, "--seed wants a whole number from 0 to 4294967295, got '0x10'"},
        {{"--data-dir"}, "--data-dir needs a value (--data-dir DIR)"},
        {{"--data-dir="}, "--data-dir needs a value (--data-dir DIR)"},
        {{"--resources"}, "--resources needs a value (--resources DIR)"},
        {{"--resources", "--frames", "1"}, "--resources needs a value (--resources DIR)"},
        // What is echoed back cannot break the one line or reach the terminal as control codes.
        {{"--bogus\n[info] forged"}, "unknown flag '--bogus\\x0a[info] forged' (see --help)"},
        {{"--frames", "1\x1b[2J"}, "--frames wants a whole number of frames, got '1\\x1b[2J'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.Arguments));
        EXPECT_EQ(ErrorOf(c.Arguments), c.Message);
    }
}

// The first element is read as an argument, not skipped as a program name, so a caller that has
// main's arguments must leave the program name out.
TEST(CommandLineTest, ArgcArgvSkipsNothing) {
    const char* argv[] = {"--frames", "3", "--seed=9"};
    CommandLine line = ParseCommandLine(3, argv);
    EXPECT_EQ(line.Frames, 3);
    EXPECT_EQ(line.Seed, 9u);
    // The array still holds three elements, so a count of 0 must be enough to stop any reading.
    EXPECT_TRUE(ParseCommandLine(0, argv) == CommandLine{});
}

TEST(CommandLineTest, HelpListsEveryFlag) {
    // The search is for plain substrings: the layout of the help may change freely, but a renamed
    // value such as N or DIR fails here.
    std::string help = HelpText();
    for (const char* flag :
         {"--help", "--frames N", "--seconds S", "--seed N", "--data-dir DIR", "--resources DIR", "--window",
          "--screenshot FILE"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

// Links are followed: one that leads to a folder is accepted, and one that leads nowhere is
// reported as missing.
TEST(CommandLineTest, ResourceRootMustBeAReadableFolder) {
    TempFolder folder;
    fs::create_directories(folder / "res");
    // Serves two rows: as a root that exists but is no folder, and as the parent of a path that
    // cannot exist.
    TempFolder::WriteText(folder / "file.json", "{}");
    fs::create_directory_symlink(folder / "res", folder / "link");
    // "gone" is never created; a symbolic link may name a missing target, so making the link still
    // works.
    fs::create_directory_symlink(folder / "gone", folder / "dangling");

    struct Case {
        fs::path Root;
        std::string Message;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {folder / "res", ""},
        {folder / "link", ""},
        {folder / "missing", "resource folder '" + (folder / "missing").string() + "' does not exist"},
        {folder / "dangling", "resource folder '" + (folder / "dangling").string() + "' does not exist"},
        {folder / "file.json", "resource folder '" + (folder / "file.json").string() + "' is not a folder"},
        {folder / "file.json" / "x",
         "resource folder '" + (folder / "file.json" / "x").string() + "' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Root.string());
        try {
            CheckResourceRoot(c.Root);
            // Reached only when the root is accepted, so a row that expects a refusal fails here.
            // The catch below covers the reverse: a refused root fails a row whose message is
            // empty.
            EXPECT_EQ(c.Message, "");
        } catch (const CommandLineError& e) {
            EXPECT_EQ(e.what(), c.Message);
        }
    }
}

TEST(CommandLineTest, ResourceRootThatCannotBeListedIsRefused) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    TempFolder folder;
    fs::path locked = folder / "locked";
    fs::create_directories(locked);
    // Without permission bits the folder can still be found and recognised through its parent, but
    // its entries cannot be listed. That leads to the "can't be read" message and not to "does not
    // exist".
    fs::permissions(locked, fs::perms::none);
    try {
        CheckResourceRoot(locked);
        ADD_FAILURE() << "accepted";
    } catch (const CommandLineError& e) {
        // The end of the message is the system's own text for the error.
        EXPECT_EQ(std::string(e.what()),
                  "resource folder '" + locked.string() + "' can't be read: Permission denied");
    }
    // Neither ADD_FAILURE nor EXPECT_EQ leaves the test, so this runs after an acceptance and
    // after a CommandLineError alike, and the owner can open the folder again while TempFolder is
    // still in scope.
    fs::permissions(locked, fs::perms::owner_all);
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class StartLineTest : public zktest::StaticsTest {};

TEST_F(StartLineTest, ControlCharactersOfTheFoldersAreEscaped) {
    struct Case {
        std::string Folder;
        std::string Shown;
    };
    // Control bytes, 0x7f among them, appear as \x and two lower-case hex digits, so a line break
    // in a folder name cannot start a new line. The bytes c3 a9, one accented letter in UTF-8,
    // pass unchanged.
    const std::vector<Case> cases = {
        {"/home/ana/zonekeep", "/home/ana/zonekeep"},
        {"/tmp/a\x1b[2Jb", "/tmp/a\\x1b[2Jb"},
        {"/tmp/x\nZonekeep stopped", "/tmp/x\\x0aZonekeep stopped"},
        {"/tmp/tab\there\x7f", "/tmp/tab\\x09here\\x7f"},
        {"/tmp/caf\xc3\xa9", "/tmp/caf\xc3\xa9"},
    };
    for (const Case& c : cases) {
        // The trace shows the escaped form, so that a failure does not print the raw control
        // characters through it.
        SCOPED_TRACE(c.Shown);
        // One folder goes in as both data and resources, so each row checks the escaping in both
        // places.
        EXPECT_EQ(StartLine(7, c.Folder, c.Folder),
                  "Zonekeep starting: seed 7, data " + c.Shown + ", resources " + c.Shown);
    }
}

}  // namespace
}  // namespace app
