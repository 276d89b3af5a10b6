#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/Image.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace game {

// A score bubble (pooled, "Prefabs/UI/ScoreWidgetBubble") that glides towards its target along its spawn
// line, only ever to the right, and goes back to its pool _lifetime seconds of game time after it is shown.
class ScoreWidgetBubble : public AbstractBaseViewUI {
public:
    void SetColor(engine::Color color);
    void CacheStartPosition();
    // Ignored when it lies left of the current target; else the target becomes (p.x, spawn y, spawn z).
    void SetTargetPosition(engine::Vector3 position);
    engine::Vector3 TargetPosition() const { return _targetPosition; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void SwitchOn() override;
    void Update() override;

private:
    engine::Routine ReleaseAfter(float seconds);

    engine::Ref<engine::Image> _image;
    float _lifetime = 2;
    float _speed = 1;
    engine::Vector3 _spawnPosition;
    engine::Vector3 _targetPosition;
};

}  // namespace game
