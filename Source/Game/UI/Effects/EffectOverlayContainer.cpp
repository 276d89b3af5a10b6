/*
 * Shows effects requested over ViewEventBus while the container is enabled. Score texts and
 * confetti come straight from two pools, whereas claimed rewards are queued: ApplyReward appends
 * an action, QueueAction runs the actions with a pause between them, and PlayReward shows the
 * counter of the reward's currency. A shown counter has a timer that hides it and a sequence that
 * keeps the container on top, both lasting the widget's Duration and both replaced when the next
 * counter is shown.
 */
#include "Source/Game/UI/Effects/EffectOverlayContainer.h"

#include <exception>
#include <limits>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Events/EventSpawnConfettiVfx.h"
#include "Source/Game/Events/EventSpawnScoreIncreaseFeedback.h"
#include "Source/Game/Events/EventViewRewardClaimEffect.h"
#include "Source/Game/Logic/Rewards/CurrencyRewardEntity.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Utils/StringUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(EffectOverlayContainer);

namespace {

// Seconds between queued reward effects. It is shorter than a counter's default Duration of 3, so
// in a run of rewards each counter gives way to the next after half a second.
constexpr float EffectInterval = 0.5f;

}  // namespace

void EffectOverlayContainer::OnEnable() {
    engine::Transform* holder = _rewardsHolder.Get();
    // The pools are made at the first enabling and kept when the container is disabled, so a later
    // enabling reuses them.
    if (!_scoreIncreasePool) {
        _scoreIncreasePool.emplace(holder, PrefabPath::UI_ScoreIncreaseFeedback);
    }
    if (!_confettiPool) {
        _confettiPool.emplace(holder, PrefabPath::VFX_Confetti);
    }
    // The handlers hold a Ref instead of a plain this, so a call that arrives after the container
    // is gone does nothing.
    engine::Ref<EffectOverlayContainer> self(this);
    _subscriptionTokens.push_back(ViewEventBus::Subscribe<EventSpawnScoreIncreaseFeedback>(
        [self](const EventSpawnScoreIncreaseFeedback& e) {
            if (EffectOverlayContainer* c = self.Get()) {
                c->OnSpawnScoreFeedback(e);
            }
        }));
    _subscriptionTokens.push_back(
        ViewEventBus::Subscribe<EventViewRewardClaimEffect>([self](const EventViewRewardClaimEffect& e) {
            // The reward is applied in a later update, when the event reference may no longer be
            // valid, so the shared pointer is copied out to keep the reward alive.
            std::shared_ptr<RewardDataEntity> reward = e.RewardDataEntity;
            CoroutineHelper::NextUpdate([self, reward] {
                if (EffectOverlayContainer* c = self.Get()) {
                    c->ApplyReward(reward);
                }
            });
        }));
    _subscriptionTokens.push_back(
        ViewEventBus::Subscribe<EventSpawnConfettiVfx>([self](const EventSpawnConfettiVfx& e) {
            if (EffectOverlayContainer* c = self.Get()) {
                c->OnSpawnConfetti(e);
            }
        }));
}

void EffectOverlayContainer::OnDisable() {
    // Stops new requests only. Rewards already queued and a counter already showing carry on, as
    // their routines run on CoroutineHelper and are stopped in OnDestroy.
    ViewEventBus::Unsubscribe(_subscriptionTokens);
    _subscriptionTokens.clear();
}

void EffectOverlayContainer::OnDestroy() {
    _onTop.Kill();
    CoroutineHelper::Stop(_actionCoroutine);
    CoroutineHelper::Stop(_widgetDisableCoroutine);
}

void EffectOverlayContainer::OnSpawnScoreFeedback(const EventSpawnScoreIncreaseFeedback& e) {
    engine::Transform* target = e.Target.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera) {
        engine::Log::Warning(target ? "A score text has no main camera to find its place"
                                    : "A score text was asked for a target that is gone");
        return;
    }
    engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
    // A failure to get or fill a view costs this one text and is logged; it does not reach the
    // sender of the event.
    try {
        ScoreIncreaseFeedback* view = _scoreIncreasePool->GetView();
        // The text is placed in screen coordinates with the projected depth dropped, unlike the
        // confetti, which takes the target's world position.
        view->GetTransform().SetPosition({screen.x, screen.y, 0});
        view->SetValue(e.Value);
    } catch (const std::exception& ex) {
        engine::Log::Error(fmt::format("No score text could be shown: {}", ex.what()));
    }
}

void EffectOverlayContainer::OnSpawnConfetti(const EventSpawnConfettiVfx& e) {
    engine::Transform* target = e.Target.Get();
    if (!target) {
        return;
    }
    try {
        AbstractBaseView* view = _confettiPool->GetView();
        view->SetPosition(target->Position());
    } catch (const std::exception& ex) {
        engine::Log::Error(fmt::format("No confetti could be shown: {}", ex.what()));
    }
}

