/*
 * Moves a pooled bubble towards an advancing target and releases it when its lifetime ends.
 * CacheStartPosition has to run once the bubble is placed and before a target is set, since a
 * reused bubble still holds the positions of its last use.
 */
#include "Source/Game/UI/Effects/ScoreWidgetBubble.h"

#include "Engine/Core/Math/Mathf.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

ZK_REGISTER_COMPONENT(ScoreWidgetBubble);

void ScoreWidgetBubble::SetColor(engine::Color color) {
    if (engine::Image* image = _image.Get()) {
        image->SetColor(color);
    }
}

void ScoreWidgetBubble::CacheStartPosition() {
    _spawnPosition = GetTransform().Position();
    _targetPosition = _spawnPosition;
}

void ScoreWidgetBubble::SetTargetPosition(engine::Vector3 position) {
    if (position.x < _targetPosition.x) {
        return;
    }
    _targetPosition = {position.x, _spawnPosition.y, _spawnPosition.z};
}

void ScoreWidgetBubble::SwitchOn() {
    AbstractBaseViewUI::SwitchOn();
    StartRoutine(ReleaseAfter(_lifetime));
}

engine::Routine ScoreWidgetBubble::ReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    ViewGenerator::ReleaseItemView(this);
}

void ScoreWidgetBubble::Update() {
    // Covers a share of the remaining distance each frame, so the bubble slows as it nears: at
    // speed 1 and a 0.02 s frame, 100 units left give a step of 2. The clamp keeps a long frame
    // from overshooting.
    float t = engine::Mathf::Clamp01(_speed * engine::Time::DeltaTime());
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + (_targetPosition - transform.Position()) * t);
}

void ScoreWidgetBubble::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_image", _image);
    visitor.Field("_lifetime", _lifetime);
    visitor.Field("_speed", _speed);
}

}  // namespace game
