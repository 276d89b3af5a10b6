#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

// A command line the executable refuses; the message is one line, without the program name.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the flags asked for. Unset values fall back to defaults chosen by the caller.
struct CommandLine {
    bool Help = false;
    // Quit after this many frames.
    std::optional<int64_t> Frames;
    // Quit after this much simulated time, seconds.
    std::optional<double> Seconds;
    std::optional<uint32_t> Seed;
    // Empty: the per-user data folder.
    std::filesystem::path DataDir;
    // Empty: Resources/ beside the executable.
    std::filesystem::path ResourceRoot;
    // In a desktop window instead of headless.
    bool Window = false;
    // Write the last frame as a PNG file (with Window and Frames): drawn offscreen, without a display.
    std::filesystem::path Screenshot;
    // A scripted player plays.
    bool Autoplay = false;
    // With Autoplay: quit once this many levels are won.
    std::optional<int32_t> Levels;

    bool operator==(const CommandLine&) const = default;
};

// Parses the arguments after the program name. Each flag takes "--flag value" or "--flag=value" (--help,
// --window and --autoplay take none); a later flag overrides an earlier one. Stops at --help. --screenshot
// needs --window and --frames N with N at least 1; --levels needs --autoplay. Throws CommandLineError.
CommandLine ParseCommandLine(std::span<const std::string_view> args);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Lists every flag.
std::string HelpText();

// Resources/ in the executable's folder (found through /proc/self/exe); throws CommandLineError when that
// folder can't be found.
std::filesystem::path DefaultResourceRoot();

// Throws CommandLineError unless the folder exists, is a folder (links followed) and can be listed.
void CheckResourceRoot(const std::filesystem::path& root);

// The line logged at start. The folders come from the command line, so control characters in them are
// escaped (\x1b for ESC): a name can't rewrite the terminal or forge a line of the log.
std::string StartLine(uint32_t seed, const std::filesystem::path& dataFolder,
                      const std::filesystem::path& resourceRoot);

}  // namespace app
