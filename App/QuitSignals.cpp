/*
 * Ties SIGINT and SIGTERM to one process-wide flag, which nothing here clears once it is set.
 * Loops poll it between steps, so a step under way is finished first.
 */
#include "App/QuitSignals.h"

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace app {

namespace {

// Only a lock-free atomic may be touched from a signal handler.
static_assert(std::atomic<bool>::is_always_lock_free);

std::atomic<bool> g_requested{false};

extern "C" void OnQuitSignal(int) {
    g_requested.store(true);
}

void InstallFor(int signal) {
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restores the default action for the delivered signal only: SIGTERM after SIGINT still just
    // sets the flag.
    action.sa_flags = SA_RESETHAND;
    if (sigaction(signal, &action, nullptr) != 0) {
        throw std::runtime_error("Could not install the handler for signal " + std::to_string(signal));
    }
}

}  // namespace

void QuitSignals::Install() {
    InstallFor(SIGINT);
    InstallFor(SIGTERM);
}

const std::atomic<bool>& QuitSignals::Requested() {
    return g_requested;
}

}  // namespace app
