#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Backends/Desktop/DesktopSettings.h"
#include "Engine/Backends/Desktop/SdlRenderer.h"
#include "Engine/Core/Math/Color.h"
#include "Tests/Engine/Storage/TempFolder.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

using Outcome = zktest::CommandOutcome;

// The real executable, run as a player or CI would run it, into a folder of its own.
class ScreenshotTest : public zktest::StaticsTest {
protected:
    const fs::path& Folder() const { return _folder.Path(); }

    Outcome Run(const std::string& arguments) {
        std::string command = std::string("'") + ZK_ZONEKEEP + "' --data-dir '" + (Folder() / "data").string() +
                              "' --seed 7 " + arguments + " 2>&1";
        return zktest::RunCommand(command);
    }

    // The pixels of a PNG file; none when it can't be read.
    using Picture = engine::desktop::FramePixels;
    static std::optional<Picture> Load(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) {
            return std::nullopt;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        Picture picture{rgba->w, rgba->h, {}};
        for (int y = 0; y < rgba->h; ++y) {
            auto* row = reinterpret_cast<const engine::Color32*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
            picture.Pixels.insert(picture.Pixels.end(), row, row + rgba->w);
        }
        SDL_FreeSurface(rgba);
        return picture;
    }

private:
    engine::testing::TempFolder _folder;
};

TEST_F(ScreenshotTest, TheGameWritesItsFrameAsAPngAtTheReferenceSizeWithoutADisplay) {
    fs::path shot = Folder() / "boot.png";
    Outcome run = Run("--window --screenshot '" + shot.string() + "' --frames 30");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Screenshot of frame 30 written to " + shot.string()), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("Zonekeep stopped after 30 frames"), std::string::npos) << run.Output;
    std::optional<Picture> picture = Load(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 1080);
    EXPECT_EQ(picture->Height, 1920);
    // At frame 30 of a fast run the boot is still behind the transition screen, which is black to its edges
    // and covers the window's background.
    engine::Color32 black{0, 0, 0, 255};
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1079, 0}, std::pair{0, 1919}, std::pair{1079, 1919}}) {
        EXPECT_EQ(picture->At(x, y), black) << x << ", " << y;
    }
}

// Level 1's preparation as a player first sees it: the grid, the activation zone, the gate and the card strip where
// the templates put them (the shipped Level_Basic under the level camera, framed by the HUD so that the grid stands
// above the bottom panel with the level's start cards).
TEST_F(ScreenshotTest, TheFirstLevelsPreparationShowsTheGridTheZoneTheGateAndTheCardStrip) {
    fs::path shot = Folder() / "level1.png";
    Outcome run = Run("--window --screenshot '" + shot.string() + "' --frames 120");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Showing stage Preparation"), std::string::npos) << run.Output;
    std::optional<Picture> picture = Load(shot);
    ASSERT_TRUE(picture);
    auto near = [&](int x, int y, engine::Color32 want) {
        engine::Color32 got = picture->At(x, y);
        return std::abs(got.r - want.r) <= 12 && std::abs(got.g - want.g) <= 12 && std::abs(got.b - want.b) <= 12;
    };
    // The grid's centre stands at the HUD's focus marker, 1060 px above the bottom; cells are 120 px.
    EXPECT_TRUE(near(780, 920, {140, 179, 107, 255})) << "a grid cell";
    EXPECT_TRUE(near(140, 1320, {124, 173, 191, 255})) << "the activation zone on cell (0, 0), above the strip";
    EXPECT_TRUE(near(250, 255, {122, 84, 51, 255})) << "the gate";
    EXPECT_TRUE(near(600, 1714, {37, 46, 45, 255})) << "the card strip";
    EXPECT_TRUE(near(1000, 1850, {37, 46, 45, 255})) << "the card strip, with no world label drawn over it";
    EXPECT_TRUE(near(60, 1800, {237, 224, 199, 255})) << "the first card";
    EXPECT_TRUE(near(140, 1701, {64, 140, 242, 255})) << "the first card's building";
}

TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    fs::path shot = Folder() / "missing" / "folder" / "shot.png";
    Outcome run = Run("--window --screenshot '" + shot.string() + "' --frames 2");
    EXPECT_EQ(run.ExitCode, 1) << run.Output;
    EXPECT_NE(run.Output.find("Screenshot " + shot.string() + " not written"), std::string::npos) << run.Output;
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(ScreenshotTest, AScreenshotWantsTheWindowAndItsFrame) {
    Outcome run = Run("--screenshot shot.png --frames 2");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Output.find("zonekeep: --screenshot needs --window"), std::string::npos) << run.Output;
}

}  // namespace
