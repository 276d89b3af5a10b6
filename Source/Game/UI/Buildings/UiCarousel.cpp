/*
 * Moves a scroll view between pages and keeps one clickable point per page. Clicks, swipes, locks
 * and removals all set an index and go through ChooseNextObject, which brings it into range and
 * queues RunStep in a one-callback sequence. RunStep repaints the points, raises OnSwipeStart and
 * tweens the scroll position; the tween's kill callback leads to OnMoveEnded, which raises
 * OnSwipeEnd. A new choice first kills whatever is queued or moving.
 */
#include <algorithm>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UiMethods.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Game/Get.h"
#include "Source/Game/Input/InputService.h"
#include "Source/Game/UI/Buildings/UiCarouselView.h"
#include "Source/Utils/ScrollRectUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(UiCarouselPoint);
ZK_REGISTER_COMPONENT(UiCarouselView);
ZK_UI_METHOD(UiCarouselPoint, OnPointerClick);

void UiCarouselPoint::SetState(bool isActiveState) {
    engine::Image* image = _image.Get();
    if (!image) {
        return;
    }
    // The tween's lambdas hold a Ref and test it at each call, because the image can be destroyed
    // while the fade still runs.
    engine::Ref<engine::Image> imageRef(image);
    // The earlier fade has to stop first, or two tweens would write the same image's colour.
    _colorTween.Kill(false);
    _colorTween = engine::Tweens::To([imageRef] { return imageRef ? imageRef->GetColor() : engine::Color{}; },
                                     [imageRef](engine::Color color) {
                                         if (imageRef) {
                                             imageRef->SetColor(color);
                                         }
                                     },
                                     isActiveState ? _activeColor : _disableColor, ColorTime)
                      .SetTarget(image);
}

void UiCarouselPoint::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_image", _image);
    visitor.Field("_activeColor", _activeColor);
    visitor.Field("_disableColor", _disableColor);
}

InputService* UiCarouselView::Input() {
    if (!_inputService) {
        _inputService = Get::Service<InputService>();
    }
    return _inputService;
}

void UiCarouselView::ShowPointHolder() {
    if (engine::RectTransform* holder = _pointHolder.Get()) {
        holder->GetSceneObject().SetActive(_points.size() > 1);
    }
}

// Null and an object already in the carousel are ignored, so objects and points grow together, one
// point for each object.
void UiCarouselView::AddToCarousel(AbstractBaseViewUI* carouselObject) {
    if (!carouselObject ||
        std::any_of(_carouselObjects.begin(), _carouselObjects.end(),
                    [carouselObject](const auto& object) { return object.Get() == carouselObject; })) {
        return;
    }
    carouselObject->SetParent(_holder.Get());
    _carouselObjects.emplace_back(carouselObject);
    // The pool is built once, at the first add, with the point holder of that moment; the holders
    // therefore have to be set before it.
    if (!_itemsPool) {
        _itemsPool.emplace(_pointHolder.Get(), "Prefabs/UI/CarouselPoint");
    }
    UiCarouselPoint* point = _itemsPool->GetView();
    point->OnClick.Add(Action<UiCarouselPoint*>::Bind<&UiCarouselView::OnPointClick>(this));
    _points.push_back(point);
    ReInitPoints();
    ShowPointHolder();
}

