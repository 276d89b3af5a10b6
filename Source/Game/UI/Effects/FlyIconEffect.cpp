/*
 * Sends an icon to a point in two steps: a delay on CoroutineHelper, then a move tween started by
 * Fly. Both Animate overloads meet in Fly, whose end runs the caller's callback and releases the
 * icon. With the default fields and normal game speed that end comes 1.5 s after Animate: 1 s of
 * delay and 0.5 s of movement.
 */
#include "Source/Game/UI/Effects/FlyIconEffect.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Core/Singletons/CoroutineHelper.h"

namespace game {

ZK_REGISTER_COMPONENT(FlyIconEffect);

void FlyIconEffect::SetIcon(const engine::AssetRef<engine::Sprite>& sprite) {
    if (engine::Image* icon = _icon.Get()) {
        icon->SetSprite(sprite);
    }
}

void FlyIconEffect::Animate(engine::Ref<engine::Transform> flyTarget, std::function<void()> flyCallback) {
    engine::Ref<FlyIconEffect> self(this);
    _delay = CoroutineHelper::After(_flyDelay, [self, flyTarget, flyCallback = std::move(flyCallback)] {
        FlyIconEffect* icon = self.Get();
        if (!icon) {
            return;
        }
        engine::Transform* root = icon->_root ? icon->_root.Get() : &icon->GetTransform();
        // A lost target falls back to the root's own position, so the tween still runs its full
        // duration and the callback still fires.
        engine::Transform* target = flyTarget.Get();
        icon->Fly(target ? target->Position() : root->Position(), flyCallback);
    });
}

void FlyIconEffect::Animate(engine::Vector3 position, std::function<void()> flyCallback) {
    engine::Ref<FlyIconEffect> self(this);
    _delay = CoroutineHelper::After(_flyDelay, [self, position, flyCallback = std::move(flyCallback)] {
        if (FlyIconEffect* icon = self.Get()) {
            icon->Fly(position, flyCallback);
        }
    });
}

void FlyIconEffect::Fly(engine::Vector3 position, std::function<void()> flyCallback) {
    engine::Transform* root = _root ? _root.Get() : &GetTransform();
    engine::Ref<FlyIconEffect> self(this);
    // Two tweens on one transform would pull it to different points, so the earlier flight ends
    // first.
    _flight.Kill();
    _flight = engine::Tweens::Move(*root, position, _flyDuration)
                  .SetEase(_flyEase)
                  .SetUpdate(true)
                  .SetTarget(this)
                  .OnComplete([self, flyCallback] {
                      if (flyCallback) {
                          flyCallback();
                      }
                      if (FlyIconEffect* icon = self.Get()) {
                          ViewGenerator::ReleaseItemView(icon);
                      }
                  });
}

// The delay is started through CoroutineHelper, not as the icon's own routine, so it is stopped by
// hand; otherwise a reused icon could start the flight of its earlier use.
void FlyIconEffect::OnReleased() {
    // A released icon flies no more.
    CoroutineHelper::Stop(_delay);
    _delay = {};
    _flight.Kill();
}

void FlyIconEffect::OnDestroy() {
    CoroutineHelper::Stop(_delay);
    _flight.Kill();
    AbstractBaseViewUI::OnDestroy();
}

void FlyIconEffect::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_root", _root);
    visitor.Field("_flyDelay", _flyDelay);
    visitor.Field("_flyDuration", _flyDuration);
    visitor.Field("_flyEase", _flyEase);
    visitor.Field("_icon", _icon);
}

}  // namespace game
