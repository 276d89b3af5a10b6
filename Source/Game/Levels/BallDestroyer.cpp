#include "Source/Game/Levels/BallDestroyer.h"

#include <vector>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Pools/AbstractBaseView.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

ZK_REGISTER_COMPONENT(BallDestroyer);

namespace {

// The first character of the list whose view stands on the object; a character without a view never does.
template <class T>
T* FindByView(const std::vector<LogicRef<T>>& characters, const engine::SceneObject& object) {
    for (const auto& ref : characters) {
        T* character = ref.Get();
        const AbstractBaseView* view = character ? character->CurrentView() : nullptr;
        if (view && &view->GetSceneObject() == &object) {
            return character;
        }
    }
    return nullptr;
}

}  // namespace

void BallDestroyer::OnCollisionEnter2D(const engine::SceneObject& other) {
    LevelViewVars& level = Get::LevelViewVars();
    // Found before it ends: ending takes a character out of its list.
    if (EnemyCharacter* enemy = FindByView(level.EnemiesOnLevel, other)) {
        enemy->ForceDestroy();
    }
    if (HeroCharacter* hero = FindByView(level.HeroesOnLevel, other)) {
        hero->ForceDestroy();
    }
}

}  // namespace game
