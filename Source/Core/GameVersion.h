#pragma once

namespace game {

inline constexpr const char* GameName = "Zonekeep";

}  // namespace game
