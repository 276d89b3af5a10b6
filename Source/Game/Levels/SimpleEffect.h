#pragma once

#include <functional>

#include "Engine/Routines/RoutineHandle.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace game {

// A pooled one-shot animated effect: it goes back to its pool Duration seconds (game time) after it is taken
// out; its own animation calls AnimationEvent at the moment that matters.
class SimpleEffect : public AbstractBaseView {
public:
    using Callback = std::function<void()>;

    float Duration = 1;

    void SetEndCallback(Callback callback) { _endCallback = std::move(callback); }
    // Called by the effect's animation; runs the end callback when one is set.
    void AnimationEvent();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void SwitchOn() override;

private:
    Callback _endCallback;
    engine::RoutineHandle _releaseRoutine;
};

}  // namespace game
