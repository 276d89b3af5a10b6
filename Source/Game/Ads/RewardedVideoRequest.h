#pragma once

#include <functional>
#include <string>

namespace game {

// One rewarded video asked of the advertising service: the caller's callbacks and how far the video got.
// Its outcome reaches the caller once: the reward or the fail, after the close; nothing once it was
// cancelled.
class RewardedVideoRequest {
public:
    using Callback = std::function<void()>;

    RewardedVideoRequest(std::string placement, Callback reward, Callback close, Callback fail);

    const std::string& Placement() const { return _placement; }
    // The controller has answered (the video closed).
    bool IsAnswered() const { return _answered; }
    // The outcome is settled: rewarded, failed or given up.
    bool IsFinished() const { return _finished; }
    bool IsCancelled() const { return _cancelled; }
    // Seconds counted towards giving up on an answer.
    double SecondsWithoutAnswer = 0;

    // What the controller reports.
    void OnClosed();
    void OnRewarded();
    void OnFailed();
    // No answer came in time: the outcome is a failure, and a later answer is ignored.
    void GiveUp(double seconds);
    // The callbacks are dropped unheard.
    void Cancel();

private:
    void Finish(Callback outcome);
    void DropCallbacks();

    std::string _placement;
    Callback _reward;
    Callback _close;
    Callback _fail;
    bool _answered = false;
    bool _finished = false;
    bool _cancelled = false;
};

}  // namespace game
