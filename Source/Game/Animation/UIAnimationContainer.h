#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"
#include "Source/Game/Animation/UITransitionTrigger.h"

namespace game {

class UIAnimation;

// Collects a popup's animations, plays the open or close part of all of them at once and calls back when
// the transition is over. The transition lasts the sum of the animations' durations (they run side by
// side, so it ends after the longest one has), on real time. A transition still running when the next one
// is triggered is completed first, its callback included.
class UIAnimationContainer : public engine::Component {
public:
    std::vector<engine::Ref<UIAnimation>> Animations;

    // A throw on the way (also from the callback) is logged as "-->" followed by the container's path,
    // "/" and its name, at information level, and passed on.
    void Trigger(UITransitionTrigger trigger, bool instantly, std::function<void()> callback,
                 std::optional<float> customDuration = std::nullopt);
    void TriggerOpen() { Trigger(UITransitionTrigger::Open, false, nullptr); }
    void TriggerClose() { Trigger(UITransitionTrigger::Close, false, nullptr); }

    // Authoring: lists every animation in its subtree, inactive ones included.
    virtual void Reset();
    // The sum of the animations' durations for the trigger (negative ones count as 0); -1 without any.
    virtual float GetDuration(UITransitionTrigger trigger) const;
    // "root" for a topmost object; else the names from just below the topmost object down to this one.
    std::string GetGameObjectPath() const;
    bool IsTransitionRunning() const { return _transitionRoutine.IsActive(); }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void LogPath() const;

    engine::Sequence _transitionRoutine;
    engine::RoutineHandle _delayRoutine;
};

}  // namespace game
