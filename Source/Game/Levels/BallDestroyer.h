#pragma once

#include "Engine/Physics/ITriggerContactListener.h"
#include "Engine/Scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

// Removes the character whose view a ball hits: the first enemy, then the first hero, whose current view's
// object is the object hit. Its object carries a trigger 2D collider; a character is hit when the 2D
// collider on its view's object touches it.
class BallDestroyer : public engine::Component, public engine::ITriggerContactListener {
public:
    // A 2D collision of this object with another.
    void OnCollisionEnter2D(const engine::SceneObject& other);
    void OnTriggerContactEnter(const engine::TriggerContact& contact) override;
};

}  // namespace game
