#include "Source/Game/Battle/BaseCharacter.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Battle/EventCharacterDestroyed.h"
#include "Source/Game/Battle/GenericCharacterView.h"
#include "Source/Game/Battle/UnitStats.h"
#include "Source/Game/WorldFeedback.h"
#include "Source/Utils/Vibration/VibrationManager.h"

namespace game {

template <class TViewOrigin>
BaseCharacter<TViewOrigin>::BaseCharacter(const UnitEconomy& economy) : _economy(&economy) {
    const float health = GetStat(StatType::Health);
    ViewOrigin.Health.SetValue(health);
    ViewOrigin.MaxHealth = health;
}

template <class TViewOrigin>
BaseCharacter<TViewOrigin>::~BaseCharacter() {
    // A character let go while its destroy was pending (the end of a run): the routine must not outlive it.
    _pendingDestroy.Stop();
}

template <class TViewOrigin>
AbstractBaseView* BaseCharacter<TViewOrigin>::CurrentView() const {
    return _view.Get();
}

template <class TViewOrigin>
ISortingGroupOrderView* BaseCharacter<TViewOrigin>::GetSortingGroupOrderView() const {
    return _view.Get();
}

template <class TViewOrigin>
float BaseCharacter<TViewOrigin>::GetStat(StatType type) const {
    return UnitStats::Get(*_economy, type);
}

template <class TViewOrigin>
engine::Transform* BaseCharacter<TViewOrigin>::DamageReceiverTransform() const {
    View* view = _view.Get();
    return view ? &view->GetTransform() : nullptr;
}

template <class TViewOrigin>
void BaseCharacter<TViewOrigin>::SetView(View* view) {
    _view = view;
    _movement = std::make_unique<NavMeshMovement>(view ? view->NavMeshAgent() : nullptr);
    _movement->SetSpeed(GetStat(StatType::MoveSpeed));
}

template <class TViewOrigin>
void BaseCharacter<TViewOrigin>::SetScaleFactor(float scale) {
    ViewOrigin.ScaleFactor = scale;
    if (View* view = _view.Get()) {
        view->GetTransform().SetLocalScale({scale, scale, scale});
        view->UnitScaleChanged(scale);
    }
}

template <class TViewOrigin>
void BaseCharacter<TViewOrigin>::ApplyDamage(float damage, bool triggerGetHit) {
    if (_destroyed || !(Health() > 0)) {
        return;
    }
    const float health = Health() - damage;
    ViewOrigin.Health.SetValue(health);
    // Built only when it is logged: a battle lands many hits a frame.
    if (engine::Log::IsLogged(engine::LogLevel::Info)) {
        engine::Log::Info(
            fmt::format("Unit {0} receives {1} damage, health left {2}", LogName(), damage, health));
    }
    if (triggerGetHit) {
        ViewOrigin.TriggerGetHitByEnemy();
        if (View* view = _view.Get()) {
            WorldFeedback::ShowDamageNumber(view->GetTransform().Position(), damage);
        }
    }
    if (health > 0 || _dying) {
        return;
    }
    ViewOrigin.Health.SetValue(0);
    _dying = true;
    OnHealthDepleted();
    if (_destroyed) {
        // A listener ended it already.
        return;
    }
    if (View* view = _view.Get()) {
        view->AnimateDeath();
    }
    ScheduleDestroy();
    OnDeathScheduled();
    VibrationManager::HapticVibrate();
    SpawnDeathVfx();
}

template <class TViewOrigin>
void BaseCharacter<TViewOrigin>::ScheduleDestroy() {
    LogicRef<BaseCharacter> self(this);
    _pendingDestroy = CoroutineHelper::After(DestroyDelay, [self] {
        // The character may have been ended, or let go, meanwhile.
        if (BaseCharacter* character = self.Get()) {
            character->Destroy();
        }
    });
}

template <class TViewOrigin>
void BaseCharacter<TViewOrigin>::Destroy() {
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    if (!_pendingDestroy.IsEmpty()) {
        CoroutineHelper::Stop(_pendingDestroy);
        _pendingDestroy = {};
    }
    // Taken first: a callback may add another for a later destroy, which never comes.
    Event<> callbacks = OnNextDestroy;
    OnNextDestroy.Clear();
    callbacks.Invoke();
    ViewOrigin.Destroy();
    EventCharacterDestroyed destroyed;
    destroyed.Character = this;
    ViewEventBus::Publish(destroyed);
    // The view is back in its pool and may serve another character now: this one lets it go.
    _view.Reset();
    _movement.reset();
}

template class BaseCharacter<HeroCharacterViewOrigin>;
template class BaseCharacter<EnemyCharacterViewOrigin>;

}  // namespace game
