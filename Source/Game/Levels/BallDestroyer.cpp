/*
 * Ends the enemy or hero whose view object touches this one. Trigger contacts are passed on to the
 * collision handler, so both kinds of hit share one lookup in the lists of LevelViewVars.
 */
#include "Source/Game/Levels/BallDestroyer.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Game/Battle/CharacterLookup.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"

namespace game {

ZK_REGISTER_COMPONENT(BallDestroyer);

void BallDestroyer::OnCollisionEnter2D(const engine::SceneObject& other) {
    LevelViewVars& level = Get::LevelViewVars();
    // Found before it ends: ending takes a character out of its list.
    if (EnemyCharacter* enemy = FindCharacterByViewObject(level.EnemiesOnLevel, other)) {
        enemy->ForceDestroy();
    }
    // Looked up independently of the enemy search, so a hit on an enemy does not skip the heroes.
    if (HeroCharacter* hero = FindCharacterByViewObject(level.HeroesOnLevel, other)) {
        hero->ForceDestroy();
    }
}

void BallDestroyer::OnTriggerContactEnter(const engine::TriggerContact& contact) {
    // A contact may come without another collider; it is then ignored.
    if (contact.Other) {
        OnCollisionEnter2D(contact.Other->GetSceneObject());
    }
}

}  // namespace game
