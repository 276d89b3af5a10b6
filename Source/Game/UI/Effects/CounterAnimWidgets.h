#pragma once

#include <functional>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Game/Logic/CurrencyType.h"

namespace engine {
class FieldVisitor;
}

namespace game {

// A counter that shows a granted amount for a while.
struct BaseCounterAnimWidget {
    engine::Ref<engine::TextLabel> Amount;
    // Shown while the counter plays.
    engine::Ref<engine::SceneObject> Root;
    // Seconds of game time.
    float Duration = 3;
    // Called with true when shown and false when hidden; nothing in the game sets it.
    std::function<void(bool)> Action;

    void Fields(engine::FieldVisitor& visitor);
};

// The counter of one currency.
struct CurrencyAnimWidget : BaseCounterAnimWidget {
    game::CurrencyType CurrencyType = game::CurrencyType::Soft;

    void Fields(engine::FieldVisitor& visitor);
};

}  // namespace game
