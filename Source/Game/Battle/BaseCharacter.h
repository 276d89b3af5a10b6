#pragma once

#include <memory>
#include <string>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Game/Battle/CharacterViewOrigin.h"
#include "Source/Game/Battle/ICharacter.h"
#include "Source/Game/Battle/IDamageReceiver.h"
#include "Source/Game/Battle/NavMeshMovement.h"
#include "Source/Game/Battle/UnitEconomy.h"

namespace game {

class AbstractBaseView;
template <class TViewOrigin>
class GenericCharacterView;

// What heroes and enemies share: the economy record, the view origin that their views show, the pooled
// view, the navigation mover, the damage they take and the way they end. TViewOrigin is
// HeroCharacterViewOrigin or EnemyCharacterViewOrigin; both instantiations are made in the .cpp file.
//
// The life of a character: listed and updated from its spawn; dying from the hit that takes its health to 0
// (it stays listed, its AI and mover run on, more damage is ignored); ended by Destroy, 0.5 s of game time
// later or at once. Destroy runs once: it takes the character out of every list, sends its view and health
// widget back to their pools and announces EventCharacterDestroyed; a second call, or the delayed destroy of
// a character ended meanwhile, does nothing.
template <class TViewOrigin>
class BaseCharacter : public LogicObject, public ICharacter, public IDamageReceiver {
public:
    using View = GenericCharacterView<TViewOrigin>;

    static constexpr float DestroyDelay = 0.5f;

    // The record must outlive the character (economy tables are kept for the run). Health and MaxHealth
    // start at its Health stat.
    explicit BaseCharacter(const UnitEconomy& economy);
    ~BaseCharacter() override;

    TViewOrigin ViewOrigin;

    const UnitEconomy& Economy() const { return *_economy; }
    View* GetView() const { return _view.Get(); }
    // Its view in the scene; nullptr when it has none.
    virtual AbstractBaseView* CurrentView() const;
    NavMeshMovement* Movement() const { return _movement.get(); }
    // Health is 0 and the destroy is pending.
    bool IsDying() const { return _dying; }

    void Destroy() override;
    bool IsDestroyed() const override { return _destroyed; }
    ISortingGroupOrderView* GetSortingGroupOrderView() const override;
    float GetStat(StatType type) const override;
    void Update(float /*deltaTime*/) override {}

    engine::Transform* DamageReceiverTransform() const override;
    float Health() const override { return ViewOrigin.Health.Value(); }
    // Nothing at 0 health or less. Otherwise the health falls by the damage (listeners see the value,
    // negative after an overkill); a hit flashes the view and shows a damage number; at 0 or less the
    // character dies.
    void ApplyDamage(float damage, bool triggerGetHit) override;

    // Sets the origin's scale, scales the view uniformly and passes the scale to its attack component.
    void SetScaleFactor(float scale);

protected:
    // Stores the view and makes the mover on its agent, at the MoveSpeed stat.
    void SetView(View* view);
    // Does nothing: characters leave no death effect yet.
    virtual void SpawnDeathVfx() {}
    // The health has just reached 0 (before the death animation).
    virtual void OnHealthDepleted() {}
    // The destroy has just been scheduled.
    virtual void OnDeathScheduled() {}
    // How the per-hit log line names the character.
    virtual std::string LogName() const = 0;

private:
    void ScheduleDestroy();

    const UnitEconomy* _economy;
    engine::Ref<View> _view;
    std::unique_ptr<NavMeshMovement> _movement;
    bool _dying = false;
    bool _destroyed = false;
    engine::RoutineHandle _pendingDestroy;
};

}  // namespace game
