/*
 * Shows one character's health as a bar over its place on screen. Init ties the widget to a
 * transform and an origin and subscribes to the origin's health and destroy events. Each health
 * change sets the coloured bar at once and starts a routine that draws the white bar after it,
 * while Update moves the widget to the target's screen point. The destroy event unsubscribes,
 * stops the routine and hands the widget back to its pool, so a later Init finds it free of its
 * last character.
 */
#include "Source/Game/Battle/CharacterUiWidget.h"

#include <algorithm>

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Graphic.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Source/Game/Battle/CharacterViewOrigin.h"
#include "Source/Game/WorldFeedback.h"

namespace game {

ZK_REGISTER_COMPONENT(CharacterUiWidget);

namespace {

// The main camera, looked up once per frame for every widget that has none stored: the look-up walks the
// scenes.
struct MainCameraCache {
    // Starts at -1 so that even frame 0 leads to a look-up.
    int64_t Frame = -1;
    engine::Ref<engine::Camera> Camera;
};

MainCameraCache& Cache() {
    static MainCameraCache cache;
    return cache;
}

[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("CharacterUiWidget", [] { Cache() = MainCameraCache(); });

using HealthListener = Action<const float&>;

}  // namespace

void CharacterUiWidget::Awake() {
    if (engine::SceneObject* root = _root.Get()) {
        root->SetActive(false);
    }
}

void CharacterUiWidget::Init(engine::Transform* target, CharacterViewOrigin* origin) {
    // Drops any earlier subscription first, so a widget given a second origin no longer hears the
    // first.
    Deinit();
    _target = target;
    _origin = origin;
    if (!origin) {
        return;
    }
    if (engine::Graphic* fill = _healthBarFill.Get()) {
        fill->SetColor(origin->CharacterType() == CharacterType::Hero ? _heroHealthColor : _enemyHealthColor);
    }
    // The bars start where the character stands, without a trail from the widget's last character.
    WorldFeedback::SetFill(_healthBarWhiteFill.Get(), origin->HealthFraction());
    origin->Health.AddListener(HealthListener::Bind<&CharacterUiWidget::OnHealthChanged>(this), true);
    origin->OnDestroy.Add(Action<>::Bind<&CharacterUiWidget::OnCharacterDestroy>(this));
    _subscribed = true;
}

void CharacterUiWidget::Deinit() {
    if (_subscribed) {
        if (CharacterViewOrigin* origin = _origin.Get()) {
            // The listener is removed by an equal delegate built anew, so the method and object
            // must match those added in Init.
            origin->Health.RemoveListener(HealthListener::Bind<&CharacterUiWidget::OnHealthChanged>(this));
            origin->OnDestroy.Remove(Action<>::Bind<&CharacterUiWidget::OnCharacterDestroy>(this));
        }
        _subscribed = false;
    }
    _origin.Reset();
}

void CharacterUiWidget::OnHealthChanged(const float& health) {
    const CharacterViewOrigin* origin = _origin.Get();
    if (!origin) {
        return;
    }
    if (engine::SceneObject* root = _root.Get()) {
        root->SetActive(health < origin->MaxHealth);
    }
    // Clamped: an overkill reads as empty, never below.
    const float fill = origin->HealthFraction();
    WorldFeedback::SetFill(_healthBarFill.Get(), fill);
    // Only one trail may run, or two routines would both write the white bar. The new one starts
    // from wherever the bar stands now.
    StopRoutine(_coroutine);
    _coroutine = StartRoutine(SmoothFillTo(fill, SmoothDuration));
}

engine::Routine CharacterUiWidget::SmoothFillTo(float target, float duration) {
    const float start = WorldFeedback::Fill(_healthBarWhiteFill.Get());
    float elapsed = 0;
    // From 1 to 0.6 over 0.25 s, the bar stands at 1 - 0.4 × 0.4 = 0.84 after 0.1 s. A duration of
    // 0 skips the loop and its division.
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        WorldFeedback::SetFill(_healthBarWhiteFill.Get(),
                               start + (target - start) * std::min(elapsed / duration, 1.0f));
        co_await engine::NextFrame{};
    }
    WorldFeedback::SetFill(_healthBarWhiteFill.Get(), target);
}

void CharacterUiWidget::OnCharacterDestroy() {
    Deinit();
    StopRoutine(_coroutine);
    _target.Reset();
    // Comes last: once released, the widget may be handed to another character.
    ViewGenerator::ReleaseItemView(this);
}

bool CharacterUiWidget::IsBarShown() const {
    const engine::SceneObject* root = _root.Get();
    return root && root->ActiveSelf();
}

float CharacterUiWidget::Fill() const {
    return WorldFeedback::Fill(_healthBarFill.Get());
}

float CharacterUiWidget::WhiteFill() const {
    return WorldFeedback::Fill(_healthBarWhiteFill.Get());
}

engine::Camera* CharacterUiWidget::GetCamera() {
    if (engine::Camera* camera = _camera.Get()) {
        return camera;
    }
    MainCameraCache& cache = Cache();
    const int64_t frame = engine::Time::FrameCount();
    if (cache.Frame != frame) {
        cache.Frame = frame;
        cache.Camera = engine::Camera::Main();
    }
    // With no main camera this stays empty, and the look-up is tried again on a later frame.
    _camera = cache.Camera;
    return _camera.Get();
}

void CharacterUiWidget::Update() {
    const engine::Transform* target = _target.Get();
    if (!target) {
        return;
    }
    if (const engine::Camera* camera = GetCamera()) {
        GetTransform().SetPosition(camera->WorldToScreenPoint(target->Position()));
    }
}

void CharacterUiWidget::Fields(engine::FieldVisitor& visitor) {
    // Only the parts and colours set up in the template are listed; the target, origin and routine
    // belong to a single use.
    visitor.Field("_root", _root);
    visitor.Field("_healthBarWhiteFill", _healthBarWhiteFill);
    visitor.Field("_healthBarFill", _healthBarFill);
    visitor.Field("_heroHealthColor", _heroHealthColor);
    visitor.Field("_enemyHealthColor", _enemyHealthColor);
}

}  // namespace game
