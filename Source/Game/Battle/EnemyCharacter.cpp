/*
 * Joins an enemy's AI, mover and view into one character. Each update runs the shared character
 * logic, then the AI, then the mover; attacks go out through the view, and a depleted health is
 * only announced on the event bus.
 */
#include "Source/Game/Battle/EnemyCharacter.h"

#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Battle/EnemyCharacterAI.h"
#include "Source/Game/Battle/EnemyCharacterView.h"
#include "Source/Game/Battle/EventCharacterToBeDestroyed.h"

namespace game {

namespace {

// One empty record with static lifetime, so a reference to it outlasts the constructor call.
const UnitEconomy& NoRecord() {
    static const UnitEconomy record;
    return record;
}

}  // namespace

EnemyCharacter::EnemyCharacter() : EnemyCharacter(NoRecord()) {}

EnemyCharacter::EnemyCharacter(const UnitEconomy& economy)
    : BaseCharacter(economy), _ai(std::make_unique<EnemyCharacterAI>(*this)) {
    ViewOrigin.EnemyId = economy.UnitId;
}

EnemyCharacter::~EnemyCharacter() = default;

void EnemyCharacter::Destroy() {
    // A repeated call ends here, so the AI and the base are torn down once.
    if (IsDestroyed()) {
        return;
    }
    _ai->Destroy();
    BaseCharacter::Destroy();
}

void EnemyCharacter::Update(float deltaTime) {
    BaseCharacter::Update(deltaTime);
    _ai->Update(deltaTime);
    if (NavMeshMovement* movement = Movement()) {
        movement->Update(deltaTime);
    }
}

void EnemyCharacter::SetCurrentView(EnemyCharacterView* view) {
    SetView(view);
}

EnemyCharacterView* EnemyCharacter::GetView() const {
    // The cast relies on the stored view being an enemy view, which SetCurrentView requires by its
    // parameter type.
    return static_cast<EnemyCharacterView*>(BaseCharacter::GetView());
}

void EnemyCharacter::ForceDestroy() {
    if (Health() > 0) {
        ApplyDamage(Health(), false);
    }
}

void EnemyCharacter::Attack(IDamageReceiver& target) {
    const float damage = GetStat(StatType::Attack);
    if (EnemyCharacterView* view = GetView()) {
        // AoeDamagePercent is used as a plain factor: 10 damage at 0.5 gives 5 around the target.
        view->Attack(&target, damage, damage * Economy().AoeDamagePercent);
    }
}

void EnemyCharacter::OnHealthDepleted() {
    EventCharacterToBeDestroyed event;
    event.Character = this;
    ViewEventBus::Publish(event);
}

}  // namespace game
