/*
 * Routes ad requests to the current controller and guards each rewarded video with a request
 * object and a timeout routine. Init subscribes to the purchase flag and the refresh event before
 * it picks a controller; until then video requests fail and interstitials are refused.
 * StartRewardedVideo keeps the request in _pendingVideo, while the controller's callbacks, the
 * routine and the returned handle hold weak references to it. Controllers are cached by kind, and
 * the availability reported by the current one goes to a field and then to ViewVars.
 */
#include "Source/Game/Ads/AdsService.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Extensions/ActionExtensions.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Ads/DonatorAdsController.h"
#include "Source/Game/Ads/InterstitialWatchedEvent.h"
#include "Source/Game/Ads/RewardedVideoRequest.h"
#include "Source/Game/Ads/TolvaneMaxController.h"
#include "Source/Game/Events/EventRequestRewardedVideoRefresh.h"
#include "Source/Game/Get.h"
#include "Source/Game/ViewVars.h"
#include "Source/Storage/ProgressService.h"

namespace game {

namespace {

// Whether the player can be looking at the game: a video showing over it pauses or unfocuses it.
bool IsApplicationInFront() {
    // With no current application the answer is false, so the answer timeout does not advance.
    engine::Application* app = engine::Application::Current();
    return app && !app->IsPaused() && app->IsFocused();
}

}  // namespace

AdsService::~AdsService() {
    // The purchase listener is bound to this object, so it must not outlive it.
    DisposeAll(_subscriptions);
}

void AdsService::Init() {
    Service::Init();
    _processService = Get::Service<ProgressService>();
    Get::ViewVars().AdsOffPurchased.AddListener(
        &_subscriptions, Action<const bool&>::Bind<&AdsService::OnAdsOffPurchasedChanged>(this));
    SubscribeOnView<EventRequestRewardedVideoRefresh>([this](const EventRequestRewardedVideoRefresh&) {
        // The subscription is made before the first controller exists, hence the null check.
        if (_controller) {
            _controller->RefreshRewardedVideoAvailability();
        }
    });
    TryCreateNewAdsController();
}

void AdsService::OnAdsOffPurchasedChanged(const bool& /*purchased*/) {
    TryCreateNewAdsController();
}

bool AdsService::TryCreateNewAdsController() {
    // The banner is hidden before the early return below, so a purchase made while the Ads
    // controller is already in charge still takes it away.
    if (Get::ViewVars().AdsOffPurchased.Value()) {
        HideBanner();
    }
    if (_controller && _controller->AdsControllerType() == AdsControllerType::Ads) {
        return false;
    }
    if (_controller) {
        _controller->OnRewardedVideoAvailability.Remove(
            Action<bool>::Bind<&AdsService::OnRewardedVideoAvailability>(this));
    }
    // The no-ads purchase keeps this controller too: it only keeps interstitials and the banner away.
    CreateAdsController(AdsControllerType::Ads);
    return true;
}

void AdsService::CreateAdsController(AdsControllerType type) {
    // Checked before CurrentAdsControllerType is written, so that a refused kind such as Tickets
    // leaves ViewVars in step with the controller.
    if (type != AdsControllerType::Ads && type != AdsControllerType::AdsOff) {
        engine::Log::Error(fmt::format("No ads controller serves the kind {0}; the current one stays",
                                       static_cast<int32_t>(type)));
        return;
    }
    Get::ViewVars().CurrentAdsControllerType.SetValue(type);
    // Only the current controller speaks for the availability, and only once.
    const Action<bool> listener = Action<bool>::Bind<&AdsService::OnRewardedVideoAvailability>(this);
    if (_controller) {
        _controller->OnRewardedVideoAvailability.Remove(listener);
    }
    // A cached controller was initialised when it was made, so only the listener is attached
    // again; the stored availability stays until the controller next reports.
    if (auto cached = _controllers.find(type); cached != _controllers.end()) {
        _controller = cached->second;
        _controller->OnRewardedVideoAvailability.Add(listener);
        return;
    }
    std::shared_ptr<IAdsController> created;
    if (type == AdsControllerType::Ads) {
        created = std::make_shared<TolvaneMaxController>();
    } else {
        created = std::make_shared<DonatorAdsController>();
    }
    _controller = created;
    _controllers[type] = created;
    // The listener must be in place before Init: DonatorAdsController reports its availability
    // inside Init, and that report would otherwise be lost.
    created->OnRewardedVideoAvailability.Add(listener);
    created->Init();
}

void AdsService::OnRewardedVideoAvailability(bool isAvailable) {
    // Stored first, so IsRewardedVideoAvailable() gives the new value even while a ViewVars
    // listener runs or after one throws.
    _isRewardedVideoAvailable = isAvailable;
    try {
        Get::ViewVars().IsRewardedVideoAvailable.SetValue(isAvailable);
    } catch (const std::exception& error) {
        engine::Log::Error(
            fmt::format("A listener of the rewarded video availability failed: {0}", error.what()));
    }
}

RewardedVideoHandle AdsService::StartRewardedVideo(const std::string& placement, Callback rewardCallback,
                                                   Callback closeVideoCallback, Callback failVideoCallback) {
    if (!_controller) {
        engine::Log::Warning(fmt::format(
            "The rewarded video at {0} is refused: the advertising service has not started", placement));
        ActionExtensions::InvokeAndClear(failVideoCallback);
        return {};
    }
    if (IsRewardedVideoShowing()) {
        engine::Log::Warning(fmt::format("The rewarded video at {0} is refused: the one at {1} has not ended",
                                         placement, _pendingVideo->Placement()));
        ActionExtensions::InvokeAndClear(failVideoCallback);
        return {};
    }
    auto request = std::make_shared<RewardedVideoRequest>(
        placement, std::move(rewardCallback), std::move(closeVideoCallback), std::move(failVideoCallback));
    // Replacing the earlier, finished request releases the service's reference; once no other
    // owner remains, late callbacks of that video fail to lock and do nothing.
    _pendingVideo = request;
    std::weak_ptr<RewardedVideoRequest> weak = request;
    CoroutineHelper::Stop(_answerTimeout);
    _answerTimeout = CoroutineHelper::Coroutine(AnswerTimeoutRoutine(weak));
    // The controller always gets a reward callback; it and the others reach the request only while the
    // service keeps it.
    _controller->StartRewardedVideo(
        placement,
        [weak] {
            if (auto alive = weak.lock()) {
                alive->OnRewarded();
            }
        },
        [weak] {
            if (auto alive = weak.lock()) {
                alive->OnClosed();
            }
        },
        [weak] {
            if (auto alive = weak.lock()) {
                alive->OnFailed();
            }
        });
    // The controller may already have answered inside the call, as DonatorAdsController does, so
    // the handle can come back with its outcome already delivered.
    return RewardedVideoHandle(weak);
}

bool AdsService::IsRewardedVideoShowing() const {
    return _pendingVideo && !_pendingVideo->IsFinished();
}

engine::Routine AdsService::AnswerTimeoutRoutine(std::weak_ptr<RewardedVideoRequest> weak) {
    while (true) {
        co_await engine::NextFrame{};
        // The strong reference lives for one pass of the loop and is released before the next
        // wait, so the routine does not keep the request alive between frames.
        std::shared_ptr<RewardedVideoRequest> request = weak.lock();
        if (!request || request->IsFinished() || request->IsAnswered()) {
            co_return;
        }
        if (IsApplicationInFront()) {
            // Time adds up across interruptions: 60 seconds in front, five minutes paused and 30
            // more seconds in front reach the limit of 90.
            request->SecondsWithoutAnswer += engine::Time::UnscaledDeltaTime();
        }
        if (request->SecondsWithoutAnswer >= RewardedVideoAnswerTimeoutSeconds) {
            request->GiveUp(RewardedVideoAnswerTimeoutSeconds);
            co_return;
        }
    }
}

void AdsService::TrackRewardedOffer(const std::string& placement) {
    // Goes straight to the SDK, so it needs neither a controller nor Init.
    engine::PublisherSdk::Current()->RewardedOfferShown(placement, "");
}

bool AdsService::IsInterstitialReady(const std::string& trigger) {
    if (Get::ViewVars().AdsOffPurchased.Value()) {
        return false;
    }
    const int32_t startTimer = engine::PublisherSdk::Current()->GetGameConfig().Interstitial_start_timer;
    engine::Log::Info(
        fmt::format("IsInterstitialReady. Trigger: {0}, Delay since first launch: {1}", trigger, startTimer));
    const ProgressData* progress = _processService ? _processService->ProgressData() : nullptr;
    if (!progress) {
        engine::Log::Warning("No progress record is loaded; no interstitial is ready");
        return false;
    }
    // With a start timer of 300, a play time of 299 is refused, while 300 leaves the decision to
    // the controller.
    if (progress->UserTotalPlayTime < startTimer || !_controller) {
        return false;
    }
    return _controller->IsInterstitialReady(trigger);
}

// The purchase and the start timer are checked in IsInterstitialReady, not here, so a caller must
// ask that first for those limits to hold. Without a controller onCloseCallback is not run.
bool AdsService::ShowInterstitial(const std::string& trigger, Callback onCloseCallback) {
    if (!_controller || !_controller->ShowInterstitial(trigger, std::move(onCloseCallback))) {
        return false;
    }
    PublishOnView(InterstitialWatchedEvent{});
    return true;
}

void AdsService::ShowBanner() {
    // The purchase blocks showing only. HideBanner does not look at it, because
    // TryCreateNewAdsController hides the banner when the purchase is already set.
    if (_controller && !Get::ViewVars().AdsOffPurchased.Value()) {
        _controller->ShowBanner();
    }
}

void AdsService::HideBanner() {
    if (_controller) {
        _controller->HideBanner();
    }
}

void AdsService::OnApplicationPause(bool isPaused) {
    if (_controller) {
        _controller->OnApplicationPause(isPaused);
    }
}

}  // namespace game
