#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

// The interface's widgets that the battlefield shows its feedback with (damage numbers, fill bars, rings).
// They stand above the battlefield in the layer order, so the battlefield reaches them only through here.
class WorldFeedback {
public:
    WorldFeedback() = delete;

    // A damage number from its pool (PrefabPath::DamageTextAnimation) at the point, showing the damage.
    static void ShowDamageNumber(engine::Vector3 position, float damage);
    // The popup manager's container of the widgets that follow world objects; nullptr without one.
    static engine::Transform* WorldWidgetsContainer();
    // The fill amount of a fill bar (a SlicedFilledImage), clamped to [0, 1]; nothing for another component.
    static void SetFill(engine::Component* bar, float amount);
    // 0 for a component that is not a fill bar.
    static float Fill(const engine::Component* bar);
    // Redraws a ring drawer (a Donut2D) at the radius with its own segment count, both ends of its line in
    // the colour; false for a component that is not a ring drawer.
    static bool DrawRing(engine::Component* donut, float radius, engine::Color color);
};

}  // namespace game
