/*
 * Gives each listed popup type its text through a specialization of EnumNames, as a table fixed at
 * compile time. Code that works with EnumNames for any enum can read Entries from here without
 * knowing about popups. The specialization has to be visible before EnumNames<PopupType> is first
 * used in a source file, so code that needs the names should include this header and not just the
 * enum's own. The names are views of string literals, which live as long as the program, so they
 * can be kept without copying.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Source/Game/UI/PopupType.h"
#include "Source/Serialization/EnumNames.h"

namespace game {

// The names of the popup types, which are also their template names ("Popups/{0}").
template <>
struct EnumNames<PopupType> {
    // Each string repeats its enumerator's spelling, None included, and has to match the
    // template's name as well: ShopScreen stands for "Popups/ShopScreen". Renaming a popup
    // therefore means changing the enumerator, the string and the template together. The size is
    // written out, so a new popup needs both a new pair and a higher number. With 61 pairs and a
    // size of 60 the code does not compile, but a size of 61 with 60 pairs does, and leaves a last
    // entry with a zero type and an empty name.
    static constexpr std::array<std::pair<PopupType, std::string_view>, 60> Entries{{
        {PopupType::None, "None"},
        {PopupType::GameHud, "GameHud"},
        {PopupType::LevelLosePopup, "LevelLosePopup"},
        {PopupType::LevelRetreatPopup, "LevelRetreatPopup"},
        {PopupType::LevelResumePopup, "LevelResumePopup"},
        {PopupType::LevelRevivePopup, "LevelRevivePopup"},
        {PopupType::CheatPopup, "CheatPopup"},
        {PopupType::SettingsPopup, "SettingsPopup"},
        {PopupType::MetaHud, "MetaHud"},
        {PopupType::TransitionScreen, "TransitionScreen"},
        {PopupType::TutorialAskClickWindow, "TutorialAskClickWindow"},
        {PopupType::TutorialGlowWindow, "TutorialGlowWindow"},
        {PopupType::PowerUpShopPopup, "PowerUpShopPopup"},
        {PopupType::PowerUpInfoPopup, "PowerUpInfoPopup"},
        {PopupType::NewHighscorePopup, "NewHighscorePopup"},
        {PopupType::TutorialInfoPopup, "TutorialInfoPopup"},
        {PopupType::LevelPausePopup, "LevelPausePopup"},
        {PopupType::LevelWinPopup, "LevelWinPopup"},
        {PopupType::CampaignScreen, "CampaignScreen"},
        {PopupType::HeroCollectionScreen, "HeroCollectionScreen"},
        {PopupType::HeroUnlockPopup, "HeroUnlockPopup"},
        {PopupType::BossIncomingPopup, "BossIncomingPopup"},
        {PopupType::DungeonScreen, "DungeonScreen"},
        {PopupType::ShopScreen, "ShopScreen"},
        {PopupType::TalentsScreen, "TalentsScreen"},
        {PopupType::HeroCharacterScreen, "HeroCharacterScreen"},
        {PopupType::HintClickWindow, "HintClickWindow"},
        {PopupType::GearEquipPopup, "GearEquipPopup"},
        {PopupType::GearInfoPopup, "GearInfoPopup"},
        {PopupType::GearUpgradePopup, "GearUpgradePopup"},
        {PopupType::GearRewardWindow, "GearRewardWindow"},
        {PopupType::RarityDropTablePopup, "RarityDropTablePopup"},
        {PopupType::ChestRewardWindow, "ChestRewardWindow"},
        {PopupType::DailyRewardsPopup, "DailyRewardsPopup"},
        {PopupType::RewardObtainedPopup, "RewardObtainedPopup"},
        {PopupType::RewardInfoPopup, "RewardInfoPopup"},
        {PopupType::NewContentUnlockPopup, "NewContentUnlockPopup"},
        {PopupType::OfferShowButtonPopup, "OfferShowButtonPopup"},
        {PopupType::NewBundlesWindow, "NewBundlesWindow"},
        {PopupType::TalentCardUpgradePopup, "TalentCardUpgradePopup"},
        {PopupType::TalentCardInfoPopup, "TalentCardInfoPopup"},
        {PopupType::RestorePurchasePopup, "RestorePurchasePopup"},
        {PopupType::LastChancePopup, "LastChancePopup"},
        {PopupType::SalvageGearPopup, "SalvageGearPopup"},
        {PopupType::DailyQuestsPopup, "DailyQuestsPopup"},
        {PopupType::ChestRewardsInfoPopup, "ChestRewardsInfoPopup"},
        {PopupType::SimulationHud, "SimulationHud"},
        {PopupType::SimulationPausePopup, "SimulationPausePopup"},
        {PopupType::SimulationEditPopup, "SimulationEditPopup"},
        {PopupType::SimulationWinPopup, "SimulationWinPopup"},
        {PopupType::DungeonStagesPopup, "DungeonStagesPopup"},
        {PopupType::RateUsPopup, "RateUsPopup"},
        {PopupType::PowerUpLuckyChancePopup, "PowerUpLuckyChancePopup"},
        {PopupType::PowerUpLuckyChanceRewardPopup, "PowerUpLuckyChanceRewardPopup"},
        {PopupType::PassiveIncomePopup, "PassiveIncomePopup"},
        {PopupType::UltimateSkillInfoPopup, "UltimateSkillInfoPopup"},
        {PopupType::ConfirmLanguageChangePopup, "ConfirmLanguageChangePopup"},
        {PopupType::AdBreakPopup, "AdBreakPopup"},
        {PopupType::TutorialDragWindow, "TutorialDragWindow"},
        {PopupType::ActivationZoneUpgradePopup, "ActivationZoneUpgradePopup"},
    }};
};

}  // namespace game
