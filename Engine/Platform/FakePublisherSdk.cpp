/*
 * Records SDK calls as text and answers ads from the values a test has set. An ad's callback runs
 * inside the show call or is held, in one slot per kind of ad, until the test releases it.
 */
#include "Engine/Platform/FakePublisherSdk.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

void FakePublisherSdk::PremiumOn() {
    Calls.emplace_back("PremiumOn");
    Premium = true;
}

void FakePublisherSdk::PremiumOff() {
    Calls.emplace_back("PremiumOff");
    Premium = false;
}

void FakePublisherSdk::ShowBanner() {
    Calls.emplace_back("ShowBanner");
    BannerShown = true;
}

void FakePublisherSdk::HideBanner() {
    Calls.emplace_back("HideBanner");
    BannerShown = false;
}

bool FakePublisherSdk::IsRewardedAvailable(const std::string& placement) {
    Calls.push_back(fmt::format("IsRewardedAvailable({})", placement));
    // ShowRewarded does not look at this flag, so a video is answered even when it is false.
    return RewardedAvailable;
}

void FakePublisherSdk::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) {
    Calls.push_back(fmt::format("ShowRewarded({})", placement));
    if (RewardedAnswer == AdAnswer::NeverAnswer) {
        // A second held video replaces the first, whose callback is then never called.
        _heldRewarded = std::move(onComplete);
        return;
    }
    if (onComplete) {
        // Fail and Cancel both give false here; they differ only for interstitials.
        onComplete(RewardedAnswer == AdAnswer::Succeed);
    }
}

bool FakePublisherSdk::IsInterstitialAvailable(const std::string& placement, int32_t countdown) {
    Calls.push_back(fmt::format("IsInterstitialAvailable({}, {})", placement, countdown));
    return InterstitialAvailable;
}

bool FakePublisherSdk::ShowInterstitial(const std::string& placement, std::function<void()> onClose) {
    Calls.push_back(fmt::format("ShowInterstitial({})", placement));
    switch (InterstitialAnswer) {
        case AdAnswer::Fail:
            // The callback is dropped uncalled, so the returned false is the only answer.
            return false;
        case AdAnswer::NeverAnswer:
            _heldInterstitial = std::move(onClose);
            return true;
        case AdAnswer::Succeed:
        case AdAnswer::Cancel:
            break;
    }
    if (onClose) {
        onClose();
    }
    return true;
}

int FakePublisherSdk::AddAdRevenueHandler(AdRevenueHandler handler) {
    Calls.emplace_back("AddAdRevenueHandler");
    // Ids are not used again after a removal, so an old id cannot remove a newer handler.
    int id = _nextRevenueId++;
    _revenueHandlers[id] = std::move(handler);
    return id;
}

void FakePublisherSdk::RemoveAdRevenueHandler(int id) {
    Calls.push_back(fmt::format("RemoveAdRevenueHandler({})", id));
    _revenueHandlers.erase(id);
}

void FakePublisherSdk::ShowRatingDialog() {
    Calls.emplace_back("ShowRatingDialog");
}

bool FakePublisherSdk::AnswerHeldRewarded(bool rewarded) {
    // The slot is emptied before the callback runs, so a callback that shows another video can
    // have that one held in turn.
    std::function<void(bool)> held = std::exchange(_heldRewarded, {});
    if (!held) {
        return false;
    }
    held(rewarded);
    return true;
}

bool FakePublisherSdk::CloseHeldInterstitial() {
    // Emptied first here too, as the callback may show the next interstitial.
    std::function<void()> held = std::exchange(_heldInterstitial, {});
    if (!held) {
        return false;
    }
    held();
    return true;
}

void FakePublisherSdk::RaiseAdRevenue(const std::string& adUnit, const AdRevenue& revenue) {
    // Works on a copy, so handlers may add or remove handlers. One removed during the round is
    // still called in it; one added waits for the next.
    auto handlers = _revenueHandlers;
    for (auto& [id, handler] : handlers) {
        if (handler) {
            handler(adUnit, revenue);
        }
    }
}

}  // namespace engine
