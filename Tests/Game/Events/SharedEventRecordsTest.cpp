/*
 * Guards what other code and stored data rely on in the shared event classes, enums and prefab
 * paths. The checks on base class and copying run at compile time, so a broken event stops the
 * build before a test can run. Enumerator values and paths are compared at run time from two
 * tables, filled by macros that take the printed name and the actual value from one spelling. Two
 * further tests build events and read their fields back, to catch arguments stored in the wrong
 * place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelType.h"
#include "Source/Game/Ads/AdsControllerType.h"
#include "Source/Game/Events/EventCheatCalculateLevelHeroesPower.h"
#include "Source/Game/Events/EventCheatCompleteLevel.h"
#include "Source/Game/Events/EventCheatCompleteWave.h"
#include "Source/Game/Events/EventCheatFailLevel.h"
#include "Source/Game/Events/EventCheatJumpToWave.h"
#include "Source/Game/Events/EventGateDestroyed.h"
#include "Source/Game/Events/EventLevelCompleted.h"
#include "Source/Game/Events/EventLevelEnd.h"
#include "Source/Game/Events/EventLevelLoaded.h"
#include "Source/Game/Events/EventLevelStarted.h"
#include "Source/Game/Events/EventLevelUnloaded.h"
#include "Source/Game/Events/EventLevelWaveEnd.h"
#include "Source/Game/Events/EventMetaMainSubStageShowed.h"
#include "Source/Game/Events/EventMetaStageLoaded.h"
#include "Source/Game/Events/EventPreviewLastLevelSetup.h"
#include "Source/Game/Events/EventRequestChangeHudScreen.h"
#include "Source/Game/Events/EventRequestLoadLevel.h"
#include "Source/Game/Events/EventRequestLoadSimulation.h"
#include "Source/Game/Events/EventRequestReshufflePlinkoBoard.h"
#include "Source/Game/Events/EventRequestRestartLevel.h"
#include "Source/Game/Events/EventRequestRestartWave.h"
#include "Source/Game/Events/EventRequestReturnToMenu.h"
#include "Source/Game/Events/EventRequestReviveHeroesByAd.h"
#include "Source/Game/Events/EventRequestReviveLevel.h"
#include "Source/Game/Events/EventRequestRewardedVideoRefresh.h"
#include "Source/Game/Events/EventRequestRotateActivationZone.h"
#include "Source/Game/Events/EventRequestShowHint.h"
#include "Source/Game/Events/EventRequestStartLevel.h"
#include "Source/Game/Events/EventRequestStartNextLevel.h"
#include "Source/Game/Events/EventRequestStartNextWave.h"
#include "Source/Game/Events/EventRoundGoalPassed.h"
#include "Source/Game/Events/EventSelectPlaceSkillReward.h"
#include "Source/Game/Events/EventShowCurrencyInfoTooltip.h"
#include "Source/Game/Events/EventShowResourceInfoTooltip.h"
#include "Source/Game/Events/EventSpawnConfettiVfx.h"
#include "Source/Game/Events/EventSpawnScoreIncreaseFeedback.h"
#include "Source/Game/Events/EventSubStageShowed.h"
#include "Source/Game/Events/LevelLoadType.h"
#include "Source/Game/Events/RestartReason.h"
#include "Source/Game/Events/ReturnToMenuReason.h"
#include "Source/Game/Input/EventRequestTryDragItem.h"
#include "Source/Game/Logic/BuildingProductionType.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/Logic/ContentUnlock/FeatureContentType.h"
#include "Source/Game/Logic/CurrencyType.h"
#include "Source/Game/Logic/ResourceType.h"
#include "Source/Game/Logic/TokenType.h"
#include "Source/Game/Logic/UnitType.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/MetaHudScreenType.h"
#include "Source/Game/View/MetaLevelViewOrigin.h"
#include "Source/GameStage/PreparationTimerState.h"
#include "Source/GameStageSystem/MetaSubStageName.h"
#include "Source/GameStageSystem/StageName.h"
#include "Source/GameStageSystem/SubStageName.h"
#include "Source/Shop/ManagerOfferType.h"

namespace game {
namespace {

// Folds two conditions over the whole pack: a class passes if it derives from EventBase and can be
// copy constructed. One failing class makes the result false, so the assertion below says that
// something is wrong but not which class it is. std::is_base_of_v needs a complete class, so the
// event headers have to be included and a forward declaration won't do. A new event is covered
// once it is added to the list.
template <class... Events>
constexpr bool AllAreCopyableEvents = ((std::is_base_of_v<EventBase, Events> &&
                                        std::is_copy_constructible_v<Events>)&&...);

// The buses route by class and copy what is published.
static_assert(AllAreCopyableEvents<
              EventCheatCalculateLevelHeroesPower, EventCheatCompleteLevel, EventCheatCompleteWave,
              EventCheatFailLevel, EventCheatJumpToWave, EventGateDestroyed, EventLevelCompleted,
              EventLevelEnd, EventLevelLoaded, EventLevelStarted, EventLevelUnloaded, EventLevelWaveEnd,
              EventMetaMainSubStageShowed, EventMetaStageLoaded, EventPreviewLastLevelSetup,
              EventRequestChangeHudScreen, EventRequestLoadLevel, EventRequestLoadSimulation,
              EventRequestReshufflePlinkoBoard, EventRequestRestartLevel, EventRequestRestartWave,
              EventRequestReturnToMenu, EventRequestReviveHeroesByAd, EventRequestReviveLevel,
              EventRequestRewardedVideoRefresh, EventRequestRotateActivationZone, EventRequestShowHint,
              EventRequestStartLevel, EventRequestStartNextLevel, EventRequestStartNextWave,
              EventRoundGoalPassed, EventSelectPlaceSkillReward, EventShowCurrencyInfoTooltip,
              EventShowResourceInfoTooltip, EventSpawnConfettiVfx, EventSpawnScoreIncreaseFeedback,
              EventSubStageShowed, EventRequestTryDragItem>);

// std::is_base_of_v also holds for a private base, so this proves the inheritance and not that a
// pointer converts.
static_assert(std::is_base_of_v<LevelViewOrigin, MetaLevelViewOrigin>);

// One row of the enumerator table. Both numbers are 64-bit, so different enums fit in one array
// and a negative value such as -1 compares as itself.
struct EnumCase {
    const char* Name;
    int64_t Actual;
    int64_t Expected;
};

// Widens an enumerator for the table and checks on the way how its enum is stored.
template <class E>
constexpr int64_t Int(E value) {
    // Evaluated for each enum type in the table, so an enum switched to another underlying type,
    // such as uint8_t, stops the build even if its numbers stay the same.
    static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>, "saved enums are 32-bit");
    return static_cast<int64_t>(value);
}

// Builds a row from an enum, an enumerator and the expected number. ZK_ENUM_CASE(TokenType,
// Unknown, -1) becomes EnumCase{"TokenType" "::" "Unknown", Int(TokenType::Unknown), -1}, and the
// compiler joins the literals into "TokenType::Unknown". Name and value come from the same
// arguments, so a failure can't name the wrong enumerator, and a renamed or removed one fails to
// compile.
#define ZK_ENUM_CASE(E, M, V)    \
    EnumCase {                   \
#E "::" #M, Int(E::M), V \
    }

// Saves, economy tables and remote configuration hold these as integers.
TEST(SharedEventRecordsTest, EnumeratorsKeepTheirIntegers) {
    // The expected numbers are written out by hand and must not be computed from the enums, or a
    // renumbering would pass unnoticed. An entry inserted between Water and Wood without explicit
    // values would push Wood from 2 to 3, and a stored 2 would then mean something else. The start
    // differs by enum: CurrencyType counts from 0, UnitType and BuildingType from 1, and TokenType
    // has Unknown at -1. An enumerator without a row here isn't checked, so a new one needs its
    // own row.
    const EnumCase cases[] = {
        ZK_ENUM_CASE(CurrencyType, Soft, 0),
        ZK_ENUM_CASE(CurrencyType, Hard, 1),
        ZK_ENUM_CASE(ResourceType, None, 0),
        ZK_ENUM_CASE(ResourceType, Water, 1),
        ZK_ENUM_CASE(ResourceType, Wood, 2),
        ZK_ENUM_CASE(ResourceType, Iron, 3),
        ZK_ENUM_CASE(TokenType, GearShard, 0),
        ZK_ENUM_CASE(TokenType, HeroExp, 1),
        ZK_ENUM_CASE(TokenType, PrisonToken, 2),
        ZK_ENUM_CASE(TokenType, SpikesToken, 3),
        ZK_ENUM_CASE(TokenType, Dust, 4),
        ZK_ENUM_CASE(TokenType, DailyQuestToken, 5),
        ZK_ENUM_CASE(TokenType, Unknown, -1),
        ZK_ENUM_CASE(UnitType, Rooster, 1),
        ZK_ENUM_CASE(UnitType, Swordsman, 2),
        ZK_ENUM_CASE(UnitType, Boarman, 3),
        ZK_ENUM_CASE(UnitType, Archer, 4),
        ZK_ENUM_CASE(UnitType, Mage, 5),
        ZK_ENUM_CASE(UnitType, Cannon, 6),
        ZK_ENUM_CASE(BuildingType, Well, 1),
        ZK_ENUM_CASE(BuildingType, Sawmill, 2),
        ZK_ENUM_CASE(BuildingType, IronMine, 3),
        ZK_ENUM_CASE(BuildingType, Bank, 4),
        ZK_ENUM_CASE(BuildingType, ChickenCoop, 5),
        ZK_ENUM_CASE(BuildingType, Armory, 6),
        ZK_ENUM_CASE(BuildingType, BoarPen, 7),
        ZK_ENUM_CASE(BuildingType, TrainingField, 8),
        ZK_ENUM_CASE(BuildingType, MagicHut, 9),
        ZK_ENUM_CASE(BuildingType, CannonWorkshop, 10),
        ZK_ENUM_CASE(BuildingProductionType, Resource, 0),
        ZK_ENUM_CASE(BuildingProductionType, Unit, 1),
        ZK_ENUM_CASE(BuildingProductionType, Currency, 2),
        ZK_ENUM_CASE(LevelType, Default, 1),
        ZK_ENUM_CASE(LevelType, BossLevel, 2),
        ZK_ENUM_CASE(LevelBgType, Basic, 0),
        ZK_ENUM_CASE(LevelBgType, Snow, 1),
        ZK_ENUM_CASE(LevelBgType, DarkForest, 2),
        ZK_ENUM_CASE(StageName, Loading, 0),
        ZK_ENUM_CASE(StageName, Transition, 1),
        ZK_ENUM_CASE(StageName, Gameplay, 2),
        ZK_ENUM_CASE(StageName, Meta, 3),
        ZK_ENUM_CASE(SubStageName, LevelLoad, 0),
        ZK_ENUM_CASE(SubStageName, Preparation, 1),
        ZK_ENUM_CASE(SubStageName, Battle, 2),
        ZK_ENUM_CASE(SubStageName, PowerUpShop, 3),
        ZK_ENUM_CASE(SubStageName, WaveComplete, 4),
        ZK_ENUM_CASE(SubStageName, LevelComplete, 5),
        ZK_ENUM_CASE(SubStageName, LastChance, 6),
        ZK_ENUM_CASE(SubStageName, LevelFail, 7),
        ZK_ENUM_CASE(SubStageName, LevelResume, 8),
        ZK_ENUM_CASE(MetaSubStageName, MetaLoad, 0),
        ZK_ENUM_CASE(MetaSubStageName, MetaTransitToGame, 1),
        ZK_ENUM_CASE(MetaSubStageName, MetaScreenShop, 2),
        ZK_ENUM_CASE(MetaSubStageName, MetaScreenCollection, 3),
        ZK_ENUM_CASE(MetaSubStageName, MetaScreenCampaign, 4),
        ZK_ENUM_CASE(MetaSubStageName, MetaScreenDungeon, 5),
        ZK_ENUM_CASE(MetaSubStageName, MetaScreenTalents, 6),
        ZK_ENUM_CASE(PreparationTimerState, WaitingForBuilding, 0),
        ZK_ENUM_CASE(PreparationTimerState, WaitingForWorkingBuilding, 1),
        ZK_ENUM_CASE(PreparationTimerState, Running, 2),
        ZK_ENUM_CASE(PreparationTimerState, WaitingForBattle, 3),
        ZK_ENUM_CASE(MetaHudScreenType, Shop, 1),
        ZK_ENUM_CASE(MetaHudScreenType, HeroCollection, 2),
        ZK_ENUM_CASE(MetaHudScreenType, Campaign, 3),
        ZK_ENUM_CASE(MetaHudScreenType, Dungeon, 4),
        ZK_ENUM_CASE(MetaHudScreenType, Talents, 5),
        ZK_ENUM_CASE(AdsControllerType, Ads, 0),
        ZK_ENUM_CASE(AdsControllerType, AdsOff, 1),
        ZK_ENUM_CASE(AdsControllerType, Tickets, 2),
        ZK_ENUM_CASE(ManagerOfferType, AdsOff, 1),
        ZK_ENUM_CASE(FeatureContentType, None, 0),
        ZK_ENUM_CASE(FeatureContentType, DestroyButton, 1),
        ZK_ENUM_CASE(LevelLoadType, LoadLevel, 0),
        ZK_ENUM_CASE(LevelLoadType, NextLevel, 1),
        ZK_ENUM_CASE(LevelLoadType, RestartLevel, 2),
        ZK_ENUM_CASE(RestartReason, LevelFail, 0),
        ZK_ENUM_CASE(RestartReason, LevelFailAdBonus, 1),
        ZK_ENUM_CASE(RestartReason, PlayerRequest, 2),
        ZK_ENUM_CASE(ReturnToMenuReason, None, 0),
        ZK_ENUM_CASE(ReturnToMenuReason, LevelAbandoned, 1),
        ZK_ENUM_CASE(ReturnToMenuReason, LevelCompleted, 2),
        ZK_ENUM_CASE(ReturnToMenuReason, LevelFailed, 3),
    };
    for (const EnumCase& c : cases) {
        // Two integers alone wouldn't tell which enumerator moved, so the name goes into the
        // message. EXPECT_EQ lets the loop go on, and one run shows all mismatches.
        EXPECT_EQ(c.Actual, c.Expected) << c.Name;
    }
}

#undef ZK_ENUM_CASE

TEST(SharedEventRecordsTest, LevelCompletedTakesItsValuesInOrder) {
    // An int and a bool convert into each other, so a constructor that crossed the id and the flag
    // could still compile. The values are chosen to show it: with the two swapped, LevelId would
    // read 1 instead of 7.
    EventLevelCompleted event(7, LevelType::BossLevel, true);
    EXPECT_EQ(event.LevelId, 7);
    EXPECT_EQ(event.LevelType, LevelType::BossLevel);
    EXPECT_TRUE(event.IsCampaignLevel);

    // All three values differ from the first event, which rules out a field that is fixed or keeps
    // a default that happens to match.
    EventLevelCompleted other(3, LevelType::Default, false);
    EXPECT_EQ(other.LevelId, 3);
    EXPECT_EQ(other.LevelType, LevelType::Default);
    EXPECT_FALSE(other.IsCampaignLevel);
}

TEST(SharedEventRecordsTest, ChangeHudScreenCarriesItsScreen) {
    // The constructor must stay explicit: a bare MetaHudScreenType may not turn into a request on
    // its own, for example when it is passed where an event is expected.
    static_assert(!std::is_convertible_v<MetaHudScreenType, EventRequestChangeHudScreen>);
    // Two different screens are used, so a fixed ScreenType would fail one of the checks.
    EXPECT_EQ(EventRequestChangeHudScreen(MetaHudScreenType::Dungeon).ScreenType, MetaHudScreenType::Dungeon);
    EXPECT_EQ(EventRequestChangeHudScreen(MetaHudScreenType::Shop).ScreenType, MetaHudScreenType::Shop);
}

struct PathCase {
    const char* Member;
    // A std::string_view compares by content, where two const char pointers would compare by
    // address. It owns nothing, so the text behind it has to outlive the table; the expected paths
    // are literals and live for the whole run.
    std::string_view Actual;
    std::string_view Expected;
};

// Uses the member both as text and as a name in PrefabPath. ZK_PATH_CASE(CellView,
// "Prefabs/2D/CellView") becomes PathCase{"CellView", PrefabPath::CellView,
// "Prefabs/2D/CellView"}.
#define ZK_PATH_CASE(M, P)   \
    PathCase {               \
#M, PrefabPath::M, P \
    }

// Templates are found by exact path, so one wrong character loses the template.
TEST(SharedEventRecordsTest, PrefabPathsAreExact) {
    // A member's name doesn't predict its path, so don't derive one from the other: Drop_Soft is
    // "Prefabs/2D/DropItemSc", while Drop_HeroExp lies under "Prefabs/Drops". Two endings are easy
    // to tidy away by mistake: LevelBg stops at the underscore of "BG_", and
    // ActivationZoneHighlightCellView ends in " new" with a blank before it. Both are part of the
    // expected text.
    const PathCase cases[] = {
        ZK_PATH_CASE(WorldUI_HeroCharacterWorldWidget, "Prefabs/WorldUI/HeroCharacterWorldWidget"),
        ZK_PATH_CASE(WorldUI_EnemyCharacterWorldWidget, "Prefabs/WorldUI/EnemyCharacterWorldWidget"),
        ZK_PATH_CASE(WorldUI_BossCharacterWorldWidget, "Prefabs/WorldUI/BossCharacterWorldWidget"),
        ZK_PATH_CASE(UI_ScoreIncreaseFeedback, "Prefabs/UI/ScoreIncreaseFeedback"),
        ZK_PATH_CASE(UI_ScoreWidgetBubble, "Prefabs/UI/ScoreWidgetBubble"),
        ZK_PATH_CASE(VFX_Confetti, "VFX/VFX_Confetti"),
        ZK_PATH_CASE(VFX_CoinBlast, "VFX/VFX_CoinBlast"),
        ZK_PATH_CASE(UI_PowerUpIcon, "Prefabs/UI/PowerUpIcon"),
        ZK_PATH_CASE(UI_PowerUpInfoButton, "Prefabs/UI/PowerUpInfoButton"),
        ZK_PATH_CASE(UI_PowerUpShopWidget, "Prefabs/UI/PowerUpShopWidget"),
        ZK_PATH_CASE(UI_ResourceWidget, "Prefabs/UI/ResourceWidget"),
        ZK_PATH_CASE(UI_ResourceAdBonusWidget, "Prefabs/UI/ResourceAdBonusWidget"),
        ZK_PATH_CASE(UI_ResourceIncomeEffect, "Prefabs/UI/ResourceIncomeEffect"),
        ZK_PATH_CASE(UI_ResourceCostWidget, "Prefabs/UI/ResourceCostWidget"),
        ZK_PATH_CASE(UI_CurrencyCostWidget, "Prefabs/UI/CurrencyCostWidget"),
        ZK_PATH_CASE(UI_UnitCapacityWidget, "Prefabs/UI/UnitCapacityWidget"),
        ZK_PATH_CASE(UI_BuildingCardWidget, "Prefabs/UI/BuildingCardWidget"),
        ZK_PATH_CASE(UI_BuildingUIWidget, "Prefabs/UI/BuildingUIWidget"),
        ZK_PATH_CASE(UI_RewardItemView, "Prefabs/UI/RewardItemView"),
        ZK_PATH_CASE(UI_RewardItemLargeView, "Prefabs/UI/RewardItemLargeView"),
        ZK_PATH_CASE(UI_RewardItemFirstClearView, "Prefabs/UI/RewardItemFirstClearView"),
        ZK_PATH_CASE(Projectile_Arrow, "Prefabs/Projectiles/Projectile_Arrow"),
        ZK_PATH_CASE(Projectile_Fireball, "Prefabs/Projectiles/Projectile_Fireball"),
        ZK_PATH_CASE(Projectile_Shuriken, "Prefabs/Projectiles/Projectile_Shuriken"),
        ZK_PATH_CASE(Projectile_Bullet, "Prefabs/Projectiles/Projectile_Bullet"),
        ZK_PATH_CASE(Projectile_Bubble, "Prefabs/Projectiles/Projectile_Bubble"),
        ZK_PATH_CASE(UI_ShopHcItem, "Prefabs/UI/Shop/ShopHcItem"),
        ZK_PATH_CASE(UI_ShopScItem, "Prefabs/UI/Shop/ShopScItem"),
        ZK_PATH_CASE(UI_ShopHeroExpItem, "Prefabs/UI/Shop/ShopHeroExpItem"),
        ZK_PATH_CASE(UI_CharacterUIWidget, "Prefabs/UI/CharacterUIWidget"),
        ZK_PATH_CASE(Drop_Soft, "Prefabs/2D/DropItemSc"),
        ZK_PATH_CASE(Drop_HeroExp, "Prefabs/Drops/HeroExpDropItem"),
        ZK_PATH_CASE(LevelBg, "Prefabs/2D/Backgrounds/BG_"),
        ZK_PATH_CASE(DamageTextAnimation, "Prefabs/2D/DamageTextAnimation"),
        ZK_PATH_CASE(CellView, "Prefabs/2D/CellView"),
        ZK_PATH_CASE(ActivationZoneView, "Prefabs/2D/ActivationZoneView"),
        ZK_PATH_CASE(ActivationZoneCellView, "Prefabs/2D/ActivationZoneCellView"),
        ZK_PATH_CASE(ActivationZoneHighlightCellView, "Prefabs/2D/ActivationZoneHighlightCellView new"),
    };
    for (const PathCase& c : cases) {
        // The paths are shown by the failed comparison itself; the member's name is added to lead
        // to the constant.
        EXPECT_EQ(c.Actual, c.Expected) << c.Member;
    }
}

#undef ZK_PATH_CASE

}  // namespace
}  // namespace game
