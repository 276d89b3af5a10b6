/*
 * Stamps a new record with the device clock's UTC time.
 */
#include "Source/Game/Logic/GeneralStatistic.h"

#include "Engine/Time/DeviceClock.h"

namespace game {

GeneralStatistic::GeneralStatistic() : SessionStartTime(SavedDateTime::Utc(engine::DeviceClock::UtcNow())) {}

}  // namespace game
