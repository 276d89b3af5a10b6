/*
 * Keeps a building card in step with its BuildingCardOrigin: handlers bound in Init show the
 * count, price, affordability and drag state, and Deinit takes them off again. Presses and
 * vertical swipes go the other way, as events on ViewEventBus. The drag lift and the press bounce
 * both move the card body's anchored position, so code that moves it has to mind
 * _pointerDownTweener.
 */
#include "Source/Game/UI/Buildings/BuildingCardWidget.h"

#include <string>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Buildings/BuildingViewOrigin.h"
#include "Source/Game/Buildings/EventPointerDownOnBuildingCard.h"
#include "Source/Game/Buildings/EventVerticalSwipeOnCard.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Pointer/UISwipeDetector.h"

namespace game {

ZK_REGISTER_COMPONENT(BuildingCardWidget);

void BuildingCardWidget::Init(std::shared_ptr<BuildingCardOrigin> origin, engine::ScrollRect* scrollRect) {
    // Unbinding first means a second Init leaves no handler on the former origin. The parameter
    // holds its own share, so the origin survives the reset in Deinit even when the same one is
    // passed again.
    Deinit();
    if (!_pool) {
        _pool.emplace(_resourceCostHolder.Get(), PrefabPath::UI_ResourceCostWidget);
    }
    _origin = std::move(origin);
    if (!_origin) {
        return;
    }
    _origin->Count.AddListener(Action<const int32_t&>::Bind<&BuildingCardWidget::OnCountChanged>(this), true);
    _origin->LevelToSpawn.AddListener(Action<const int32_t&>::Bind<&BuildingCardWidget::OnLevelChanged>(this), true);
    _origin->IsEnoughForBuild.AddListener(Action<const bool&>::Bind<&BuildingCardWidget::OnEnoughChanged>(this), true);
    _origin->IsBeingDragged.AddListener(Action<const bool&>::Bind<&BuildingCardWidget::OnDraggedChanged>(this), true);
    if (engine::Image* icon = _icon.Get()) {
        icon->SetSprite(engine::AssetRef<engine::Sprite>(BuildingViewOrigin::IconOf(_origin->Type)));
    }
    if (UISwipeDetector* detector = _swipeDetector.Get()) {
        detector->SetParentScrollRect(scrollRect);
        detector->OnVerticalSwipe.Add(Action<engine::Vector2>::Bind<&BuildingCardWidget::OnVerticalSwipe>(this));
    }
}

void BuildingCardWidget::Deinit() {
    // The swipe handler hangs on the detector, not on the origin, so it is taken off before the
    // origin test.
    if (UISwipeDetector* detector = _swipeDetector.Get()) {
        detector->OnVerticalSwipe.Remove(Action<engine::Vector2>::Bind<&BuildingCardWidget::OnVerticalSwipe>(this));
    }
    if (!_origin) {
        return;
    }
    _origin->Count.RemoveListener(Action<const int32_t&>::Bind<&BuildingCardWidget::OnCountChanged>(this));
    _origin->LevelToSpawn.RemoveListener(Action<const int32_t&>::Bind<&BuildingCardWidget::OnLevelChanged>(this));
    _origin->IsEnoughForBuild.RemoveListener(Action<const bool&>::Bind<&BuildingCardWidget::OnEnoughChanged>(this));
    _origin->IsBeingDragged.RemoveListener(Action<const bool&>::Bind<&BuildingCardWidget::OnDraggedChanged>(this));
    // Reset comes last because the removals need the origin; a repeated Deinit then stops at the
    // test above.
    _origin.reset();
}

engine::RectTransform* BuildingCardWidget::IconTransform() const {
    engine::Image* icon = _icon.Get();
    // An icon whose transform is not a RectTransform gives nullptr, just as a missing icon does.
    return icon ? dynamic_cast<engine::RectTransform*>(&icon->GetTransform()) : nullptr;
}

const std::vector<ResourceCostWidget*> BuildingCardWidget::CostWidgets() const {
    // The caller gets a copy of the list, empty before the first Init with a pool; it does not
    // follow later price changes.
    return _pool ? _pool->SpawnedList() : std::vector<ResourceCostWidget*>{};
}

void BuildingCardWidget::ShowCount(int32_t count) {
    if (engine::TextLabel* text = _countText.Get()) {
        text->SetText("X" + std::to_string(count));
        // A single card shows no number: count 2 reads "X2", while 1 and below hide the text.
        text->GetSceneObject().SetActive(count > 1);
    }
}

void BuildingCardWidget::OnCountChanged(const int32_t& count) {
    // The card being dragged is left out of the number: a count of 3 shows as "X2" during the
    // drag, and 2 becomes 1, which ShowCount hides.
    ShowCount(_origin && _origin->IsBeingDragged.Value() ? count - 1 : count);
}

void BuildingCardWidget::OnEnoughChanged(const bool& enough) {
    if (engine::SceneObject* overlay = _notEnoughOverlay.Get()) {
        overlay->SetActive(!enough);
    }
    if (engine::TextLabel* text = _countText.Get()) {
        text->SetColor(enough ? _countTextColorDefault : _countTextColorNotEnough);
    }
}

void BuildingCardWidget::SetLift(float lift) {
    if (engine::RectTransform* body = _root.Get()) {
        // Sets x to 0 as well, so the body must have its resting place at the anchored position
        // (0, 0).
        body->SetAnchoredPosition({0, lift});
    }
}

void BuildingCardWidget::OnDraggedChanged(const bool& dragged) {
    if (engine::SceneObject* overlay = _draggedOverlay.Get()) {
        overlay->SetActive(dragged);
    }
    const int32_t count = _origin ? _origin->Count.Value() : 0;
    if (dragged) {
        // The bounce writes the same position as SetLift, so it has to stop first or its next step
        // would overwrite the drag lift.
        _pointerDownTweener.Kill(false);
        ShowCount(count - 1);
        SetLift(_draggedRootOffsetY);
    } else {
        ShowCount(count);
        SetLift(0);
    }
}

void BuildingCardWidget::ClearCostWidgets() {
    if (!_pool) {
        return;
    }
    // The labels are deinitialised before ReleaseAll, while the pool still lists them.
    for (ResourceCostWidget* widget : _pool->SpawnedList()) {
        widget->Deinit();
    }
    _pool->ReleaseAll();
}

void BuildingCardWidget::OnLevelChanged(const int32_t& /*level*/) {
    // The price is rebuilt from nothing, so labels of the former level do not pile up. The level
    // itself is not used: the amounts come from CostData, which must already match the new level
    // when LevelToSpawn reports it.
    ClearCostWidgets();
    if (!_origin || !_pool) {
        return;
    }
    for (const auto& [resource, amount] : _origin->CostData) {
        _pool->GetView()->Init(resource, amount);
    }
}

void BuildingCardWidget::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!_origin) {
        return;
    }
    EventPointerDownOnBuildingCard event;
    event.Type = _origin->Type;
    // Published before the body is looked up, so a card without one still reports the press.
    ViewEventBus::Publish(event);
    engine::RectTransform* body = _root.Get();
    if (!body) {
        return;
    }
    // A press during a bounce starts over from 0. The getter reports the current height, so
    // without this reset the new bounce would begin from wherever the old one stood.
    _pointerDownTweener.Kill(false);
    SetLift(0);
    engine::Ref<engine::RectTransform> bodyRef(body);
    // Two yoyo loops make one bounce, up to _draggedRootOffsetY and back, with BounceTime for each
    // way. The lambdas hold a Ref because the body may be destroyed before the tween ends.
    _pointerDownTweener =
        engine::Tweens::To([bodyRef] { return bodyRef ? bodyRef->AnchoredPosition().y : 0.0f; },
                           [bodyRef](float y) {
                               if (bodyRef) {
                                   bodyRef->SetAnchoredPosition({0, y});
                               }
                           },
                           _draggedRootOffsetY, BounceTime)
            .SetTarget(body)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([bodyRef] {
                // Puts the body exactly at rest, whatever the last step of the tween left.
                if (bodyRef) {
                    bodyRef->SetAnchoredPosition({0, 0});
                }
            });
}

