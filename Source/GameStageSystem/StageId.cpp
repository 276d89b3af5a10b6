/*
 * Turns a stage id into readable text for log lines. StageIdName finds which enumeration the id
 * holds and Named looks its value up in the matching table.
 */
#include "Source/GameStageSystem/StageId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <fmt/format.h>

namespace game {

namespace {

// By value: each enumeration counts from 0 without gaps.
constexpr std::array StageNames{"Loading", "Transition", "Gameplay", "Meta"};
constexpr std::array SubStageNames{"LevelLoad",     "Preparation", "Battle",    "PowerUpShop", "WaveComplete",
                                   "LevelComplete", "LastChance",  "LevelFail", "LevelResume"};
// The position in the table is the value: MetaScreenShop is 2 and stands at index 2. A new value
// inserted in the enumeration needs its name at the same place here, or later names shift.
constexpr std::array MetaSubStageNames{
    "MetaLoad",           "MetaTransitToGame", "MetaScreenShop",   "MetaScreenCollection",
    "MetaScreenCampaign", "MetaScreenDungeon", "MetaScreenTalents"};

template <class E, size_t N>
std::string Named(E value, const std::array<const char*, N>& names, const char* enumeration) {
    auto index = static_cast<int32_t>(value);
    // The sign is checked before the cast to size_t. A value outside the table still gives usable
    // text: 7 in the seven-entry meta table becomes "MetaSubStageName 7".
    if (index >= 0 && static_cast<size_t>(index) < N) {
        return names[static_cast<size_t>(index)];
    }
    return fmt::format("{} {}", enumeration, index);
}

}  // namespace

std::string StageIdName(const StageId& id) {
    return std::visit(
        [](auto value) -> std::string {
            using T = decltype(value);
            if constexpr (std::is_same_v<T, StageName>) {
                return Named(value, StageNames, "StageName");
            } else if constexpr (std::is_same_v<T, SubStageName>) {
                return Named(value, SubStageNames, "SubStageName");
            } else if constexpr (std::is_same_v<T, MetaSubStageName>) {
                return Named(value, MetaSubStageNames, "MetaSubStageName");
            } else {
                // Reached by whatever is none of the three enumerations, such as an id that holds
                // no stage.
                return "none";
            }
        },
        id);
}

}  // namespace game