void UiCarouselView::RemoveFromCarousel(AbstractBaseViewUI* carouselObject) {
    // Null is refused even when the search finds something, since an entry whose object is gone
    // could compare equal to it.
    auto found = std::find_if(_carouselObjects.begin(), _carouselObjects.end(),
                              [carouselObject](const auto& object) { return object.Get() == carouselObject; });
    if (!carouselObject || found == _carouselObjects.end()) {
        return;
    }
    carouselObject->SetParent(GetTransform().GetParent());
    _carouselObjects.erase(found);
    // After the erase the same index names the following object: with three pages, removing page 1
    // shows the former page 2, while removing page 2 leaves the index past the end and
    // ChooseNextObject wraps it to 0.
    if (_currentObject.Get() == carouselObject) {
        _currentObject.Reset();
        ChooseNextObject();
    }
    // Points are interchangeable: the first one goes.
    if (!_points.empty()) {
        UiCarouselPoint* point = _points.front();
        point->OnClick.Remove(Action<UiCarouselPoint*>::Bind<&UiCarouselView::OnPointClick>(this));
        _itemsPool->ReleaseView(point);
        _points.erase(_points.begin());
    }
    ReInitPoints();
    ShowPointHolder();
}

void UiCarouselView::ReInitPoints() {
    for (size_t i = 0; i < _points.size(); ++i) {
        _points[i]->SetState(static_cast<int>(i) == _currentIndex);
    }
}

void UiCarouselView::OnPointClick(UiCarouselPoint* point) {
    auto found = std::find(_points.begin(), _points.end(), point);
    if (found == _points.end()) {
        return;
    }
    const int index = static_cast<int>(found - _points.begin());
    if (index != _currentIndex) {
        _currentIndex = index;
        ChooseNextObject();
    }
}

// An unchanged index starts no move unless no object is current yet; that case matters for the
// first choice of page 0, as _currentIndex already starts at 0.
void UiCarouselView::SwitchToButton(int indexOf) {
    if (indexOf != _currentIndex) {
        _currentIndex = indexOf;
        ChooseNextObject();
    } else if (!_currentObject) {
        ChooseNextObject();
    }
}

// While the lock is set, ChooseNextObject takes this index over _currentIndex, so clicks and
// swipes lead back to the locked page.
void UiCarouselView::LockToButton(int indexOf) {
    _lockedToIndex = indexOf;
    ChooseNextObject();
}

void UiCarouselView::OnBeginDrag(engine::PointerEventData& data) {
    _isDragStart = true;
    _startPosition = data.Position;
    // The lock is taken in this view's name and has to be released by OnEndDrag, or by OnDestroy
    // if the view goes during the drag.
    if (InputService* input = Input()) {
        input->LockInput(this);
    }
    // The drag now moves the content, so neither a queued step nor a running tween may pull
    // against it.
    _sequence.Kill(false);
    _tweener.Kill(false);
}

void UiCarouselView::OnEndDrag(engine::PointerEventData& data) {
    if (_isDragStart) {
        // Start minus end: a drag from x 500 to x 400 gives +100, which with the default direction
        // (1, 0) means the next page.
        const engine::Vector2 swipe = _startPosition - data.Position;
        // The full length counts, not just the part along the axis: an offset of (60, 40) is about
        // 72 long and passes the limit of 70.
        if (swipe.Magnitude() >= MinSwipe) {
            CarouselOnSwipeAction(swipe);
        } else {
            ChooseNextObject();
        }
    }
    if (InputService* input = Input()) {
        input->UnlockInput(this);
    }
    _isDragStart = false;
}

void UiCarouselView::CarouselOnSwipeAction(engine::Vector2 swipe) {
    const int count = static_cast<int>(_carouselObjects.size());
    if (count < 2) {
        return;
    }
    _tweener.Kill(false);
    if (_sequence.IsActive()) {
        // A move scheduled this frame has not run: the swipe moves nothing.
        _sequence.Kill(false);
        return;
    }
    int step = 0;
    // A nonzero x makes the carousel horizontal and y is ignored; otherwise y decides, with the
    // sign of the step reversed.
    if (_direction.x != 0) {
        step = swipe.x * _direction.x > 0 ? 1 : -1;
    } else {
        step = swipe.y * _direction.y > 0 ? -1 : 1;
    }
    // Swiping on from the last of three pages keeps index 2, and the move still runs and centres
    // that page again.
    _currentIndex = std::clamp(_currentIndex + step, 0, count - 1);
    ChooseNextObject();
}

