#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

// Removes the character whose view a ball hits: the first enemy, then the first hero, whose current view's
// object is the object hit.
class BallDestroyer : public engine::Component {
public:
    // A 2D collision of this object with another.
    void OnCollisionEnter2D(const engine::SceneObject& other);
};

}  // namespace game
