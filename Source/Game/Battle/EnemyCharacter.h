#pragma once

#include "Source/Core/Liveness/LogicObject.h"

namespace game {

class AbstractBaseView;

// An enemy on the battlefield: a logic object, owned by CharacterService, with a pooled view. It holds no
// state; ending it does nothing.
class EnemyCharacter : public LogicObject {
public:
    // Ends the character. An override takes it out of every list and returns its view to its pool.
    virtual void Destroy() {}
    // Ends the character as if killed in battle (a ball that hits it).
    virtual void ForceDestroy() {}
    // Its view in the scene; nullptr when it has none.
    virtual AbstractBaseView* CurrentView() const { return nullptr; }
};

}  // namespace game
