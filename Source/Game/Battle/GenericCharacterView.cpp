/*
 * Drives the visible side of a character from two inputs: signals of its origin and the velocity
 * of its navigation agent. SetOrigin subscribes to the origin, whose destroy signal releases the
 * view and whose hit signal starts the flash; Update reads the agent to set the walking animation
 * and the facing. Because views are pooled, SwitchOn resets the looks left by the last use, while
 * OnReleased and OnDestroy stop the tweens and drop the subscriptions.
 */
#include "Source/Game/Battle/GenericCharacterView.h"

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Render2D/Material.h"
#include "Engine/Render2D/SortingGroup.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Battle/AnimatorUtils.h"
#include "Source/Game/Battle/AttackComponent.h"
#include "Source/Game/Battle/CharacterViewOrigin.h"
#include "Source/Game/Battle/IDamageReceiver.h"

namespace game {

namespace {

constexpr const char* TintProperty = "_StrongTintFade";

}  // namespace

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::Awake() {
    // Every sprite renderer draws with a material instance of its own, so one character's flash tints no
    // other; the agent never turns its object.
    _tintPropertyId = engine::Material::PropertyId(TintProperty);
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::SetOrigin(TViewOrigin* origin) {
    // Must come before Origin is replaced: the handlers are removed from whatever Origin points
    // to, so the old origin would otherwise keep calling this view.
    UnsubscribeFromOrigin();
    Origin = origin;
    if (!origin) {
        return;
    }
    origin->OnDestroy.Add(Action<>::Bind<&GenericCharacterView::OnOriginDestroyed>(this));
    origin->OnGetHitByEnemy.Add(Action<>::Bind<&GenericCharacterView::OnGetHitByEnemy>(this));
    _subscribed = true;
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::UnsubscribeFromOrigin() {
    // Makes repeated calls harmless, such as a destroy that follows a release.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    // The origin may have gone before the view; then there is no event left to remove the handlers
    // from.
    if (TViewOrigin* origin = Origin.Get()) {
        origin->OnDestroy.Remove(Action<>::Bind<&GenericCharacterView::OnOriginDestroyed>(this));
        origin->OnGetHitByEnemy.Remove(Action<>::Bind<&GenericCharacterView::OnGetHitByEnemy>(this));
    }
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::OnOriginDestroyed() {
    ViewGenerator::ReleaseItemView(this);
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::SetEconomy(const UnitEconomy& economy) {
    // Only the address is kept, so the record must outlive the view's use of it.
    _unitEconomy = &economy;
    if (AttackComponent* attack = _attackComponent.Get()) {
        attack->Init(TViewOrigin::Kind, economy);
    }
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::UnitScaleChanged(float scale) {
    if (AttackComponent* attack = _attackComponent.Get()) {
        attack->UnitScaleChanged(scale);
    }
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::SwitchOn() {
    AbstractBaseView::SwitchOn();
    // The fade is stopped before the alpha is restored; a fade still running would overwrite the 1
    // on its next step.
    _deathTweener.Kill();
    SetAlpha(1);
    UpdateTint(0);
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::OnReleased() {
    // The tween callbacks capture this view, so none may go on running once it is released.
    KillTweens();
    UnsubscribeFromOrigin();
    AbstractBaseView::OnReleased();
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::OnDestroy() {
    KillTweens();
    UnsubscribeFromOrigin();
    AbstractBaseView::OnDestroy();
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::KillTweens() {
    _deathTweener.Kill();
    _hitSequence.Kill();
    // The facing flag already names the new side when a turn starts, so the turn is completed
    // rather than left halfway; otherwise the flag and the root's rotation would disagree on the
    // next use.
    if (_isRotating) {
        // A turn cut short ends on the side it was going to.
        _turnTweener.Kill(true);
        _isRotating = false;
    }
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::SetSortingGroupOrder(int32_t order) {
    if (engine::SortingGroup* group = _sortingGroup.Get()) {
        group->OrderInLayer = order;
    }
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::Update() {
    const engine::NavigationAgent* agent = _navMeshAgent.Get();
    if (!agent) {
        return;
    }
    const engine::Vector3 velocity = agent->DesiredVelocity();
    const bool moving = !engine::Mathf::Approximately(velocity.Magnitude(), 0);
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetBool(AnimatorUtils::IsMoving, moving);
    }
    // Walking and turning have separate thresholds: a velocity of (0.3, 0, 2) plays the walk but
    // causes no turn, as 0.3 is not above TurnSpeed. This keeps a character that moves almost
    // straight up or down from flipping to and fro.
    if (moving && !_isRotating) {
        CheckRotation(velocity.x > 0, std::fabs(velocity.x) > TurnSpeed);
    }
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::CheckRotation(bool isDesiredRight, bool isEnoughVelocity) {
    if (!isEnoughVelocity || isDesiredRight == _isCurrentlyFacingRight || _isRotating) {
        return;
    }
    // The side is recorded at the start of the turn, not at its end, and also when there is no
    // rotation root, in which case nothing visibly turns.
    _isCurrentlyFacingRight = isDesiredRight;
    engine::Transform* root = _rotationRoot.Get();
    if (!root) {
        return;
    }
    // Blocks further turns until the completion callback or KillTweens clears it.
    _isRotating = true;
    const engine::Vector3 facing{0, isDesiredRight ? 0.0f : 180.0f, 0};
    _turnTweener =
        engine::Tweens::LocalRotate(*root, facing, TurnDuration).SetTarget(root).OnComplete([this] {
            _isRotating = false;
        });
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::Attack(IDamageReceiver* target, float damage, float aoeDamage) {
    const engine::Transform* aim = target ? target->DamageReceiverTransform() : nullptr;
    if (aim) {
        // Passing true skips the speed test, since an attacker may stand still. A view at x = 2
        // with a target at x = 5 faces right; equal x counts as left. A turn already running is
        // not interrupted.
        CheckRotation(GetTransform().Position().x < aim->Position().x, true);
    }
    // The attack is passed on even when there is no target or no transform to face; only the turn
    // is skipped.
    if (AttackComponent* attack = _attackComponent.Get()) {
        attack->Attack(target, damage, aoeDamage);
    }
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::AnimateDeath() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(AnimatorUtils::Death);
    }
    // A second call restarts the fade from 1 instead of leaving two tweens writing the same alpha.
    _deathTweener.Kill();
    _deathTweener = engine::Tweens::Value(1, 0, DeathFadeDuration, [this](float alpha) { SetAlpha(alpha); })
                        .SetEase(engine::Ease::Linear)
                        .SetTarget(this);
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::SetAlpha(float alpha) {
    for (const auto& ref : _spriteRenderers) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            sprite->Color.a = alpha;
        }
    }
    if (engine::SpriteRenderer* shadow = _shadow.Get()) {
        // The shadow stays fainter than the body throughout a fade: at alpha 0.5 it is drawn at
        // 0.15.
        shadow->Color.a = alpha * ShadowAlpha;
    }
}

template <class TViewOrigin>
float GenericCharacterView<TViewOrigin>::Alpha() const {
    // SetAlpha writes one value to all body sprites, so the first one still present answers for
    // the rest.
    for (const auto& ref : _spriteRenderers) {
        if (const engine::SpriteRenderer* sprite = ref.Get()) {
            return sprite->Color.a;
        }
    }
    return 1;
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::UpdateTint(float value) {
    // An id of 0 means Awake has not stored it yet, so the property is looked up by name.
    const int32_t id = _tintPropertyId != 0 ? _tintPropertyId : engine::Material::PropertyId(TintProperty);
    for (const auto& ref : _spriteRenderers) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            sprite->GetMaterial().SetFloat(id, value);
        }
    }
}

template <class TViewOrigin>
float GenericCharacterView<TViewOrigin>::Tint() const {
    const int32_t id = _tintPropertyId != 0 ? _tintPropertyId : engine::Material::PropertyId(TintProperty);
    for (const auto& ref : _spriteRenderers) {
        if (engine::SpriteRenderer* sprite = ref.Get()) {
            return sprite->GetMaterial().GetFloat(id);
        }
    }
    return 0;
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::ActivateHitEffect() {
    // Killing the old flash can leave the tint partway up, which is why the new sequence begins by
    // setting it to 0. It then rises linearly, reaching 0.375 after 0.075 s, and is back at 0
    // after 0.3 s.
    _hitSequence.Kill();
    _hitSequence = engine::Tweens::Sequence();
    _hitSequence.AppendCallback([this] { UpdateTint(0); })
        .Append(engine::Tweens::Value(0, FlashTint, FlashHalfDuration, [this](float v) { UpdateTint(v); })
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Value(FlashTint, 0, FlashHalfDuration, [this](float v) { UpdateTint(v); })
                    .SetEase(engine::Ease::Linear))
        .SetTarget(this);
}

template <class TViewOrigin>
void GenericCharacterView<TViewOrigin>::Fields(engine::FieldVisitor& visitor) {
    // The component references and the starting side are exposed here; tweens, the economy and the
    // turning flag are run-time state and stay out.
    visitor.Field("_navMeshAgent", _navMeshAgent);
    visitor.Field("_rotationRoot", _rotationRoot);
    visitor.Field("_animator", _animator);
    visitor.Field("_attackComponent", _attackComponent);
    visitor.Field("_sortingGroup", _sortingGroup);
    visitor.Field("_shadow", _shadow);
    visitor.Field("_spriteRenderers", _spriteRenderers);
    visitor.Field("_isCurrentlyFacingRight", _isCurrentlyFacingRight);
}

// The member bodies are visible only in this source file, so a view for another origin type needs
// its own line here or it fails to link.
template class GenericCharacterView<HeroCharacterViewOrigin>;
template class GenericCharacterView<EnemyCharacterViewOrigin>;

}  // namespace game
