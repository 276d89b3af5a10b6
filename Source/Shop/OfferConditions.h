#pragma once
// layer: leaf

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Source/Serialization/EnumNames.h"

// The rules that open, close and remind an offer. Every name here but CloseCondition spells "Condition" with
// a Cyrillic capital Es (U+0421) in place of the Latin C: the authored tables use these exact names, and a
// table that spells them in Latin letters does not fill the fields.
namespace game {

// What an open rule tests.
enum class OpenСonditionType : int32_t {
    Nope = 0,
    MoreTime = 1,
    LessTime = 2,
    Progress = 3,
    Payer = 4,
    Delay = 5,
    ExpiredBundleID = 6,
    PurchasedIap = 7,
    ManagerBought = 8,
    TriggerChest = 9,
    GemBoughtCount = 11,
    BundleGroupViewId = 14,
    BundleGroupPriority = 15,
    InterstitialWatched = 16,
    PurchaseCount = 17,
    SessionCount = 18,
    AdsWatchedCount = 19,
    PurchaseTier = 20,
    IapLTV = 21,
    ProgressMore = 23,
    MoreThanNDaysHavePassedFromIAPs = 26,
    ProgressLess = 29,
    MoreThenNDaysHavePassedFromExpireIAPs = 30,
    LastIapPrice = 31,
    AdsWatchedCountMore = 32,
    AdsWatchedEvent = 33,
    WindowClose = 36,
};

template <>
struct EnumNames<OpenСonditionType> {
    static constexpr std::array<std::pair<OpenСonditionType, std::string_view>, 27> Entries{{
        {OpenСonditionType::Nope, "Nope"},
        {OpenСonditionType::MoreTime, "MoreTime"},
        {OpenСonditionType::LessTime, "LessTime"},
        {OpenСonditionType::Progress, "Progress"},
        {OpenСonditionType::Payer, "Payer"},
        {OpenСonditionType::Delay, "Delay"},
        {OpenСonditionType::ExpiredBundleID, "ExpiredBundleID"},
        {OpenСonditionType::PurchasedIap, "PurchasedIap"},
        {OpenСonditionType::ManagerBought, "ManagerBought"},
        {OpenСonditionType::TriggerChest, "TriggerChest"},
        {OpenСonditionType::GemBoughtCount, "GemBoughtCount"},
        {OpenСonditionType::BundleGroupViewId, "BundleGroupViewId"},
        {OpenСonditionType::BundleGroupPriority, "BundleGroupPriority"},
        {OpenСonditionType::InterstitialWatched, "InterstitialWatched"},
        {OpenСonditionType::PurchaseCount, "PurchaseCount"},
        {OpenСonditionType::SessionCount, "SessionCount"},
        {OpenСonditionType::AdsWatchedCount, "AdsWatchedCount"},
        {OpenСonditionType::PurchaseTier, "PurchaseTier"},
        {OpenСonditionType::IapLTV, "IapLTV"},
        {OpenСonditionType::ProgressMore, "ProgressMore"},
        {OpenСonditionType::MoreThanNDaysHavePassedFromIAPs, "MoreThanNDaysHavePassedFromIAPs"},
        {OpenСonditionType::ProgressLess, "ProgressLess"},
        {OpenСonditionType::MoreThenNDaysHavePassedFromExpireIAPs, "MoreThenNDaysHavePassedFromExpireIAPs"},
        {OpenСonditionType::LastIapPrice, "LastIapPrice"},
        {OpenСonditionType::AdsWatchedCountMore, "AdsWatchedCountMore"},
        {OpenСonditionType::AdsWatchedEvent, "AdsWatchedEvent"},
        {OpenСonditionType::WindowClose, "WindowClose"},
    }};
};

// What a close rule tests.
enum class CloseСonditionType : int32_t {
    Nope = 0,
    Time = 1,
    BundlePurchaseCount = 2,
    PurchasedIap = 3,
    ManagerBought = 4,
    EventPurchasedIap = 5,
    PurchasedIaps = 6,
    EventEnd = 7,
    ProgressMore = 8,
    FullBadgeUpgrade = 9,
    BadgeUnlock = 10,
    EventTypeFinished = 11,
};

template <>
struct EnumNames<CloseСonditionType> {
    static constexpr std::array<std::pair<CloseСonditionType, std::string_view>, 12> Entries{{
        {CloseСonditionType::Nope, "Nope"},
        {CloseСonditionType::Time, "Time"},
        {CloseСonditionType::BundlePurchaseCount, "BundlePurchaseCount"},
        {CloseСonditionType::PurchasedIap, "PurchasedIap"},
        {CloseСonditionType::ManagerBought, "ManagerBought"},
        {CloseСonditionType::EventPurchasedIap, "EventPurchasedIap"},
        {CloseСonditionType::PurchasedIaps, "PurchasedIaps"},
        {CloseСonditionType::EventEnd, "EventEnd"},
        {CloseСonditionType::ProgressMore, "ProgressMore"},
        {CloseСonditionType::FullBadgeUpgrade, "FullBadgeUpgrade"},
        {CloseСonditionType::BadgeUnlock, "BadgeUnlock"},
        {CloseСonditionType::EventTypeFinished, "EventTypeFinished"},
    }};
};

// What a reminder rule waits for.
enum class ReminderСonditionType : int32_t {
    ReminderLimit = -2,
    TriggerCooldown = -1,
    None = 0,
    AdsWatchedEvent = 1,
    SessionCountFromLocationUnlock = 2,
    NewLocationUnlock = 3,
    RunOutOfTokens = 4,
    LocationTypeLoaded = 5,
    WindowClose = 6,
    LocationUpgradeBought = 7,
};

template <>
struct EnumNames<ReminderСonditionType> {
    static constexpr std::array<std::pair<ReminderСonditionType, std::string_view>, 10> Entries{{
        {ReminderСonditionType::ReminderLimit, "ReminderLimit"},
        {ReminderСonditionType::TriggerCooldown, "TriggerCooldown"},
        {ReminderСonditionType::None, "None"},
        {ReminderСonditionType::AdsWatchedEvent, "AdsWatchedEvent"},
        {ReminderСonditionType::SessionCountFromLocationUnlock, "SessionCountFromLocationUnlock"},
        {ReminderСonditionType::NewLocationUnlock, "NewLocationUnlock"},
        {ReminderСonditionType::RunOutOfTokens, "RunOutOfTokens"},
        {ReminderСonditionType::LocationTypeLoaded, "LocationTypeLoaded"},
        {ReminderСonditionType::WindowClose, "WindowClose"},
        {ReminderСonditionType::LocationUpgradeBought, "LocationUpgradeBought"},
    }};
};

// A rule of an offer: its kind and a text parameter whose meaning depends on the kind.
class OpenСondition {
public:
    game::OpenСonditionType OpenСonditionType{};
    std::string СonditionParam;

    template <class Io>
    void Members(Io& io) {
        io("OpenСonditionType", OpenСonditionType);
        io("СonditionParam", СonditionParam);
    }
};

// A rule of an offer: its kind and a text parameter whose meaning depends on the kind.
class CloseCondition {
public:
    game::CloseСonditionType CloseСonditionType{};
    std::string СonditionParam;

    template <class Io>
    void Members(Io& io) {
        io("CloseСonditionType", CloseСonditionType);
        io("СonditionParam", СonditionParam);
    }
};

// A rule of an offer: its kind and a text parameter whose meaning depends on the kind.
class ReminderСondition {
public:
    game::ReminderСonditionType ReminderСonditionType{};
    std::string СonditionParam;

    template <class Io>
    void Members(Io& io) {
        io("ReminderСonditionType", ReminderСonditionType);
        io("СonditionParam", СonditionParam);
    }
};

}  // namespace game
