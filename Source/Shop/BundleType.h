/*
 * Defines the offer kinds with fixed integer values and a table that pairs each value with its
 * text name. The numbers are the stored form, so a new kind needs an unused number and existing
 * ones must keep theirs. A new kind also needs a row in the name table.
 */
#pragma once
// layer: leaf

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

namespace game {

// The kinds of offer. Stored as integers in the tables; there is no 5.
enum class BundleType : int32_t {
    Regular = 0,
    TimeLimited = 1,
    Gem = 2,
    Manager = 3,
    OneTime = 4,
    CustomView = 6,
    TimeLimitedNoForced = 7,
    Chests = 8,
    TimeLimitedPopupOnly = 9,
    EventOffer = 10,
    AdsTickets = 11,
    MiniGameTicket = 12,
    HOBattery = 13,
    CostumeOffer = 14,
    MergeEvent = 15,
    MergeTokens = 16,
};

template <>
struct EnumNames<BundleType> {
    // The size must follow the number of rows. Too small a size does not compile, while too large
    // a one fills the rest with value 0 and an empty name, a second entry for Regular.
    static constexpr std::array<std::pair<BundleType, std::string_view>, 16> Entries{{
        {BundleType::Regular, "Regular"},
        {BundleType::TimeLimited, "TimeLimited"},
        {BundleType::Gem, "Gem"},
        {BundleType::Manager, "Manager"},
        {BundleType::OneTime, "OneTime"},
        {BundleType::CustomView, "CustomView"},
        {BundleType::TimeLimitedNoForced, "TimeLimitedNoForced"},
        {BundleType::Chests, "Chests"},
        {BundleType::TimeLimitedPopupOnly, "TimeLimitedPopupOnly"},
        {BundleType::EventOffer, "EventOffer"},
        {BundleType::AdsTickets, "AdsTickets"},
        {BundleType::MiniGameTicket, "MiniGameTicket"},
        {BundleType::HOBattery, "HOBattery"},
        {BundleType::CostumeOffer, "CostumeOffer"},
        {BundleType::MergeEvent, "MergeEvent"},
        {BundleType::MergeTokens, "MergeTokens"},
    }};
};

}  // namespace game
