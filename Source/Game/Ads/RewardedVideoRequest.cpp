/*
 * Follows one rewarded video through flags for answered, finished and cancelled. The reward, the
 * failure and the timeout all end in Finish, which settles the outcome and runs at most one
 * callback; OnClosed only announces the close and leaves the outcome open. Callbacks are moved out
 * of their fields before they run, so emptying the fields cannot destroy the one being called.
 */
#include "Source/Game/Ads/RewardedVideoRequest.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Core/Log.h"

namespace game {

RewardedVideoRequest::RewardedVideoRequest(std::string placement, Callback reward, Callback close,
                                           Callback fail)
    : _placement(std::move(placement)),
      _reward(std::move(reward)),
      _close(std::move(close)),
      _fail(std::move(fail)) {}

void RewardedVideoRequest::OnClosed() {
    _answered = true;
    // Taken out first, so a second close report finds an empty callback and calls nothing.
    Callback close = std::exchange(_close, {});
    if (close && !_finished && !_cancelled) {
        close();
    }
}

void RewardedVideoRequest::OnRewarded() {
    _answered = true;
    if (_finished) {
        engine::Log::Warning(fmt::format(
            "The reward of the rewarded video at {0} came after its end; it is not granted", _placement));
        return;
    }
    // A cancelled request still goes through Finish and becomes finished, but Cancel has already
    // emptied its reward, so nothing is called.
    if (_cancelled) {
        engine::Log::Info(fmt::format(
            "The rewarded video at {0} was rewarded after its request was cancelled", _placement));
    }
    Finish(std::exchange(_reward, {}));
}

void RewardedVideoRequest::OnFailed() {
    _answered = true;
    // A failure reported after GiveUp only marks the request as answered, because the fail
    // callback has already had its turn.
    if (!_finished) {
        Finish(std::exchange(_fail, {}));
    }
}

void RewardedVideoRequest::GiveUp(double seconds) {
    if (_finished) {
        return;
    }
    engine::Log::Warning(fmt::format(
        "The rewarded video at {0} got no answer in {1} s; it counts as failed and the next video may start",
        _placement, seconds));
    Finish(std::exchange(_fail, {}));
}

void RewardedVideoRequest::Finish(Callback outcome) {
    // Settled before the caller's code runs, so that a throwing callback cannot leave the video pending.
    _finished = true;
    DropCallbacks();
    if (outcome && !_cancelled) {
        outcome();
    }
}

void RewardedVideoRequest::Cancel() {
    _cancelled = true;
    DropCallbacks();
}

void RewardedVideoRequest::DropCallbacks() {
    _reward = {};
    _close = {};
    _fail = {};
}

}  // namespace game
