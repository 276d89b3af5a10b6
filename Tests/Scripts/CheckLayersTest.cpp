/*
 * Runs the check-layers script on small source trees and compares its exit code and messages with
 * what each tree should give. The fixture makes an empty repository in the temporary folder, Write
 * fills it, and Run starts the script with that folder as its argument. Most rules are cases of
 * one parameterised test, each a set of files and the expected message. The last test checks that
 * several breaches in one tree are all reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

using Outcome = zktest::CommandOutcome;

// A small repository of its own for each case, checked by the real script.
class CheckLayersTest : public zktest::StaticsTest {
protected:
    // The process id and a random number keep test processes running side by side out of each
    // other's trees. Source and Engine are created up front, so both folders exist even when a
    // case writes files to only one.
    CheckLayersTest() {
        std::random_device rd;
        _root = fs::temp_directory_path() / ("zk-layers-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(rd()));
        fs::create_directories(_root / "Source");
        fs::create_directories(_root / "Engine");
    }
    ~CheckLayersTest() override {
        std::error_code ec;
        // The overload with an error code does not throw when a file cannot be removed; an
        // exception leaving a destructor would end the whole test program.
        fs::remove_all(_root, ec);
    }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((_root / path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Run starts the script.
        std::ofstream(_root / path) << text;
    }

    // The quotes keep paths with spaces in one piece, and 2>&1 joins the error stream to the
    // output, so messages are found whichever stream they go to.
    Outcome Run() {
        return zktest::RunCommand("python3 '" + std::string(ZK_SOURCE_DIR) + "/scripts/check-layers' '" +
                                  _root.string() + "' 2>&1");
    }

private:
    fs::path _root;
};

constexpr const char* Leaf = "#pragma once\n// layer: leaf\n";

// One tree and its verdict. Name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores. Files maps a path from the root to its text, and Failure is a
// piece of the expected output, not the whole of it.
struct Case {
    const char* Name;
    std::map<std::string, std::string> Files;
    // Empty: the tree passes.
    std::string Failure;
};

class CheckLayersCaseTest : public CheckLayersTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CheckLayersCaseTest, PassesOrFailsNamingFileAndLine) {
    for (const auto& [path, text] : GetParam().Files) {
        Write(path, text);
    }
    Outcome outcome = Run();
    if (GetParam().Failure.empty()) {
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
    } else {
        // Python also exits with 1 on an uncaught exception, so the code alone would not show that
        // the script found the breach; the message has to match too.
        EXPECT_EQ(outcome.ExitCode, 1) << outcome.Output;
        EXPECT_NE(outcome.Output.find(GetParam().Failure), std::string::npos) << outcome.Output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trees, CheckLayersCaseTest,
    ::testing::Values(
        Case{"DownwardIncludesPass",
             {{"Source/Core/Bus.h", "#pragma once\n"},
              {"Source/Utils/Text.h", "#pragma once\n#include \"Source/Core/Bus.h\"\n#include <string>\n"},
              {"Source/Game/UI/Popup.cpp", "#include \"Source/Utils/Text.h\"\n#include \"Engine/Scene/Node.h\"\n"},
              {"Engine/Scene/Node.h", "#pragma once\n"}},
             ""},
        Case{"AnUpwardIncludeFails",
             {{"Source/Game/UI/Popup.h", "#pragma once\n"},
              {"Source/Utils/Text.h", "#pragma once\n\n#include \"Source/Game/UI/Popup.h\"\n"}},
             "Source/Utils/Text.h:3: Utils (Utils) includes Source/Game/UI/Popup.h"},
        Case{"PeersOfOneBandMayIncludeEachOther",
             {{"Source/Game/Logic/Coins.h", "#pragma once\n"},
              {"Source/Game/Buildings/Mine.h", "#pragma once\n#include \"Source/Game/Logic/Coins.h\"\n"},
              {"Source/Shop/Offer.cpp", "#include \"Source/Game/Buildings/Mine.h\"\n"}},
             ""},
        Case{"EngineIncludingTheGameFails",
             {{"Source/Core/Bus.h", "#pragma once\n"},
              {"Engine/Core/Log.cpp", "// the log\n#include \"Source/Core/Bus.h\"\n"}},
             "Engine/Core/Log.cpp:2: Engine/ includes Source/Core/Bus.h"},
        Case{"AnyFolderMayIncludeALeafHeader",
             {{"Source/Game/Logic/Kind.h", std::string(Leaf) + "#include \"Engine/Core/Math.h\"\n"},
              {"Engine/Core/Math.h", "#pragma once\n"},
              {"Source/Economy/Row.h", std::string(Leaf) + "#include \"Source/Game/Logic/Kind.h\"\n"},
              {"Source/Utils/Names.cpp", "#include \"Source/Economy/Row.h\"\n"}},
             ""},
        Case{"ALeafHeaderIncludingANonLeafFails",
             {{"Source/Core/Bus.h", "#pragma once\n"},
              {"Source/Economy/Row.h", std::string(Leaf) + "#include <vector>\n#include \"Source/Core/Bus.h\"\n"}},
             "Source/Economy/Row.h:4: the leaf header includes Source/Core/Bus.h, which is not a leaf header"},
        Case{"ALeafHeaderIncludingEngineBeyondCoreFails",
             {{"Engine/Scene/Node.h", "#pragma once\n"},
              {"Source/Economy/Row.h", std::string(Leaf) + "#include \"Engine/Scene/Node.h\"\n"}},
             "Source/Economy/Row.h:3: the leaf header includes Engine/Scene/Node.h"},
        Case{"ALeafHeaderMayUseTheRecordHelpers",
             {{"Source/Serialization/EnumNames.h", "#pragma once\n#include <array>\n"},
              {"Source/Game/Logic/Kind.h", std::string(Leaf) + "#include \"Source/Serialization/EnumNames.h\"\n"}},
             ""},
        Case{"TheContextHeaderMayNotIncludeAFeature",
             {{"Source/Game/Logic/Coins.h", "#pragma once\n"},
              {"Source/Game/Get.h", "#pragma once\n#include \"Source/Game/Logic/Coins.h\"\n"}},
             "Source/Game/Get.h:2: the game context's header includes Source/Game/Logic/Coins.h"},
        Case{"TheContextSourceMayIncludeWhatItConstructs",
             {{"Source/Game/View/LevelView.h", "#pragma once\n"},
              {"Source/Core/Bus.h", "#pragma once\n"},
              {"Source/Game/Get.h", "#pragma once\n#include \"Source/Core/Bus.h\"\n"},
              {"Source/Game/Get.cpp", "#include \"Source/Game/Get.h\"\n#include \"Source/Game/View/LevelView.h\"\n"},
              {"Source/Storage/Save.cpp", "#include \"Source/Game/Get.h\"\n"}},
             ""},
        Case{"CoreIncludingTheContextFails",
             {{"Source/Game/Get.h", "#pragma once\n"},
              {"Source/Core/Bus.cpp", "#include \"Source/Game/Get.h\"\n"}},
             "Source/Core/Bus.cpp:1: Core includes the game context"},
        Case{"AFolderWithoutABandFails",
             {{"Source/Game/Weather/Rain.h", "#pragma once\n"}},
             "Source/Game/Weather/Rain.h:1: Source/Game/Weather has no place in Source's layer order"},
        Case{"AnIncludeNotWrittenFromTheRootFails",
             {{"Source/Core/Bus.h", "#pragma once\n"}, {"Source/Core/Bus.cpp", "#include \"Bus.h\"\n"}},
             "Source/Core/Bus.cpp:1: includes \"Bus.h\": includes are written from the repository root"},
        Case{"AnIncludeInsideABlockCommentIsNotAnInclude",
             {{"Source/Game/UI/Popup.h", "#pragma once\n"},
              {"Source/Utils/Text.h", "#pragma once\n/*\n#include \"Source/Game/UI/Popup.h\"\n*/\n"}},
             ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

TEST_F(CheckLayersTest, EveryBrokenIncludeIsListed) {
    Write("Source/Game/UI/Popup.h", "#pragma once\n");
    Write("Source/Core/A.h", "#pragma once\n#include \"Source/Game/UI/Popup.h\"\n");
    Write("Source/Utils/B.h", "#pragma once\n#include \"Source/Game/UI/Popup.h\"\n");
    Outcome outcome = Run();
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Output.find("Source/Core/A.h:2:"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find("Source/Utils/B.h:2:"), std::string::npos) << outcome.Output;
    EXPECT_NE(outcome.Output.find("2 include(s) break the layer order"), std::string::npos) << outcome.Output;
}

}  // namespace
