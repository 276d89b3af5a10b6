/*
 * Answers what an emitter is doing from a start time, a stop time and two flags, without stepping
 * any particle. Play and Stop record game times, and the queries compare them with the current
 * time whenever asked. A system that runs out is not marked as such: its playing flag stays set
 * and IsPlaying turns false by the clock, so code here must choose between flag and query with
 * care.
 */
#include "Engine/Render2D/ParticleSystem.h"

#include <cmath>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"

namespace engine {

ZK_REGISTER_COMPONENT(ParticleSystem);

namespace {

double Now() {
    return engine::Time::GameTimeAsDouble();
}

}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    // This system is handled first. The child search may return it too, and the check below keeps
    // the action from running on it twice.
    action(*this);
    if (!withChildren) {
        return;
    }
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
        if (child != this) {
            action(*child);
        }
    }
}

double ParticleSystem::Elapsed() const {
    return Now() - _playStart;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // Tests IsPlaying and not the flag, so a system that ran out by itself can start again,
        // while one still playing keeps its start time.
        if (ps.IsPlaying()) {
            return;
        }
        ps._playing = true;
        ps._playStart = Now();
        ps._cleared = false;
    });
}

void ParticleSystem::Stop(bool withChildren, StopMode behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        // Only a first stop sets the time; stopping again doesn't lengthen the fade, though
        // ClearAtOnce still ends it.
        if (ps._playing) {
            // A system that ran out by itself stopped at its end: its particles are gone by now.
            ps._stopTime = ps.IsPlaying() ? Now() : Now() - ps.ParticleLifetime;
        }
        ps._playing = false;
        if (behavior == StopMode::ClearAtOnce) {
            ps._cleared = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // A playing system counts as having live particles whatever this flag says, so only a
        // stopped one needs it.
        if (!ps._playing) {
            ps._cleared = true;
        }
        ps._liveVelocity.reset();
    });
}

bool ParticleSystem::IsPlaying() const {
    return _playing && (Loop || Elapsed() < static_cast<double>(Duration) + ParticleLifetime);
}

bool ParticleSystem::IsEmitting() const {
    return _playing && (Loop || Elapsed() < Duration);
}

bool ParticleSystem::HasLiveParticles() const {
    if (IsPlaying()) {
        return true;
    }
    // With a lifetime of 5, a system stopped at 20 has live particles until just before 25. A
    // system never played has none, because the cleared flag starts out true.
    return !_playing && !_cleared && Now() - _stopTime < ParticleLifetime;
}

float ParticleSystem::Time() const {
    if (!IsPlaying()) {
        return 0;
    }
    double elapsed = Elapsed();
    // Guards the fmod below, which gives NaN for a zero divisor.
    if (Duration <= 0) {
        return 0;
    }
    if (Loop) {
        return static_cast<float>(std::fmod(elapsed, static_cast<double>(Duration)));
    }
    // Holds at Duration while the last particles fade. With Duration 5 and lifetime 5, an elapsed
    // 7 gives 5; looping, an elapsed 12 gives 2.
    return static_cast<float>(elapsed < Duration ? elapsed : Duration);
}

void ParticleSystem::SetLiveParticlesVelocity(Vector3 velocity) {
    if (HasLiveParticles()) {
        _liveVelocity = velocity;
    }
}

void ParticleSystem::OnEnable() {
    if (PlayOnAwake) {
        // Starts this system alone, without its children.
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Stop(false, StopMode::ClearAtOnce);
}

void ParticleSystem::Fields(FieldVisitor& visitor) {
    visitor.Field("Duration", Duration);
    visitor.Field("Loop", Loop);
    visitor.Field("PlayOnAwake", PlayOnAwake);
    visitor.Field("ParticleLifetime", ParticleLifetime);
    visitor.Field("StartColor", StartColor);
    visitor.Field("RateOverTime", RateOverTime);
    visitor.Field("RateOverDistance", RateOverDistance);
}

}  // namespace engine
