#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/EventHandlers.h"
#include "Source/Core/Event.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/UI/Buildings/UiCarouselPoint.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class AbstractBaseViewUI;
class InputService;

// Pages through views inside a scroll view: a drag of at least 70 pixels moves one page (no wrap), a
// shorter one snaps back; page points show and pick the page; a page can be locked. Input to the rest of the
// game is locked from drag begin to drag end. Wired in templates.
class UiCarouselView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float MinSwipe = 70;

    Event<AbstractBaseViewUI*> OnSwipeStart;
    Event<AbstractBaseViewUI*> OnSwipeEnd;

    void AddToCarousel(AbstractBaseViewUI* carouselObject);
    void RemoveFromCarousel(AbstractBaseViewUI* carouselObject);
    void ReInitPoints();
    void OnPointClick(UiCarouselPoint* point);
    void SwitchToButton(int indexOf);
    void LockToButton(int indexOf);
    void UnlockButton() { _lockedToIndex = -1; }
    void CarouselOnSwipeAction(engine::Vector2 swipe);
    void ChooseNextObject();

    int CurrentIndex() const { return _currentIndex; }
    AbstractBaseViewUI* CurrentObject() const { return _currentObject.Get(); }
    const std::vector<UiCarouselPoint*>& Points() const { return _points; }
    size_t Count() const { return _carouselObjects.size(); }
    bool HasPendingStep() const { return _sequence.IsActive(); }
    // The point holder and the objects' holder, as a template gives them.
    void SetHolders(engine::RectTransform* pointHolder, engine::RectTransform* holder) {
        _pointHolder = pointHolder;
        _holder = holder;
    }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RunStep();
    void OnMoveEnded();
    void ShowPointHolder();
    void KillMove();
    InputService* Input();

    engine::Ref<engine::RectTransform> _pointHolder;
    engine::Ref<engine::RectTransform> _holder;
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _animCooldown = 3;
    float _animTime = 1.5f;
    engine::Vector2 _direction{1, 0};
    std::optional<ViewPool<UiCarouselPoint>> _itemsPool;
    std::vector<engine::Ref<AbstractBaseViewUI>> _carouselObjects;
    std::vector<UiCarouselPoint*> _points;
    int _currentIndex = 0;
    int _lockedToIndex = -1;
    engine::Sequence _sequence;
    engine::Tween _tweener;
    engine::Ref<AbstractBaseViewUI> _currentObject;
    engine::Vector2 _startPosition;
    bool _isDragStart = false;
    InputService* _inputService = nullptr;
};

}  // namespace game