void BuildingCardWidget::OnVerticalSwipe(engine::Vector2 /*direction*/) {
    // The swipe's direction is not passed on; listeners get the card and a share in its origin.
    EventVerticalSwipeOnCard event;
    event.Card = this;
    event.CardOrigin = _origin;
    ViewEventBus::Publish(event);
}

void BuildingCardWidget::OnDestroy() {
    // The origin is shared and may outlive the card, so handlers pointing at this card must come
    // off first.
    Deinit();
    AbstractBaseViewUI::OnDestroy();
}

void BuildingCardWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_root", _root);
    visitor.Field("_icon", _icon);
    visitor.Field("_countText", _countText);
    // The two text colours and the lift height are visited like the references, so they are set as
    // data and not in code.
    visitor.Field("_countTextColorDefault", _countTextColorDefault);
    visitor.Field("_countTextColorNotEnough", _countTextColorNotEnough);
    visitor.Field("_resourceCostHolder", _resourceCostHolder);
    visitor.Field("_draggedOverlay", _draggedOverlay);
    visitor.Field("_notEnoughOverlay", _notEnoughOverlay);
    visitor.Field("_swipeDetector", _swipeDetector);
    visitor.Field("_draggedRootOffsetY", _draggedRootOffsetY);
}

}  // namespace game
