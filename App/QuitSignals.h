#pragma once

#include <atomic>

namespace app {

// SIGINT and SIGTERM ask the game to quit: the handlers only set a flag that the frame loop reads.
// A second signal of the same kind ends the process the default way, in case quitting hangs.
class QuitSignals {
public:
    static void Install();
    static const std::atomic<bool>& Requested();
};

}  // namespace app
