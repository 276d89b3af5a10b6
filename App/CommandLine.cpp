/*
 * Turns the argument list into a CommandLine by looking each flag up in one table, which also
 * feeds the help text, so the two list the same flags. Flags without a value are handled in the
 * parse loop; the others go through Apply to a conversion that checks numbers for syntax and
 * range. Rules between flags are checked after the loop, so the order of the flags doesn't matter
 * to them. Refusals are thrown as CommandLineError, with control characters in the quoted
 * arguments escaped. The resource folder is checked against the disk in a separate step.
 */
#include "App/CommandLine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace app {

namespace fs = std::filesystem;

namespace {

enum class FlagId { Help, Frames, Seconds, Seed, DataDir, Resources, Window, Screenshot, Autoplay, Levels };

struct FlagInfo {
    FlagId Id;
    std::string_view Name;
    // Empty for a flag without a value.
    std::string_view Value;
    std::string_view Description;
};

// A new row with a value needs a case in Apply. A new row without one needs a branch in
// ParseCommandLine, which takes such a flag for --window unless it is --help or --autoplay.
constexpr FlagInfo Flags[] = {
    {FlagId::Help, "--help", "", "list these flags and exit"},
    {FlagId::Frames, "--frames", "N", "quit after N frames (headless: run as fast as possible)"},
    {FlagId::Seconds, "--seconds", "S",
     "quit after S seconds of simulated time (fractions allowed; headless: run as fast as possible)"},
    {FlagId::Seed, "--seed", "N",
     "seed for the game's chance, 0 to 4294967295 (default: a fresh one, logged)"},
    {FlagId::DataDir, "--data-dir", "DIR",
     "folder for saves and preferences (default: $XDG_DATA_HOME/zonekeep, else ~/.local/share/zonekeep)"},
    {FlagId::Resources, "--resources", "DIR", "resource folder (default: Resources/ beside the executable)"},
    {FlagId::Window, "--window", "",
     "play in a desktop window (portrait, resizable) at the display's rate; the mouse is the finger"},
    {FlagId::Screenshot, "--screenshot", "FILE",
     "with --window and --frames N: draw offscreen at 1080 x 1920 and write frame N to FILE as PNG"},
    {FlagId::Autoplay, "--autoplay", "",
     "a scripted player plays through the game's own input and logs each level's story"},
    {FlagId::Levels, "--levels", "N", "with --autoplay: quit once N levels are won (N at least 1)"},
};

// The whole name must match, dashes and case included: "--frame" finds nothing.
const FlagInfo* FindFlag(std::string_view name) {
    for (const FlagInfo& flag : Flags) {
        if (flag.Name == name) {
            return &flag;
        }
    }
    return nullptr;
}

// Arguments are echoed inside a one-line message: control characters are escaped so they can neither
// break the line nor drive the terminal.
// Control characters as \xNN; everything else as it is.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, fall below 0x20 and
        // be escaped. As unsigned it is 195 and passes unchanged.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::string Quoted(std::string_view text) {
    return "'" + Escaped(text) + "'";
}

// Succeeds only if the number uses up the whole text: for "12x" from_chars stops at the x, so ptr
// differs from end. It takes no leading space or plus sign and ignores the locale, so a fraction
// needs a point. A number too large for T comes back as an error, not wrapped.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

int64_t ParseFrames(std::string_view value) {
    int64_t frames = 0;
    if (!ParseWhole(value, frames)) {
        throw CommandLineError(fmt::format("--frames wants a whole number of frames, got {}", Quoted(value)));
    }
    if (frames < 0) {
        throw CommandLineError(fmt::format("--frames can't be negative, got {}", Quoted(value)));
    }
    return frames;
}

double ParseSeconds(std::string_view value) {
    double seconds = 0;
    // from_chars also reads "inf" and "nan". An infinite limit would never be reached and NaN
    // fails each comparison, so both are refused.
    if (!ParseWhole(value, seconds) || !std::isfinite(seconds)) {
        throw CommandLineError(fmt::format("--seconds wants a number of seconds, got {}", Quoted(value)));
    }
    if (seconds < 0) {
        throw CommandLineError(fmt::format("--seconds can't be negative, got {}", Quoted(value)));
    }
    return seconds;
}

uint32_t ParseSeed(std::string_view value) {
    uint32_t seed = 0;
    // For an unsigned type from_chars accepts no minus sign, so "-1" is refused instead of
    // wrapping to 4294967295.
    if (!ParseWhole(value, seed)) {
        throw CommandLineError(fmt::format("--seed wants a whole number from 0 to {}, got {}",
                                           std::numeric_limits<uint32_t>::max(), Quoted(value)));
    }
    return seed;
}

int32_t ParseLevels(std::string_view value) {
    int32_t levels = 0;
    if (!ParseWhole(value, levels) || levels < 1) {
        throw CommandLineError(fmt::format("--levels wants a whole number of levels from 1, got {}", Quoted(value)));
    }
    return levels;
}

