#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Liveness/LogicObject.h"
#include "Source/Core/Pools/AbstractBaseView.h"

namespace game {

// The first character of the list whose current view stands on the object; a character without a view
// never matches. T is HeroCharacter or EnemyCharacter.
template <class T>
T* FindCharacterByViewObject(const std::vector<LogicRef<T>>& characters, const engine::SceneObject& object) {
    for (const auto& ref : characters) {
        T* character = ref.Get();
        const AbstractBaseView* view = character ? character->CurrentView() : nullptr;
        if (view && &view->GetSceneObject() == &object) {
            return character;
        }
    }
    return nullptr;
}

}  // namespace game
