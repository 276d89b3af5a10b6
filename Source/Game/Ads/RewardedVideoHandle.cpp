/*
 * Lets a caller query or cancel a rewarded video through a weak reference, so keeping a handle
 * never extends the request's life.
 */
#include "Source/Game/Ads/RewardedVideoHandle.h"

#include <utility>

#include "Source/Game/Ads/RewardedVideoRequest.h"

namespace game {

RewardedVideoHandle::RewardedVideoHandle(std::weak_ptr<RewardedVideoRequest> request)
    : _request(std::move(request)), _assigned(true) {}

bool RewardedVideoHandle::IsPending() const {
    // A request that has already been destroyed does not lock and counts as not pending.
    std::shared_ptr<RewardedVideoRequest> request = _request.lock();
    return request && !request->IsFinished() && !request->IsCancelled();
}

void RewardedVideoHandle::Cancel() const {
    if (std::shared_ptr<RewardedVideoRequest> request = _request.lock()) {
        request->Cancel();
    }
}

}  // namespace game
