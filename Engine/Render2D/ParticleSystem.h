#pragma once

#include <optional>

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Component.h"

namespace engine {

// A particle emitter as state: whether it plays and emits, its main settings and emission rates. No
// particle is simulated headless; what its particles would do follows from the settings and the time since
// it started, in game time (scaled: a time scale of 0 holds it). Particles live ParticleLifetime seconds: a
// system that does not loop emits for Duration seconds and plays until its last particles are gone, at
// Duration + ParticleLifetime.
class ParticleSystem : public Component {
public:
    enum class StopMode {
        LetFade = 0,          // live particles fade out over their lifetime
        ClearAtOnce = 1,  // live particles go at once
    };

    // Main settings.
    float Duration = 5;
    bool Loop = true;
    // Plays whenever its object becomes active (and when it is added to an active object).
    bool PlayOnAwake = true;
    float ParticleLifetime = 5;
    Color StartColor = Color::White();
    // Emission, particles per second and per unit moved.
    float RateOverTime = 10;
    float RateOverDistance = 0;

    // Starts (again from the beginning unless it is playing); with its child systems.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopMode behavior = StopMode::LetFade);
    // Removes every live particle; a playing system goes on emitting.
    void Clear(bool withChildren = true);

    bool IsPlaying() const;
    bool IsEmitting() const;
    // Playing, or stopped while particles still live.
    bool HasLiveParticles() const;
    bool IsStopped() const { return !HasLiveParticles(); }
    // Seconds into the current cycle (0 when stopped).
    float Time() const;

    // Every live particle gets this velocity; the last value set while particles lived, for the backend and
    // tests.
    void SetLiveParticlesVelocity(Vector3 velocity);
    std::optional<Vector3> LiveParticlesVelocity() const { return _liveVelocity; }

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& visitor) override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);
    double Elapsed() const;

    bool _playing = false;
    double _playStart = 0;
    double _stopTime = 0;
    bool _cleared = true;
    std::optional<Vector3> _liveVelocity;
};

}  // namespace engine