void EffectOverlayContainer::ApplyReward(std::shared_ptr<RewardDataEntity> reward) {
    engine::Ref<EffectOverlayContainer> self(this);
    // Queued instead of played at once, so that rewards claimed together are seen one after
    // another.
    _effectActions.push_back([self, reward] {
        if (EffectOverlayContainer* c = self.Get(); c && reward) {
            c->PlayReward(*reward);
        }
    });
    // A running queue routine will reach the new action by itself; a second one would play rewards
    // in parallel and break the interval.
    if (!_actionCoroutine.IsRunning()) {
        _actionCoroutine = CoroutineHelper::Coroutine(QueueAction(self));
    }
}

engine::Routine EffectOverlayContainer::QueueAction(engine::Ref<EffectOverlayContainer> container) {
    while (true) {
        // Looked up again on each pass, because the container may be destroyed during the wait.
        EffectOverlayContainer* c = container.Get();
        if (!c) {
            co_return;
        }
        if (c->_effectActions.empty()) {
            // The handle is cleared before the routine ends, so the next ApplyReward sees no
            // running queue and starts a new one.
            c->_actionCoroutine = {};
            co_return;
        }
        // Taken off the queue before it runs, so an action that throws is logged and not tried
        // again.
        std::function<void()> action = std::move(c->_effectActions.front());
        c->_effectActions.pop_front();
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("Exception in a reward effect: {}", e.what()));
        }
        // The pause also follows the last action: a reward applied 0.2 seconds after it waits the
        // remaining 0.3, then plays.
        co_await engine::WaitForSeconds{EffectInterval};
    }
}

void EffectOverlayContainer::PlayReward(const RewardDataEntity& reward) {
    auto* currency = dynamic_cast<const CurrencyRewardEntity*>(&reward);
    // Other kinds of reward and amounts of 0 or less leave the counter on screen untouched, though
    // they still use up their interval in the queue.
    if (reward.RewardType() != RewardType::Currency || reward.Amount() <= 0 || !currency) {
        return;
    }
    // The earlier hide timer must go first. If the same currency came again 0.5 seconds into a 3
    // second counter, the old timer would hide it at 3 seconds instead of 3.5.
    CoroutineHelper::Stop(_widgetDisableCoroutine);
    _widgetDisableCoroutine = {};
    HideAllWidgets();
    // A currency without a widget gives nullptr here, and by then the previous counter is already
    // hidden.
    PlayCounterAnimation(currency->CurrencyType(), currency->Amount(), GetCurrencyWidget(currency->CurrencyType()));
}

CurrencyAnimWidget* EffectOverlayContainer::GetCurrencyWidget(CurrencyType currencyType) {
    // The first match wins, so a second widget listed for the same currency is never shown. The
    // pointer leads into _widgets and must not be kept across a change of that list.
    for (CurrencyAnimWidget& widget : _widgets) {
        if (widget.CurrencyType == currencyType) {
            return &widget;
        }
    }
    return nullptr;
}

void EffectOverlayContainer::HideWidget(BaseCounterAnimWidget& widget) {
    if (engine::SceneObject* root = widget.Root.Get()) {
        root->SetActive(false);
    }
    // Called even if the widget was not showing, since HideAllWidgets goes through the whole list;
    // a callback must accept repeated false calls.
    if (widget.Action) {
        widget.Action(false);
    }
}

void EffectOverlayContainer::HideAllWidgets() {
    for (CurrencyAnimWidget& widget : _widgets) {
        HideWidget(widget);
    }
}

void EffectOverlayContainer::MoveOnTop() {
    // The largest index asks for the last place among the siblings, however many there are.
    GetSceneObject().SetSiblingIndex(std::numeric_limits<int>::max());
}

void EffectOverlayContainer::PlayCounterAnimation(CurrencyType currencyType, int64_t reward,
                                                  BaseCounterAnimWidget* activeWidget) {
    if (!activeWidget) {
        return;
    }
    // Soft amounts take the lettered form, other currencies the one with spaces.
    std::string amount = currencyType == CurrencyType::Soft ? StringUtils::GetNumberWithLetters(reward)
                                                             : StringUtils::GetStandardNumberWithSpaces(reward);
    if (engine::TextLabel* text = activeWidget->Amount.Get()) {
        text->SetText("+" + amount);
    }
    MoveOnTop();
    if (engine::SceneObject* root = activeWidget->Root.Get()) {
        root->SetActive(true);
    }
    if (activeWidget->Action) {
        activeWidget->Action(true);
    }
    engine::Ref<EffectOverlayContainer> self(this);
    // What the hide needs is copied: the widget list may change while the counter shows.
    BaseCounterAnimWidget shown = *activeWidget;
    _widgetDisableCoroutine = CoroutineHelper::After(activeWidget->Duration, [self, shown]() mutable {
        if (self) {
            HideWidget(shown);
        }
    });
    _onTop.Kill();
    _onTop = engine::Tweens::Sequence();
    // The interval animates nothing; it exists for its OnUpdate, which takes the last place again
    // and again, in case other siblings are added or moved while the counter shows.
    _onTop.AppendInterval(activeWidget->Duration).SetUpdate(true).SetTarget(this).OnUpdate([self] {
        if (EffectOverlayContainer* c = self.Get()) {
            c->MoveOnTop();
        }
    });
}

void EffectOverlayContainer::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_rewardsHolder", _rewardsHolder);
    visitor.Field("_widgets", _widgets);
    visitor.Field("OverlayNotificationContainer", OverlayNotificationContainer);
}

}  // namespace game
