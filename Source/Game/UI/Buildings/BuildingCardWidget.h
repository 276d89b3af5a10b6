/*
 * Declares the pooled view of one building card: the panel takes it from a ViewPool, binds it with
 * Init and calls Deinit before the pool gets it back. While bound, the card shares ownership of
 * its origin through a shared_ptr. Its scene parts sit in engine::Ref members, and the inline
 * getters hand them out as raw pointers that can be null.
 */
#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/EventHandlers.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/UI/Buildings/ResourceCostWidget.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace game {

class BuildingCardOrigin;
class UISwipeDetector;

// One building card of the HUD's strip ("Prefabs/UI/BuildingCardWidget"): the icon, the count, the cost, the
// overlays while a building of it is dragged or it cannot be paid; a press bounces it and asks for the
// type's tooltip, a vertical swipe starts a placement (EventVerticalSwipeOnCard).
class BuildingCardWidget : public AbstractBaseViewUI, public engine::IPointerDownHandler {
public:
    static constexpr float BounceTime = 0.15f;

    // The panel passes the result of its own Ref's Get() as scrollRect, so the pointer can be
    // null.
    void Init(std::shared_ptr<BuildingCardOrigin> origin, engine::ScrollRect* scrollRect);
    void Deinit();

    // Returns a reference to the member itself, so no count is changed; the pointer is empty on an
    // unbound card, and callers test it before reading the type.
    const std::shared_ptr<BuildingCardOrigin>& Origin() const { return _origin; }
    engine::RectTransform* IconTransform() const;
    engine::TextLabel* CountText() const { return _countText.Get(); }
    engine::RectTransform* Body() const { return _root.Get(); }
    engine::SceneObject* DraggedOverlay() const { return _draggedOverlay.Get(); }
    engine::SceneObject* NotEnoughOverlay() const { return _notEnoughOverlay.Get(); }
    const std::vector<ResourceCostWidget*> CostWidgets() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnCountChanged(const int32_t& count);
    void OnLevelChanged(const int32_t& level);
    void OnEnoughChanged(const bool& enough);
    void OnDraggedChanged(const bool& dragged);
    void OnVerticalSwipe(engine::Vector2 direction);
    void ShowCount(int32_t count);
    void SetLift(float lift);
    void ClearCostWidgets();

    engine::Ref<engine::RectTransform> _root;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::TextLabel> _countText;
    engine::Color _countTextColorDefault = engine::Color::White();
    // Channels run from 0 to 1, so 1, 0.41, 0.41 is an opaque light red.
    engine::Color _countTextColorNotEnough{1.0f, 0.41f, 0.41f, 1.0f};
    engine::Ref<engine::RectTransform> _resourceCostHolder;
    engine::Ref<engine::SceneObject> _draggedOverlay;
    engine::Ref<engine::SceneObject> _notEnoughOverlay;
    engine::Ref<UISwipeDetector> _swipeDetector;
    float _draggedRootOffsetY = 20;
    // Starts empty, so a card can exist before its pool of cost labels is made.
    std::optional<ViewPool<ResourceCostWidget>> _pool;
    std::shared_ptr<BuildingCardOrigin> _origin;
    engine::Tween _pointerDownTweener;
};

}  // namespace game
