#pragma once

#include <functional>

#include "Engine/Core/Math/Vector3.h"
#include "Engine/Render2D/Sprite.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace game {

// A pooled icon that waits _flyDelay seconds of game time, flies to a target point and goes back to its
// pool. The flight itself, an interface tween, runs on real time.
class FlyIconEffect : public AbstractBaseViewUI {
public:
    void SetIcon(const engine::AssetRef<engine::Sprite>& sprite);
    // Flies to the target's world position as it is when the flight begins (a target gone by then ends the
    // flight where the icon is).
    void Animate(engine::Ref<engine::Transform> flyTarget, std::function<void()> flyCallback);
    void Animate(engine::Vector3 position, std::function<void()> flyCallback);

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnReleased() override;
    void OnDestroy() override;

private:
    void Fly(engine::Vector3 position, std::function<void()> flyCallback);

    engine::Ref<engine::Transform> _root;
    float _flyDelay = 1;
    float _flyDuration = 0.5f;
    engine::Ease _flyEase = engine::Ease::InQuad;
    engine::Ref<engine::Image> _icon;
    engine::RoutineHandle _delay;
    engine::Tween _flight;
};

}  // namespace game
