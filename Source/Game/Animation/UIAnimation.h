#pragma once

#include <string>

#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"
#include "Source/Game/Animation/UIAnimData.h"
#include "Source/Game/Animation/UITransitionTrigger.h"

namespace game {

// Base of the small animations a popup's transitions are composed of. Each is initialised once, plays its
// open or close part when triggered (killing the part that runs), and can jump to the end of what it plays.
// All of them run on real time, so transitions play while the game is paused.
class UIAnimation : public engine::Component {
public:
    // Runs VInit the first time; later calls do nothing.
    void Init();
    bool IsInitialized() const { return _initialized; }
    void Trigger(UITransitionTrigger trigger) { HandleTrigger(trigger); }

    virtual void VInit() {}
    // Authoring: adds this animation to the nearest container at or above its object, unless it is listed.
    virtual void Reset();
    virtual void EndInstantly() = 0;
    virtual void HandleTrigger(UITransitionTrigger trigger) = 0;
    // Seconds of the trigger's part; -1 when it plays nothing for it.
    virtual float GetTriggerDuration(UITransitionTrigger trigger) const;

protected:
    // The data asset at the path, loaded once; none (logged once) when it is missing.
    template <class T>
    T* LoadData(engine::Ref<T>& data, const std::string& path) {
        if (!data && !path.empty() && !_dataMissing) {
            data = engine::DataAsset::Load<T>(path);
            if (!data) {
                ReportMissingData(path);
            }
        }
        return data.Get();
    }
    void ReportMissingData(const std::string& path);

    // A new sequence in place of the running one, on real time, forgotten once it completes; add its items
    // right away.
    engine::Sequence& StartSequence();
    void KillSequence() { _seq.Kill(); }
    // Jumps the running sequence, if any, to its end.
    void CompleteSequence();
    // DurationIn for Open, DurationOut for Close, -1 for any other trigger.
    static float TriggerDuration(UITransitionTrigger trigger, const UIAnimTimings* timings);

    void OnDestroy() override { _seq.Kill(); }

    bool _initialized = false;
    engine::Sequence _seq;

private:
    bool _dataMissing = false;
};

}  // namespace game
