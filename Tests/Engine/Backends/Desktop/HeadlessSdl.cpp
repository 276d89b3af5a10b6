#include <cstdlib>

namespace {

// The desktop tests need no display or sound card: SDL's offscreen video driver, its software renderer and
// the dummy audio driver, unless the environment names others. Set before any test (and any zonekeep the tests
// start, which inherits them).
[[maybe_unused]] const bool Chosen = [] {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_RENDER_DRIVER", "software", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
