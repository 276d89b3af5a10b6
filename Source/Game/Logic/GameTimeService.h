#pragma once

#include "Source/Core/Event.h"
#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"

namespace game {

// The game's clock: sums the frame's scaled delta and raises, in this order each frame, the whole-second
// events, the whole-minute event, the AI tick and the per-frame step. Slow motion slows every one of them;
// at a time scale of 0 only OnDeltaTime comes, with 0. A step that crosses several whole seconds (or
// minutes) raises each event once. The sum is a double: a float stops moving after some days of play.
class GameTimeService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{.Priority = 1100};

    // With every whole second, after OnRealTimeSecond. Shared by the whole run.
    static Event<> OnRealTimeSecondUI;

    // When the running sum passes a whole second.
    Event<> OnRealTimeSecond;
    // When it passes a whole minute.
    Event<> OnRealTimeMinute;
    // Once the AI accumulator reaches 1 s; the accumulator then restarts at 0 (the excess is dropped).
    Event<> OnAiTimeUpdate;
    // Every frame, last, with the frame's step in seconds.
    Event<float> OnDeltaTime;

    void Update(float deltaTime, float totalTime) override;

    // The sum of the steps since the service was made, in seconds.
    double Seconds() const { return _seconds; }
    void SetSeconds(double seconds) { _seconds = seconds; }
    float Minute() const { return _minute; }
    void SetMinute(float minute) { _minute = minute; }

    static void ResetStatics();

private:
    double _seconds = 0;
    float _minute = 0;
    float _aiElapsedTime = 0;
};

}  // namespace game
