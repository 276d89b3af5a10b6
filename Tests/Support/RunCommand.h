#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace zktest {

struct CommandOutcome {
    int ExitCode = -1;
    // Standard output (and whatever the command sends there).
    std::string Output;
};

// Runs a shell command and waits for it; the exit code is -1 when it could not run or did not exit.
inline CommandOutcome RunCommand(const std::string& command) {
    CommandOutcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 4096> buffer{};
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        outcome.Output.append(buffer.data(), got);
    }
    int status = ::pclose(pipe);
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace zktest