void Apply(CommandLine& result, const FlagInfo& flag, std::string_view value) {
    switch (flag.Id) {
        // ParseCommandLine deals with these three before it would call Apply; the cases only keep
        // the switch complete.
        case FlagId::Help:
        case FlagId::Window:
        case FlagId::Autoplay:
            break;
        case FlagId::Levels:
            result.Levels = ParseLevels(value);
            break;
        case FlagId::Frames:
            result.Frames = ParseFrames(value);
            break;
        case FlagId::Seconds:
            result.Seconds = ParseSeconds(value);
            break;
        case FlagId::Seed:
            result.Seed = ParseSeed(value);
            break;
        case FlagId::DataDir:
            result.DataDir = fs::path(value);
            break;
        case FlagId::Resources:
            result.ResourceRoot = fs::path(value);
            break;
        case FlagId::Screenshot:
            result.Screenshot = fs::path(value);
            break;
    }
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (!arg.starts_with("--")) {
            throw CommandLineError(fmt::format("unexpected argument {} (see --help)", Quoted(arg)));
        }
        std::string_view name = arg;
        // Optional, so that "--window=" (attached but empty) differs from "--window": the first is
        // refused, the second accepted.
        std::optional<std::string_view> attached;
        // Only the first equals sign splits: "--data-dir=a=b" gives the value "a=b".
        if (auto equals = arg.find('='); equals != std::string_view::npos) {
            name = arg.substr(0, equals);
            attached = arg.substr(equals + 1);
        }
        const FlagInfo* flag = FindFlag(name);
        if (flag == nullptr) {
            throw CommandLineError(fmt::format("unknown flag {} (see --help)", Quoted(name)));
        }
        if (flag->Value.empty()) {
            if (attached) {
                throw CommandLineError(fmt::format("{} takes no value", flag->Name));
            }
            // Returns at once, so whatever follows --help is not looked at and the rules between
            // flags are skipped. A bad argument before it has already thrown.
            if (flag->Id == FlagId::Help) {
                result.Help = true;
                return result;
            }
            if (flag->Id == FlagId::Autoplay) {
                result.Autoplay = true;
            } else {
                result.Window = true;
            }
            continue;
        }
        // The next argument serves as the value unless it begins with two dashes, so "--frames
        // --window" reports a missing value. "--frames -5" does hand over "-5", and ParseFrames
        // then refuses it as negative. A value that itself begins with two dashes has to be
        // attached.
        std::string_view value;
        if (attached) {
            value = *attached;
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            value = args[++i];
        }
        // Catches a value left out as well as an empty one, as in "--seed=".
        if (value.empty()) {
            throw CommandLineError(
                fmt::format("{} needs a value ({} {})", flag->Name, flag->Name, flag->Value));
        }
        Apply(result, *flag, value);
    }
    if (result.Levels && !result.Autoplay) {
        throw CommandLineError("--levels needs --autoplay");
    }
    if (!result.Screenshot.empty()) {
        if (!result.Window) {
            throw CommandLineError("--screenshot needs --window");
        }
        // ParseFrames lets 0 through, but a screenshot needs at least one frame to write.
        // WindowRun::Run reads Frames without a check and relies on this one.
        if (!result.Frames || *result.Frames < 1) {
            throw CommandLineError("--screenshot needs --frames N (N at least 1): the frame it writes");
        }
    }
    return result;
}

// Expects argv to be past the program name already. The views point into argv, while the paths and
// numbers in the result are its own.
CommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 0; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseCommandLine(args);
}

std::string HelpText() {
    std::string text =
        "Usage: zonekeep [flags]\n"
        "\n"
        "Runs the game headless, or with --window in a desktop window. Headless, with --frames or --seconds it\n"
        "runs as fast as possible and quits at the limit; with neither it runs in real time until interrupted\n"
        "(Ctrl+C or SIGTERM). In a window it runs at the display's rate until the window is closed or a limit is\n"
        "reached; with --screenshot it draws offscreen as fast as possible.\n"
        "\n";
    for (const FlagInfo& flag : Flags) {
        std::string usage =
            flag.Value.empty() ? std::string(flag.Name) : fmt::format("{} {}", flag.Name, flag.Value);
        // Pads the usage to 19 characters so that the descriptions line up. The longest now,
        // "--screenshot FILE", has 17; one beyond 19 would push its description to the right.
        text += fmt::format("  {:<19} {}\n", usage, flag.Description);
    }
    text += "\nA flag's value may also be attached: --frames=120.\n";
    return text;
}

fs::path DefaultResourceRoot() {
    // With an error code read_symlink reports failure without throwing, so the user gets a message
    // that names the way out, --resources.
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) {
        throw CommandLineError(fmt::format("can't find the executable's folder ({}); pass --resources DIR",
                                           error ? error.message() : "empty path"));
    }
    return executable.parent_path() / "Resources";
}

void CheckResourceRoot(const fs::path& root) {
    std::error_code error;
    fs::file_status status = fs::status(root, error);
    // Asked before the error code, which a missing path can set too; the other way round it would
    // be reported as unreadable.
    if (status.type() == fs::file_type::not_found) {
        throw CommandLineError(fmt::format("resource folder {} does not exist", Quoted(root.string())));
    }
    if (error) {
        throw CommandLineError(
            fmt::format("resource folder {} can't be read: {}", Quoted(root.string()), error.message()));
    }
    if (status.type() != fs::file_type::directory) {
        throw CommandLineError(fmt::format("resource folder {} is not a folder", Quoted(root.string())));
    }
    // status can succeed on a folder that may not be read, so opening a listing is what proves
    // that it can be.
    fs::directory_iterator listing(root, error);
    if (error) {
        throw CommandLineError(
            fmt::format("resource folder {} can't be read: {}", Quoted(root.string()), error.message()));
    }
}

std::string StartLine(uint32_t seed, const std::filesystem::path& dataFolder,
                      const std::filesystem::path& resourceRoot) {
    return fmt::format("Zonekeep starting: seed {}, data {}, resources {}", seed, Escaped(dataFolder.string()),
                       Escaped(resourceRoot.string()));
}

}  // namespace app
