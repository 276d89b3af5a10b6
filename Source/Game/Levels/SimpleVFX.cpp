/*
 * Plays a pooled particle effect and, each time it is switched on, starts two separate timers: one
 * for the end callback, one for the return to the pool.
 */
#include "Source/Game/Levels/SimpleVFX.h"

#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Core/Extensions/CoroutineExtensions.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

ZK_REGISTER_COMPONENT(SimpleVFX);

engine::ParticleSystem* SimpleVFX::ParticleSystem() const {
    // Also null when the first entry refers to nothing; later entries are not tried.
    return ParticleSystems.empty() ? nullptr : ParticleSystems.front().Get();
}

void SimpleVFX::SwitchOn() {
    AbstractBaseView::SwitchOn();
    float lifetime = 0;
    if (engine::ParticleSystem* particles = ParticleSystem()) {
        particles->Play();
        lifetime = particles->Duration;
    }
    // Timers of an earlier use must not fire into this one.
    StopRoutine(_callbackRoutine);
    StopRoutine(_releaseRoutine);
    _callbackRoutine = CoroutineExtensions::After(this, CallbackDelay, [this] { InvokeEndCallback(); });
    // A duration of 2 with a ReleaseDelay of 0.5 releases the view after 2.5 seconds, whatever
    // CallbackDelay is.
    _releaseRoutine = CoroutineExtensions::After(this, lifetime + ReleaseDelay, [this] { Release(); });
}

void SimpleVFX::InvokeEndCallback() {
    if (_endCallback) {
        Callback callback = _endCallback;
        callback();
    }
}

void SimpleVFX::Release() {
    ViewGenerator::ReleaseItemView(this);
}

void SimpleVFX::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("ReleaseDelay", ReleaseDelay);
    visitor.Field("CallbackDelay", CallbackDelay);
    visitor.Field("ParticleSystems", ParticleSystems);
}

}  // namespace game
