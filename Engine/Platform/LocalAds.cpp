/*
 * Simulates advertising with a timer. ShowRewarded and ShowInterstitial check whether an ad may
 * start and then go through StartShowing, which marks the state as showing and adds a per-frame
 * handler that ends the show once the time is up. The handler holds the state weakly, so
 * destroying LocalAds during a show drops the callback instead of running it.
 */
#include "Engine/Platform/LocalAds.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Time/Time.h"

namespace engine {

struct LocalAds::State {
    bool Premium = false;
    bool BannerShown = false;
    bool Showing = false;
    // The real time, in seconds since startup, at which the current show ends; it has meaning only
    // while Showing is true.
    double Due = 0;
    std::function<void()> Done;
    std::map<int, IPublisherSdk::AdRevenueHandler> RevenueHandlers;
    int NextRevenueId = 1;
};

LocalAds::LocalAds() : _state(std::make_shared<State>()) {}

LocalAds::~LocalAds() = default;

void LocalAds::SetPremium(bool premium) {
    _state->Premium = premium;
    // Turning premium off later does not bring the banner back; ShowBanner has to be called again.
    if (premium) {
        _state->BannerShown = false;
    }
}

bool LocalAds::IsPremium() const {
    return _state->Premium;
}

void LocalAds::ShowBanner() {
    if (!_state->Premium) {
        _state->BannerShown = true;
    }
}

void LocalAds::HideBanner() {
    _state->BannerShown = false;
}

bool LocalAds::IsBannerShown() const {
    return _state->BannerShown;
}

bool LocalAds::IsRewardedAvailable() const {
    return !_state->Showing;
}

bool LocalAds::IsInterstitialAvailable() const {
    return !_state->Showing && !_state->Premium;
}

bool LocalAds::IsShowing() const {
    return _state->Showing;
}

void LocalAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) {
    auto refuse = [&](const char* why) {
        Log::Warning(fmt::format("The rewarded video at {} is refused: {}", placement, why));
        if (onComplete) {
            // Posted rather than called here, so the caller never gets its answer from inside
            // ShowRewarded. The task copies onComplete because it outlives this call.
            MainThread::Post([onComplete] { onComplete(false); });
        }
    };
    if (_state->Showing) {
        refuse("an ad is showing");
        return;
    }
    // The lambda copies onComplete instead of moving it, because the refusal below still needs it
    // when StartShowing returns false.
    if (!StartShowing(placement, [onComplete] {
            if (onComplete) {
                onComplete(true);
            }
        })) {
        refuse("no application runs");
    }
}

bool LocalAds::ShowInterstitial(const std::string& placement, std::function<void()> onClose) {
    // Premium is tested first, so a premium player's request is turned down without a warning.
    if (_state->Premium) {
        return false;
    }
    if (_state->Showing) {
        Log::Warning(fmt::format("The interstitial at {} is refused: an ad is showing", placement));
        return false;
    }
    if (!StartShowing(placement, [onClose] {
            if (onClose) {
                onClose();
            }
        })) {
        Log::Warning(fmt::format("The interstitial at {} is refused: no application runs", placement));
        return false;
    }
    return true;
}

bool LocalAds::StartShowing(const std::string& what, std::function<void()> done) {
    Application* app = Application::Current();
    if (!app) {
        return false;
    }
    _state->Showing = true;
    _state->Due = Time::RealtimeSinceStartupAsDouble() + ShowSeconds;
    _state->Done = std::move(done);
    Log::Info(fmt::format("An ad plays at {} for {} s", what, ShowSeconds));
    // The handler must remove itself, but its id is known only after AddStageHandler returns. The
    // shared integer is captured first and filled in by the assignment.
    auto handlerId = std::make_shared<int>(0);
    std::weak_ptr<State> weak = _state;
    *handlerId = app->AddStageHandler(FrameStage::Input, [weak, handlerId] {
        std::shared_ptr<State> state = weak.lock();
        // A show started at 12.5 s with ShowSeconds of 1.0 is due at 13.5: a frame at 13.4 returns
        // here, and the first frame at or after 13.5 ends it. When the state is gone there is
        // nothing to wait for, and the handler goes on to remove itself.
        if (state && Time::RealtimeSinceStartupAsDouble() < state->Due) {
            return;
        }
        if (Application* running = Application::Current()) {
            running->RemoveStageHandler(*handlerId);
        }
        if (!state) {
            return;
        }
        // The ad is over before its callback runs, so the callback may ask for the next one.
        std::function<void()> finished = std::exchange(state->Done, {});
        state->Showing = false;
        if (finished) {
            finished();
        }
    });
    return true;
}

int LocalAds::AddAdRevenueHandler(IPublisherSdk::AdRevenueHandler handler) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // handler.
    int id = _state->NextRevenueId++;
    _state->RevenueHandlers[id] = std::move(handler);
    return id;
}

void LocalAds::RemoveAdRevenueHandler(int id) {
    _state->RevenueHandlers.erase(id);
}

size_t LocalAds::AdRevenueHandlerCount() const {
    return _state->RevenueHandlers.size();
}

}  // namespace engine
