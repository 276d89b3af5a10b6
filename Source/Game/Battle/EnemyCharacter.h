#pragma once

namespace game {

// An enemy on the battlefield. Its behaviour comes with the characters.
class EnemyCharacter {
public:
    virtual ~EnemyCharacter() = default;
    // Ends the character: out of every list, its view back in its pool.
    virtual void Destroy() {}
};

}  // namespace game
