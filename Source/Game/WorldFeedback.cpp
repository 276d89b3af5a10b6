/*
 * Gives battlefield code access to interface widgets through static calls that keep no state of
 * their own. Bars and rings arrive as plain components and are identified by a dynamic cast, so a
 * null or another kind of component gets a neutral result.
 */
#include "Source/Game/WorldFeedback.h"

#include "Engine/Scene/Transform.h"
#include "Source/Game/Battle/PooledView.h"
#include "Source/Game/PrefabPath.h"
#include "Source/Game/UI/Effects/DamageTextAnimation.h"
#include "Source/Game/UI/Effects/Donut2D.h"
#include "Source/Game/UI/Popups/PopupManager.h"
#include "Source/Game/UI/Widgets/SlicedFilledImage.h"

namespace game {

void WorldFeedback::ShowDamageNumber(engine::Vector3 position, float damage) {
    // When the pool yields no view, the number is skipped.
    if (auto* number = TakePooledView<DamageTextAnimation>(PrefabPath::DamageTextAnimation)) {
        number->SetPosition(position);
        number->SetDamage(damage);
    }
}

engine::Transform* WorldFeedback::WorldWidgetsContainer() {
    // HasInstance is asked first, so Instance is called only when a manager exists.
    PopupManager* manager = PopupManager::HasInstance() ? PopupManager::Instance() : nullptr;
    return manager ? manager->WorldWidgetsContainer.Get() : nullptr;
}

void WorldFeedback::SetFill(engine::Component* bar, float amount) {
    if (auto* image = dynamic_cast<SlicedFilledImage*>(bar)) {
        image->setFillAmount(amount);
    }
}

float WorldFeedback::Fill(const engine::Component* bar) {
    const auto* image = dynamic_cast<const SlicedFilledImage*>(bar);
    return image ? image->fillAmount() : 0.0f;
}

bool WorldFeedback::DrawRing(engine::Component* donut, float radius, engine::Color color) {
    auto* ring = dynamic_cast<Donut2D*>(donut);
    if (!ring) {
        return false;
    }
    ring->MakeRing(radius);
    // A ring without a line renderer keeps its colour, and the call still returns true.
    if (auto* line = ring->LineRenderer.Get()) {
        line->StartColor = color;
        line->EndColor = color;
    }
    return true;
}

}  // namespace game
