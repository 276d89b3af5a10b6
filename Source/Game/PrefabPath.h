/*
 * Gathers the resource paths of shared templates as compile-time string constants, so that code
 * names a template by constant instead of repeating its path. The paths carry no file extension
 * and are plain text to the compiler: a misspelt one still builds, and a moved or renamed resource
 * needs its constant changed here.
 */
#pragma once
// layer: leaf

namespace game {

// Resource paths of the shared templates: widgets, effects, projectiles, drops and grid pieces.
class PrefabPath {
public:
    // The class only groups constants, so creating an object of it is ruled out.
    PrefabPath() = delete;

    static constexpr const char* WorldUI_HeroCharacterWorldWidget =
        "Prefabs/WorldUI/HeroCharacterWorldWidget";
    static constexpr const char* WorldUI_EnemyCharacterWorldWidget =
        "Prefabs/WorldUI/EnemyCharacterWorldWidget";
    static constexpr const char* WorldUI_BossCharacterWorldWidget =
        "Prefabs/WorldUI/BossCharacterWorldWidget";
    static constexpr const char* UI_ScoreIncreaseFeedback = "Prefabs/UI/ScoreIncreaseFeedback";
    static constexpr const char* UI_ScoreWidgetBubble = "Prefabs/UI/ScoreWidgetBubble";
    // The two effect paths start at VFX/, not at Prefabs/ like the other constants here.
    static constexpr const char* VFX_Confetti = "VFX/VFX_Confetti";
    static constexpr const char* VFX_CoinBlast = "VFX/VFX_CoinBlast";
    static constexpr const char* UI_PowerUpIcon = "Prefabs/UI/PowerUpIcon";
    static constexpr const char* UI_PowerUpInfoButton = "Prefabs/UI/PowerUpInfoButton";
    static constexpr const char* UI_PowerUpShopWidget = "Prefabs/UI/PowerUpShopWidget";
    static constexpr const char* UI_ResourceWidget = "Prefabs/UI/ResourceWidget";
    static constexpr const char* UI_ResourceAdBonusWidget = "Prefabs/UI/ResourceAdBonusWidget";
    static constexpr const char* UI_ResourceIncomeEffect = "Prefabs/UI/ResourceIncomeEffect";
    // BuildingCardWidget hands this path to the pool that spawns its price labels as
    // ResourceCostWidget, so the template has to go on providing that widget.
    static constexpr const char* UI_ResourceCostWidget = "Prefabs/UI/ResourceCostWidget";
    static constexpr const char* UI_CurrencyCostWidget = "Prefabs/UI/CurrencyCostWidget";
    static constexpr const char* UI_UnitCapacityWidget = "Prefabs/UI/UnitCapacityWidget";
    static constexpr const char* UI_BuildingCardWidget = "Prefabs/UI/BuildingCardWidget";
    static constexpr const char* UI_BuildingUIWidget = "Prefabs/UI/BuildingUIWidget";
    static constexpr const char* UI_RewardItemView = "Prefabs/UI/RewardItemView";
    static constexpr const char* UI_RewardItemLargeView = "Prefabs/UI/RewardItemLargeView";
    static constexpr const char* UI_RewardItemFirstClearView = "Prefabs/UI/RewardItemFirstClearView";
    // For the projectiles the constant and the resource share the whole name, Projectile_
    // included; a rename has to touch both the constant and the path.
    static constexpr const char* Projectile_Arrow = "Prefabs/Projectiles/Projectile_Arrow";
    static constexpr const char* Projectile_Fireball = "Prefabs/Projectiles/Projectile_Fireball";
    static constexpr const char* Projectile_Shuriken = "Prefabs/Projectiles/Projectile_Shuriken";
    static constexpr const char* Projectile_Bullet = "Prefabs/Projectiles/Projectile_Bullet";
    static constexpr const char* Projectile_Bubble = "Prefabs/Projectiles/Projectile_Bubble";
    // The three shop items lie one folder deeper, in Prefabs/UI/Shop, which their constant names
    // do not show.
    static constexpr const char* UI_ShopHcItem = "Prefabs/UI/Shop/ShopHcItem";
    static constexpr const char* UI_ShopScItem = "Prefabs/UI/Shop/ShopScItem";
    static constexpr const char* UI_ShopHeroExpItem = "Prefabs/UI/Shop/ShopHeroExpItem";
    static constexpr const char* UI_CharacterUIWidget = "Prefabs/UI/CharacterUIWidget";
    // The two drops lie in different folders, 2D and Drops, and this resource's name differs from
    // its constant. A path therefore cannot be worked out from the constant's name.
    static constexpr const char* Drop_Soft = "Prefabs/2D/DropItemSc";
    static constexpr const char* Drop_HeroExp = "Prefabs/Drops/HeroExpDropItem";
    // A prefix: the background's name follows it.
    static constexpr const char* LevelBg = "Prefabs/2D/Backgrounds/BG_";
    // From here on the names have no group prefix, although the resources share the Prefabs/2D
    // folder.
    static constexpr const char* DamageTextAnimation = "Prefabs/2D/DamageTextAnimation";
    static constexpr const char* CellView = "Prefabs/2D/CellView";
    static constexpr const char* ActivationZoneView = "Prefabs/2D/ActivationZoneView";
    static constexpr const char* ActivationZoneCellView = "Prefabs/2D/ActivationZoneCellView";
    // The resource's name really ends in " new".
    static constexpr const char* ActivationZoneHighlightCellView =
        "Prefabs/2D/ActivationZoneHighlightCellView new";
};

}  // namespace game
