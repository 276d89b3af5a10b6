#pragma once

#include "Engine/Scene/Ref.h"
#include "Source/Core/Action.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Observables/IDisposable.h"
#include "Source/Game/Battle/AnimatorUtils.h"
#include "Source/Game/Battle/CharacterViewOrigin.h"

namespace engine {
class Animator;
}

namespace game {

// Drives a character's animator from its origin: the moving bool from IsMoving, the attack trigger from
// OnAttack. T is a CharacterViewOrigin class. Nothing creates one yet.
template <class T>
class BaseCharacterAnimatorController {
public:
    explicit BaseCharacterAnimatorController(engine::Animator* animator) : CharacterAnimator(animator) {}
    virtual ~BaseCharacterAnimatorController() { Unsubscribe(); }
    BaseCharacterAnimatorController(const BaseCharacterAnimatorController&) = delete;
    BaseCharacterAnimatorController& operator=(const BaseCharacterAnimatorController&) = delete;

    engine::Ref<engine::Animator> CharacterAnimator;

    // Listens to the origin's IsMoving (at once with its value) and to its OnAttack; an origin of another
    // class is not bound.
    virtual void SetOrigin(CharacterViewOrigin* origin) {
        Unsubscribe();
        T* typed = dynamic_cast<T*>(origin);
        _viewOrigin = typed;
        if (!typed) {
            return;
        }
        typed->IsMoving.AddListener(
            &_subscriptions, [this](const bool& moving) { OnMovingChanged(moving); }, true);
        typed->OnAttack.Add(Action<>::Bind<&BaseCharacterAnimatorController::OnAttack>(this));
    }

    virtual void Unsubscribe() {
        DisposeAll(_subscriptions);
        if (T* origin = _viewOrigin.Get()) {
            origin->OnAttack.Remove(Action<>::Bind<&BaseCharacterAnimatorController::OnAttack>(this));
        }
        _viewOrigin.Reset();
    }

    void OnMovingChanged(bool moving);
    void OnAttack();

private:
    LogicRef<T> _viewOrigin;
    DisposableList _subscriptions;
};

}  // namespace game
