#pragma once

namespace game {

inline constexpr const char* GameName = "Zonekeep";

// The running application's version, stamped into the progress record at every start.
inline constexpr const char* ApplicationVersion = "1.0.0";

}  // namespace game
