#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/UI/Effects/FlyIconEffect.h"

namespace game {

// Throws a spray of fly icons at a target and counts a balance label up to its new value. Nothing in the
// game calls it yet; it is complete and callable.
class WaveCompleteAnimation : public engine::Component {
public:
    static constexpr const char* FlyIconPath = "Prefabs/UI/FlyIconEffect";

    void AnimateReward(int64_t current, int32_t add);

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _balanceTween.Kill(); }

private:
    engine::Routine Spray();
    void ShowBalance(int64_t value);

    engine::Ref<engine::SceneObject> _balancePanel;
    engine::Ref<engine::TextLabel> _balanceText;
    float _balanceUpdateDelay = 0.75f;
    float _balanceUpdateDuration = 0.75f;
    engine::Ref<engine::Transform> _iconsHolder;
    engine::Ref<engine::Transform> _flyTarget;
    float _spreadRadius = 200;
    int32_t _count = 0;
    float _delay = 0;
    std::optional<ViewPool<FlyIconEffect>> _flyIconEffectPool;
    int64_t _current = 0;
    int64_t _add = 0;
    engine::Tween _balanceTween;
};

}  // namespace game
