/*
 * Decides for each press whether it is a swipe or a scroll of the parent view. OnPointerDown
 * starts the press, then Update watches for a long hold or a steep move, and OnBeginDrag settles
 * what is still open when the drag starts. _isPointerDown means undecided, _swipeFired means used
 * up, and _delegatedToParent means that the later drag events are passed on to the handlers cached
 * from the parent.
 */
#include "Source/Game/UI/Pointer/UISwipeDetector.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/PointerEventData.h"

namespace game {

ZK_REGISTER_COMPONENT(UISwipeDetector);

namespace {

// Handler is a raw pointer into the component that Owner refers to, so it is used only after Owner
// has been found present and enabled.
template <class H>
void ForEachLive(std::vector<H>& cached, const auto& call) {
    for (auto& entry : cached) {
        engine::Component* owner = entry.Owner.Get();
        if (owner && owner->IsActiveAndEnabled()) {
            call(*entry.Handler);
        }
    }
}

}  // namespace

void UISwipeDetector::Awake() {
    CacheParentHandlers();
}

void UISwipeDetector::SetParentScrollRect(engine::ScrollRect* scrollRect) {
    _parentScrollRect = scrollRect;
    CacheParentHandlers();
}

// Takes a snapshot of the parent's components, so drag handlers added to it later are not seen
// until this runs again. Without a parent the lists stay empty, and a flat drag then goes to
// nobody but still does not swipe.
void UISwipeDetector::CacheParentHandlers() {
    _parentBegin.clear();
    _parentDrag.clear();
    _parentEnd.clear();
    _parentScrollSnap = nullptr;
    _parentScrollSnapOwner.Reset();
    engine::ScrollRect* parent = _parentScrollRect.Get();
    if (!parent) {
        return;
    }
    for (engine::Component* c : parent->GetSceneObject().GetComponents<engine::Component>()) {
        if (auto* h = dynamic_cast<engine::IBeginDragHandler*>(c)) {
            _parentBegin.push_back({c, h});
        }
        if (auto* h = dynamic_cast<engine::IDragHandler*>(c)) {
            _parentDrag.push_back({c, h});
        }
        if (auto* h = dynamic_cast<engine::IEndDragHandler*>(c)) {
            _parentEnd.push_back({c, h});
        }
        // A snap extension that takes drags itself already gets them above.
        if (auto* snap = dynamic_cast<engine::IScrollSnap*>(c); snap && !dynamic_cast<engine::IBeginDragHandler*>(c)) {
            _parentScrollSnap = snap;
            _parentScrollSnapOwner = c;
        }
    }
}

// Standard exceptions from listeners end here, so the callers go on to mark the press as used.
void UISwipeDetector::Fire(engine::Vector2 direction) {
    try {
        OnVerticalSwipe.Invoke(direction);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Exception in a swipe handler: {}", e.what()), this);
    }
}

void UISwipeDetector::OnPointerDown(engine::PointerEventData& data) {
    if (data.Button != engine::PointerButton::Left) {
        return;
    }
    _pointerDownPos = data.Position;
    _isPointerDown = true;
    _swipeFired = false;
    _delegatedToParent = false;
    _holdTimer = 0;
}

// _delegatedToParent is left set, because OnEndDrag still needs it to tell the parent's handlers
// that the drag is over.
void UISwipeDetector::OnPointerUp(engine::PointerEventData&) {
    _isPointerDown = false;
    _swipeFired = false;
    _holdTimer = 0;
}

void UISwipeDetector::OnBeginDrag(engine::PointerEventData& data) {
    if (!_isPointerDown || _swipeFired) {
        return;
    }
    if (_isAlwaysSwipe) {
        Fire({0, 1});
    } else {
        engine::Vector2 d = data.Position - _pointerDownPos;
        float len = d.Magnitude();
        // This is the sine of the angle from horizontal. A move of (30, 10) gives about 0.32 and
        // scrolls the parent, while (30, 12) gives about 0.37 and swipes. No movement counts as 0
        // and scrolls.
        float verticality = len > 1e-5f ? std::fabs(d.y) / len : 0;
        if (verticality < MinVerticality) {
            ForEachLive(_parentBegin, [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
            if (_parentScrollSnap && _parentScrollSnapOwner) {
                _parentScrollSnap->OnSnapBeginDrag(data);
            }
            _delegatedToParent = true;
            _isPointerDown = false;
            return;
        }
        Fire(len > 1e-5f ? d / len : engine::Vector2{});
    }
    _isPointerDown = false;
    _swipeFired = true;
}

void UISwipeDetector::OnDrag(engine::PointerEventData& data) {
    if (!_delegatedToParent) {
        return;
    }
    ForEachLive(_parentDrag, [&](engine::IDragHandler& h) { h.OnDrag(data); });
    if (_parentScrollSnap && _parentScrollSnapOwner) {
        _parentScrollSnap->OnSnapDrag(data);
    }
}

void UISwipeDetector::OnEndDrag(engine::PointerEventData& data) {
    if (_delegatedToParent) {
        ForEachLive(_parentEnd, [&](engine::IEndDragHandler& h) { h.OnEndDrag(data); });
        if (_parentScrollSnap && _parentScrollSnapOwner) {
            _parentScrollSnap->OnSnapEndDrag(data);
        }
        _delegatedToParent = false;
    }
    _isPointerDown = false;
    _swipeFired = false;
    _holdTimer = 0;
}

void UISwipeDetector::Update() {
    if (!_isPointerDown || _swipeFired || _delegatedToParent) {
        return;
    }
    // Unscaled time lets a hold complete while game time is slowed or stopped. Small moves do not
    // reset the timer.
    _holdTimer += engine::Time::UnscaledDeltaTime();
    if (_holdTimer >= _holdTime) {
        Fire({0, 1});
        _swipeFired = true;
        return;
    }
    engine::Vector2 m = engine::Input::MousePosition().XY() - _pointerDownPos;
    // Stricter than the test in OnBeginDrag: only moves steeper than 45 degrees swipe here, and
    // flatter ones wait for the drag to begin. A zero move fails the comparison, so Normalized
    // never gets a zero vector.
    if (std::fabs(m.y) > std::fabs(m.x)) {
        Fire(m.Normalized());
        _isPointerDown = false;
        _swipeFired = true;
    }
}

void UISwipeDetector::ResetState() {
    _isPointerDown = false;
    _swipeFired = false;
    _holdTimer = 0;
}

// _isAlwaysSwipe is not visited; it stays false until SetIsAlwaysSwipe is called.
void UISwipeDetector::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_holdTime", _holdTime);
    visitor.Field("_parentScrollRect", _parentScrollRect);
}

}  // namespace game
