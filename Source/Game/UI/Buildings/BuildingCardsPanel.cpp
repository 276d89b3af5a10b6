/*
 * Keeps a strip of pooled card widgets in step with LevelViewVars.BuildingCards while the
 * component is enabled. OnEnable makes the pool once, subscribes OnCardsChanged and queues a
 * scroll for the next update; OnDisable drops the subscription but keeps the pool. Lookups and
 * scrolling both walk the pool's spawned list, so they see just the widgets of the latest rebuild.
 */
#include "Source/Game/UI/Buildings/BuildingCardsPanel.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ScrollRect.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Game/Buildings/BuildingCardOrigin.h"
#include "Source/Game/Get.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Utils/ScrollRectUtils.h"

namespace game {

ZK_REGISTER_COMPONENT(BuildingCardsPanel);

namespace {

using CardsListener = Action<const std::shared_ptr<LevelViewVars::BuildingCardList>&>;

}  // namespace

void BuildingCardsPanel::OnEnable() {
    // Made on the first enable and kept for later ones. It has to exist before the listener is
    // added, because OnCardsChanged does nothing without it.
    if (!_pool) {
        engine::ScrollRect* scroll = _scrollRect.Get();
        engine::RectTransform* content = scroll ? scroll->Content.Get() : nullptr;
        _pool.emplace(content, PrefabPath::UI_BuildingCardWidget);
    }
    Get::LevelViewVars().BuildingCards.AddListener(CardsListener::Bind<&BuildingCardsPanel::OnCardsChanged>(this),
                                                   true);
    // The callback runs after OnEnable has returned, when the panel may already be destroyed;
    // capturing a Ref instead of this lets it test for that.
    engine::Ref<BuildingCardsPanel> self(this);
    CoroutineHelper::NextUpdate([self] {
        if (self) {
            self->ScrollToFirstBuilding();
        }
    });
}

void BuildingCardsPanel::OnDisable() {
    // No handle is stored: the binding is built again, so its method and object must match those
    // used in OnEnable.
    Get::LevelViewVars().BuildingCards.RemoveListener(CardsListener::Bind<&BuildingCardsPanel::OnCardsChanged>(this));
}

std::vector<BuildingCardWidget*> BuildingCardsPanel::Widgets() const {
    return _pool ? _pool->SpawnedList() : std::vector<BuildingCardWidget*>{};
}

void BuildingCardsPanel::OnCardsChanged(const std::shared_ptr<LevelViewVars::BuildingCardList>& cards) {
    if (!_pool) {
        return;
    }
    // Widgets are unbound before the release, so none returns to the pool still tied to its old
    // card.
    for (BuildingCardWidget* widget : _pool->SpawnedList()) {
        widget->Deinit();
    }
    _pool->ReleaseAll();
    // A null list counts as an empty one, and the two state objects get opposite flags.
    const bool empty = !cards || cards->empty();
    if (engine::SceneObject* state = _emptyState.Get()) {
        state->SetActive(empty);
    }
    if (engine::SceneObject* state = _cardsState.Get()) {
        state->SetActive(!empty);
    }
    if (empty) {
        return;
    }
    for (const auto& card : *cards) {
        _pool->GetView()->Init(card, _scrollRect.Get());
    }
}

BuildingCardWidget* BuildingCardsPanel::GetBuildingCard(BuildingType type) const {
    for (BuildingCardWidget* widget : Widgets()) {
        if (widget->Origin() && widget->Origin()->Type == type) {
            return widget;
        }
    }
    return nullptr;
}

void BuildingCardsPanel::ScrollToFirstBuilding() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        return;
    }
    // Takes the first affordable card in spawned order: with flags false, true, true it centres
    // the second and returns. If none is affordable, the scroll position stays as it is.
    for (BuildingCardWidget* widget : Widgets()) {
        if (!widget->Origin() || !widget->Origin()->IsEnoughForBuild.Value()) {
            continue;
        }
        auto* rect = widget->GetRectTransform();
        // Without an assigned viewport the scroll rect's own transform stands in; the cast gives
        // null if that is not a RectTransform.
        auto* viewport = scroll->Viewport.Get() ? scroll->Viewport.Get()
                                                : dynamic_cast<engine::RectTransform*>(&scroll->GetTransform());
        if (!rect || !viewport) {
            return;
        }
        const engine::Vector2 target = ScrollRectUtils::GetRectNormalizedPosition(
            *rect, *scroll, *viewport, ScrollRectUtils::ScrollRectCentering::Center, engine::Vector3::Zero());
        engine::Ref<engine::ScrollRect> scrollRef(scroll);
        // Stops the previous scroll first, otherwise two tweens would write the same position.
        _scrollTween.Kill(false);
        // Both lambdas hold a Ref because the tween runs over later frames and the scroll rect may
        // go away meanwhile.
        _scrollTween = engine::Tweens::To([scrollRef] { return scrollRef ? scrollRef->NormalizedPosition() : engine::Vector2{}; },
                                          [scrollRef](engine::Vector2 position) {
                                              if (scrollRef) {
                                                  scrollRef->SetNormalizedPosition(position);
                                              }
                                          },
                                          target, ScrollTime)
                           .SetTarget(scroll)
                           .SetEase(engine::Ease::OutCubic);
        return;
    }
}

void BuildingCardsPanel::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_emptyState", _emptyState);
    visitor.Field("_cardsState", _cardsState);
    visitor.Field("_scrollRect", _scrollRect);
}

}  // namespace game
