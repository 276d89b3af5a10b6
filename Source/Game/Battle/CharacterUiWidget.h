#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"

namespace engine {
class Camera;
class Graphic;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterViewOrigin;

// The small health bar that follows a character on screen (pooled, "Prefabs/UI/CharacterUIWidget"). It
// shows only while the character has lost health: the coloured bar drops at once and the white bar trails
// it over a quarter of a second. It goes back to its pool when the character is destroyed.
class CharacterUiWidget : public AbstractBaseViewUI {
public:
    static constexpr float SmoothDuration = 0.25f;

    // Follows the node and shows the origin's health, green for heroes and red for enemies.
    void Init(engine::Transform* target, CharacterViewOrigin* origin);
    // Stops listening to the origin and forgets it.
    void Deinit();

    void OnHealthChanged(const float& health);
    void OnCharacterDestroy();

    bool IsBarShown() const;
    // The origin shown; none before Init and after the character's end.
    const CharacterViewOrigin* Origin() const { return _origin.Get(); }
    float Fill() const;
    float WhiteFill() const;
    engine::Transform* Target() const { return _target.Get(); }

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Routine SmoothFillTo(float target, float duration);
    engine::Camera* GetCamera();

    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::Graphic> _healthBarWhiteFill;
    engine::Ref<engine::Graphic> _healthBarFill;
    engine::Color _heroHealthColor{0, 1, 0, 1};
    engine::Color _enemyHealthColor{1, 0, 0, 1};
    engine::Ref<engine::Transform> _target;
    LogicRef<CharacterViewOrigin> _origin;
    engine::Ref<engine::Camera> _camera;
    engine::RoutineHandle _coroutine;
    bool _subscribed = false;
};

}  // namespace game
