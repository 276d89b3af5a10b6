#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Sequence.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Pools/AbstractBaseView.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/Logic/Rewards/RewardDataEntity.h"
#include "Source/Game/UI/Effects/CounterAnimWidgets.h"
#include "Source/Game/UI/Effects/ScoreIncreaseFeedback.h"

namespace game {

class EventSpawnScoreIncreaseFeedback;
class EventSpawnConfettiVfx;

// The overlay of short effects over the screens: a counter of a currency granted with animation ("+" and
// the amount), floating score texts and confetti. Rewards play one after another, 0.5 s of game time
// apart; at most one counter shows at a time. Its scheduled steps run on the shared routine host, so a
// counter's hide happens even when the overlay's object is switched off meanwhile.
class EffectOverlayContainer : public engine::Component {
public:
    // The container of the custom overlay notifications, which their service reaches through the popup
    // manager.
    engine::Ref<engine::Transform> OverlayNotificationContainer;

    void ApplyReward(std::shared_ptr<RewardDataEntity> reward);
    CurrencyAnimWidget* GetCurrencyWidget(CurrencyType currencyType);
    void PlayCounterAnimation(CurrencyType currencyType, int64_t reward, BaseCounterAnimWidget* activeWidget);
    bool IsQueueRunning() const { return _actionCoroutine.IsRunning(); }
    std::vector<CurrencyAnimWidget>& Widgets() { return _widgets; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSpawnScoreFeedback(const EventSpawnScoreIncreaseFeedback& e);
    void OnSpawnConfetti(const EventSpawnConfettiVfx& e);
    void PlayReward(const RewardDataEntity& reward);
    void HideAllWidgets();
    static void HideWidget(BaseCounterAnimWidget& widget);
    void MoveOnTop();
    static engine::Routine QueueAction(engine::Ref<EffectOverlayContainer> container);

    engine::Ref<engine::Transform> _rewardsHolder;
    std::vector<CurrencyAnimWidget> _widgets;
    std::optional<ViewPool<ScoreIncreaseFeedback>> _scoreIncreasePool;
    // The confetti effects: pooled views whose effect plays when they are shown.
    std::optional<ViewPool<AbstractBaseView>> _confettiPool;
    std::vector<SubscriptionToken> _subscriptionTokens;
    engine::RoutineHandle _widgetDisableCoroutine;
    engine::RoutineHandle _actionCoroutine;
    std::deque<std::function<void()>> _effectActions;
    engine::Sequence _onTop;
};

}  // namespace game
