#pragma once

#include <functional>
#include <vector>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Ref.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A pooled one-shot particle effect: when taken from its pool it plays its first particle system and goes
// back to the pool that system's duration plus ReleaseDelay seconds later, on game time. An effect without
// particle systems goes back after ReleaseDelay alone.
class SimpleVFX : public AbstractBaseView {
public:
    using Callback = std::function<void()>;

    float ReleaseDelay = 0;
    float CallbackDelay = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;

    // The first particle system; nullptr without one.
    engine::ParticleSystem* ParticleSystem() const;
    // Called CallbackDelay seconds after the effect starts; nothing sets one yet.
    void SetEndCallback(Callback callback) { _endCallback = std::move(callback); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void SwitchOn() override;

private:
    void InvokeEndCallback();
    void Release();

    Callback _endCallback;
    engine::RoutineHandle _callbackRoutine;
    engine::RoutineHandle _releaseRoutine;
};

}  // namespace game
