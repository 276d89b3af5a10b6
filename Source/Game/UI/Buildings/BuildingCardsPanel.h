#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Source/Core/Pools/ViewPool.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/Logic/BuildingType.h"
#include "Source/Game/UI/Buildings/BuildingCardWidget.h"

namespace engine {
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace game {

// The HUD's strip of building cards: one widget per card of LevelViewVars.BuildingCards, rebuilt whenever
// the list changes, the empty state when there is none; when shown it scrolls to the first affordable card.
class BuildingCardsPanel : public engine::Component {
public:
    static constexpr float ScrollTime = 0.15f;

    // The first shown widget of that type, or nullptr.
    BuildingCardWidget* GetBuildingCard(BuildingType type) const;
    void ScrollToFirstBuilding();
    std::vector<BuildingCardWidget*> Widgets() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& visitor) override;

private:
    void OnCardsChanged(const std::shared_ptr<LevelViewVars::BuildingCardList>& cards);

    engine::Ref<engine::SceneObject> _emptyState;
    engine::Ref<engine::SceneObject> _cardsState;
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::optional<ViewPool<BuildingCardWidget>> _pool;
    engine::Tween _scrollTween;
};

}  // namespace game
