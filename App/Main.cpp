/*
 * Runs the program in two stages: main turns the arguments into checked options, then Run builds
 * the application, plays it and takes it down. Run picks one of three loops: the window's, the
 * bounded one at full speed, or the paced one. They share the stop flag that the signal handlers
 * set. A refused option ends with exit code 2 from either stage, another standard exception in Run
 * with 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>

#include <fmt/format.h>

#include "App/AutoplayScreen.h"
#include "App/CommandLine.h"
#include "App/GameLoop.h"
#include "App/QuitSignals.h"
#include "App/WindowRun.h"
#include "Content/ContentScenes.h"
#include "Content/LevelRoadWiring.h"
#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Storage/DataFolder.h"
#include "Source/Game/DebugTools/Autoplay/AutoplayPlayer.h"
#include "Source/Game/GameEntry.h"

namespace {

namespace fs = std::filesystem;

// Exit codes.
constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int Run(const app::CommandLine& options) {
    // Comes before the application is built, so a signal during loading is kept and the loop ends
    // before its first step.
    app::QuitSignals::Install();

    engine::ApplicationSettings settings;
    // Without --seed every run differs; the seed is logged so that a run can be replayed.
    settings.Seed = options.Seed ? *options.Seed : std::random_device{}();
    settings.DataFolder =
        options.DataDir.empty() ? engine::DataFolder::DefaultPath() : fs::absolute(options.DataDir);
    settings.ResourceRoot = fs::absolute(options.ResourceRoot);
    engine::Log::Info(app::StartLine(settings.Seed, settings.DataFolder, settings.ResourceRoot));

    // Declared outside the block because they are logged after the application is gone.
    int64_t frames = 0;
    double seconds = 0;
    int code = ExitOk;
    {
        // Lives in its own block so that it is destroyed before the statics are reset below.
        engine::Application application(settings);
        content::RegisterScenes();
        content::InstallLevelRoad();
        game::InstallGameEntry();
        // The window goes before the application does.
        std::unique_ptr<app::WindowRun> window;
        if (options.Window) {
            window = std::make_unique<app::WindowRun>(application, options);
        }
        application.Boot("Loading");
        if (options.Autoplay) {
            game::AutoplayPlayer::SetScreen(app::InterfaceScreen());
            // 0 stands for no --levels; ParseLevels refuses 0, so the two can't be confused.
            game::AutoplayPlayer::Start(options.Levels.value_or(0));
        }
        // Tested first because a window applies --frames and --seconds itself, from its copy of
        // the options.
        if (window) {
            code = window->Run(app::QuitSignals::Requested()) == 0 ? ExitOk : ExitFailure;
        } else if (options.Frames || options.Seconds) {
            app::RunBounded(application, options.Frames, options.Seconds, app::QuitSignals::Requested());
        } else {
            app::RunPaced(application, app::QuitSignals::Requested());
        }
        frames = application.GetTime().FrameCount;
        seconds = application.GetTime().UnscaledTime;
    }
    engine::Log::Info(fmt::format("Zonekeep stopped after {} frames ({:.3f} s)", frames, seconds));
    // The statics go in their reset order, as between tests, not in whatever order the program's exit would
    // destroy them: a service's destructor reaches into the audio's statics, which may be gone by then.
    engine::StaticReset::ResetAll();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine options;
    try {
        // Skips the program name. With argc 0 there is none, so the count stays 0 rather than
        // becoming -1.
        options = app::ParseCommandLine(argc > 0 ? argc - 1 : 0, argc > 0 ? argv + 1 : argv);
        if (options.Help) {
            std::fputs(app::HelpText().c_str(), stdout);
            return ExitOk;
        }
        if (options.ResourceRoot.empty()) {
            options.ResourceRoot = app::DefaultResourceRoot();
        }
        app::CheckResourceRoot(options.ResourceRoot);
    } catch (const app::CommandLineError& e) {
        std::fprintf(stderr, "zonekeep: %s\n", e.what());
        return ExitUsage;
    }
    try {
        return Run(options);
    } catch (const app::CommandLineError& e) {
        // Reached, for one, by --window in a build without a desktop window: the options parse,
        // and WindowRun's constructor refuses.
        std::fprintf(stderr, "zonekeep: %s\n", e.what());
        return ExitUsage;
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Zonekeep failed: {}", e.what()));
        return ExitFailure;
    }
}
