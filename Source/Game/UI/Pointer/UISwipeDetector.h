#pragma once

#include <vector>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/IScrollSnap.h"
#include "Engine/UI/ScrollRect.h"
#include "Source/Core/Event.h"

namespace game {

// Sits on a building card of the HUD's strip: a mostly vertical drag on the card is a swipe (the card then
// drags a building out), a mostly horizontal one is handed to the strip's scroll view so that the strip
// still scrolls. A press held still for _holdTime seconds of real time is an upward swipe; a press that
// moves more vertically than horizontally swipes at once, before a drag begins. At most one swipe per press.
class UISwipeDetector : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Below this share of vertical movement (about 20.5 degrees from horizontal) a drag is handed on.
    static constexpr float MinVerticality = 0.35f;

    // The swipe's direction: unit length, or (0, 0) for no move.
    Event<engine::Vector2> OnVerticalSwipe;

    void SetParentScrollRect(engine::ScrollRect* scrollRect);
    bool IsAlwaysSwipe() const { return _isAlwaysSwipe; }
    void SetIsAlwaysSwipe(bool always) { _isAlwaysSwipe = always; }
    void ResetState();
    bool IsDelegatedToParent() const { return _delegatedToParent; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    template <class H>
    struct Cached {
        engine::Ref<engine::Component> Owner;
        H* Handler;
    };

    void CacheParentHandlers();
    void Fire(engine::Vector2 direction);

    float _holdTime = 0.5f;
    engine::Ref<engine::ScrollRect> _parentScrollRect;
    engine::Ref<engine::Component> _parentScrollSnapOwner;
    engine::IScrollSnap* _parentScrollSnap = nullptr;
    std::vector<Cached<engine::IBeginDragHandler>> _parentBegin;
    std::vector<Cached<engine::IDragHandler>> _parentDrag;
    std::vector<Cached<engine::IEndDragHandler>> _parentEnd;
    engine::Vector2 _pointerDownPos;
    bool _isPointerDown = false;
    bool _swipeFired = false;
    bool _delegatedToParent = false;
    float _holdTimer = 0;
    bool _isAlwaysSwipe = false;
};

}  // namespace game