void UiCarouselView::KillMove() {
    _sequence.Kill(false);
    _tweener.Kill(false);
}

void UiCarouselView::ChooseNextObject() {
    const int count = static_cast<int>(_carouselObjects.size());
    if (count == 0) {
        return;
    }
    const int target = _lockedToIndex != -1 ? _lockedToIndex : _currentIndex;
    // Out of range indices wrap to the ends: with three pages, 3 becomes 0 and -1 becomes 2.
    _currentIndex = target >= count ? 0 : target < 0 ? count - 1 : target;
    // The old move must die before the new sequence is stored, because its kill callback reaches
    // OnMoveEnded, which clears _sequence.
    KillMove();
    engine::Ref<UiCarouselView> self(this);
    _sequence = engine::Tweens::Sequence();
    // Running the step from a sequence lets several choices made in a row collapse into the last
    // one, as each kills the step queued before it.
    _sequence.AppendCallback([self] {
        if (self) {
            self->RunStep();
        }
    });
    _sequence.SetTarget(this);
}

void UiCarouselView::RunStep() {
    ReInitPoints();
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (scroll) {
        scroll->SetVelocity({0, 0});
    }
    // Checked again because pages may have been removed between queueing the step and running it.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_carouselObjects.size())) {
        return;
    }
    _currentObject = _carouselObjects[static_cast<size_t>(_currentIndex)];
    OnSwipeStart.Invoke(_currentObject.Get());
    // Read again after the listeners have run, since one of them may have removed or destroyed the
    // object.
    AbstractBaseViewUI* object = _currentObject.Get();
    engine::RectTransform* rect = object ? object->GetRectTransform() : nullptr;
    // A scroll rect without a viewport of its own is measured by its own transform.
    engine::RectTransform* viewport =
        scroll ? (scroll->Viewport.Get() ? scroll->Viewport.Get() : dynamic_cast<engine::RectTransform*>(&scroll->GetTransform()))
               : nullptr;
    // With nothing to scroll the move ends at once, so listeners of OnSwipeStart still get their
    // OnSwipeEnd.
    if (!scroll || !rect || !viewport) {
        OnMoveEnded();
        return;
    }
    const engine::Vector2 target = ScrollRectUtils::GetRectNormalizedPosition(
        *rect, *scroll, *viewport, ScrollRectUtils::ScrollRectCentering::Center, engine::Vector3::Zero());
    engine::Ref<engine::ScrollRect> scrollRef(scroll);
    engine::Ref<UiCarouselView> self(this);
    _tweener = engine::Tweens::To([scrollRef] { return scrollRef ? scrollRef->NormalizedPosition() : engine::Vector2{}; },
                                  [scrollRef](engine::Vector2 position) {
                                      if (scrollRef) {
                                          scrollRef->SetNormalizedPosition(position);
                                      }
                                  },
                                  target, _animTime)
                   .SetTarget(this)
                   .SetEase(engine::Ease::OutCubic)
                   .OnKill([self] {
                       if (self) {
                           self->OnMoveEnded();
                       }
                   });
}

void UiCarouselView::OnMoveEnded() {
    OnSwipeEnd.Invoke(_currentObject.Get());
    // An empty sequence makes HasPendingStep false again.
    _sequence = engine::Sequence();
}

void UiCarouselView::OnDestroy() {
    KillMove();
    // Without this, a view destroyed in mid-drag would leave the input locked in its name.
    if (InputService* input = _isDragStart ? Input() : nullptr) {
        input->UnlockInput(this);
    }
}

void UiCarouselView::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_pointHolder", _pointHolder);
    visitor.Field("_holder", _holder);
    visitor.Field("_scrollRect", _scrollRect);
    visitor.Field("_animCooldown", _animCooldown);
    visitor.Field("_animTime", _animTime);
    visitor.Field("_direction", _direction);
}

}  // namespace game
