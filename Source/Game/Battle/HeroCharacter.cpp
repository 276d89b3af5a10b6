/*
 * Joins a hero's AI, mover and view into one character, and adds power-ups that raise its attack.
 * Each update runs the shared character logic, then the AI, then the mover. A death is accompanied
 * by a sound, whether it is scheduled or forced.
 */
#include "Source/Game/Battle/HeroCharacter.h"

#include "Source/Audio/AudioHandler.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacterAI.h"
#include "Source/Game/Battle/HeroCharacterView.h"
#include "Source/Serialization/EnumNames.h"
#include "Source/Utils/Vibration/VibrationManager.h"

namespace game {

namespace {

const UnitEconomy& NoRecord() {
    static const UnitEconomy record;
    return record;
}

void PlayDeathSound() {
    if (AudioHandler* audio = AudioHandler::Instance()) {
        audio->Play("ball_dead");
    }
}

}  // namespace

HeroCharacter::HeroCharacter() : HeroCharacter(NoRecord()) {}

HeroCharacter::HeroCharacter(const UnitEconomy& economy)
    : BaseCharacter(economy), _ai(std::make_unique<HeroCharacterAI>(*this)) {}

HeroCharacter::~HeroCharacter() = default;

void HeroCharacter::Destroy() {
    // A repeated call ends here, so the AI and the base are torn down once.
    if (IsDestroyed()) {
        return;
    }
    _ai->Destroy();
    BaseCharacter::Destroy();
}

void HeroCharacter::Update(float deltaTime) {
    BaseCharacter::Update(deltaTime);
    _ai->Update(deltaTime);
    if (NavMeshMovement* movement = Movement()) {
        movement->Update(deltaTime);
    }
}

void HeroCharacter::SetCurrentView(HeroCharacterView* view) {
    SetView(view);
}

HeroCharacterView* HeroCharacter::GetView() const {
    return static_cast<HeroCharacterView*>(BaseCharacter::GetView());
}

void HeroCharacter::ForceDestroy() {
    if (IsDestroyed()) {
        return;
    }
    // A hero already dying skips these effects, so the death sound is not played a second time; it
    // is still destroyed at once below.
    if (!IsDying()) {
        // Written directly rather than through ApplyDamage, so health listeners see the 0 before
        // the character is destroyed.
        ViewOrigin.Health.SetValue(0);
        PlayDeathSound();
        VibrationManager::HapticVibrate();
        SpawnDeathVfx();
    }
    Destroy();
}

void HeroCharacter::Attack(EnemyCharacter& target) {
    // The power-up is an added share, not a multiplier: an Attack of 10 with a power-up of 0.5
    // deals 15, and without one it deals 10.
    const float damage = (1 + StatPowerUp(StatType::Attack)) * GetStat(StatType::Attack);
    if (HeroCharacterView* view = GetView()) {
        view->Attack(&target, damage, damage * Economy().AoeDamagePercent);
    }
}

void HeroCharacter::SetStatPowerUp(StatType stat, float value) {
    // A new value replaces the earlier one for that stat; values do not add up.
    _statPowerUps[stat] = value;
}

float HeroCharacter::StatPowerUp(StatType stat) const {
    auto found = _statPowerUps.find(stat);
    return found == _statPowerUps.end() ? 0.0f : found->second;
}

void HeroCharacter::OnDeathScheduled() {
    PlayDeathSound();
}

std::string HeroCharacter::LogName() const {
    return EnumToName(ViewOrigin.UnitType);
}

}  // namespace game
