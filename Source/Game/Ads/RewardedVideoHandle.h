#pragma once

#include <memory>

namespace game {

class RewardedVideoRequest;

// What the advertising service gives back for a rewarded video, so that a caller who has moved on can
// drop the outcome. Empty when the request was refused. Letting it go cancels nothing.
class RewardedVideoHandle {
public:
    RewardedVideoHandle() = default;
    explicit RewardedVideoHandle(std::weak_ptr<RewardedVideoRequest> request);

    bool IsEmpty() const { return !_assigned; }
    explicit operator bool() const { return _assigned; }
    // The outcome has not reached the caller yet and the request is not cancelled.
    bool IsPending() const;
    // None of the request's callbacks runs any more. The video itself plays on (the SDK cannot stop it),
    // so the service takes the next request once the SDK has answered or been given up on.
    void Cancel() const;

private:
    std::weak_ptr<RewardedVideoRequest> _request;
    bool _assigned = false;
};

}  // namespace game
