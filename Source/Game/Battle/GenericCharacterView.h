#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseView.h"
#include "Source/Game/Levels/ISortingGroupOrderView.h"

namespace engine {
class Animator;
class NavigationAgent;
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class AttackComponent;
class IDamageReceiver;
class UnitEconomy;

// A character's pooled view: the navigation agent, the animator, the attack component, the sorting group and
// the sprites. It plays walking and attacking, turns left or right towards where it goes, flashes when hit
// and fades out when it dies. It goes back to its pool when its origin is destroyed.
//
// TViewOrigin is HeroCharacterViewOrigin or EnemyCharacterViewOrigin; the two instantiations are made in
// the .cpp file.
template <class TViewOrigin>
class GenericCharacterView : public AbstractBaseView, public ISortingGroupOrderView {
public:
    static constexpr float ShadowAlpha = 0.3f;
    static constexpr float TurnDuration = 0.2f;
    static constexpr float DeathFadeDuration = 0.5f;
    static constexpr float FlashTint = 0.75f;
    static constexpr float FlashHalfDuration = 0.15f;
    // A turn needs more horizontal speed than this.
    static constexpr float TurnSpeed = 0.5f;

    // The origin shown; none before SetOrigin.
    LogicRef<TViewOrigin> Origin;

    // Binds the view to a character's origin: the origin's destroy sends the view back to its pool, its hit
    // signal flashes the view.
    virtual void SetOrigin(TViewOrigin* origin);
    // Drops the subscriptions to the origin (which stays stored until the next SetOrigin).
    virtual void UnsubscribeFromOrigin();
    void SetEconomy(const UnitEconomy& economy);
    void UnitScaleChanged(float scale);

    // Faces the target, then lets the attack component attack it.
    void Attack(IDamageReceiver* target, float damage, float aoeDamage);
    // The Death trigger, and a fade to transparent over 0.5 s.
    void AnimateDeath();
    // Restarts the hit flash: the tint to 0.75 and back, 0.15 s each way.
    void ActivateHitEffect();
    // Every body sprite's "_StrongTintFade".
    void UpdateTint(float value);
    // Every body sprite's alpha; the shadow's times 0.3.
    void SetAlpha(float alpha);
    // Only with enough speed, towards the other side, and while no turn runs: a 0.2 s turn of the rotation
    // root (0 degrees about y for right, 180 for left).
    void CheckRotation(bool isDesiredRight, bool isEnoughVelocity);
    void OnGetHitByEnemy() { ActivateHitEffect(); }

    engine::Transform& Transform() const override { return AbstractBaseView::GetTransform(); }
    void SetSortingGroupOrder(int32_t order) override;

    engine::NavigationAgent* NavMeshAgent() const { return _navMeshAgent.Get(); }
    engine::Animator* GetAnimator() const { return _animator.Get(); }
    AttackComponent* GetAttackComponent() const { return _attackComponent.Get(); }
    engine::SortingGroup* GetSortingGroup() const { return _sortingGroup.Get(); }
    bool IsFacingRight() const { return _isCurrentlyFacingRight; }
    bool IsRotating() const { return _isRotating; }
    float Tint() const;
    float Alpha() const;
    const UnitEconomy* Economy() const { return _unitEconomy; }

    void Awake() override;
    void Update() override;
    void OnReleased() override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void SwitchOn() override;
    void OnDestroy() override;

private:
    void OnOriginDestroyed();
    void KillTweens();

    engine::Ref<engine::NavigationAgent> _navMeshAgent;
    engine::Ref<engine::Transform> _rotationRoot;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AttackComponent> _attackComponent;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<engine::SpriteRenderer> _shadow;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    bool _isCurrentlyFacingRight = true;
    bool _isRotating = false;
    engine::Tween _deathTweener;
    engine::Tween _turnTweener;
    int32_t _tintPropertyId = 0;
    const UnitEconomy* _unitEconomy = nullptr;
    engine::Sequence _hitSequence;
    bool _subscribed = false;
};

}  // namespace game
