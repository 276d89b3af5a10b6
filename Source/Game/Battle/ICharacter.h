#pragma once

#include "Source/Core/Event.h"
#include "Source/Game/Battle/CharacterType.h"
#include "Source/Game/Battle/StatType.h"

namespace game {

class ISortingGroupOrderView;

// A battle character, hero or enemy.
class ICharacter {
public:
    virtual ~ICharacter() = default;

    // Callbacks run once by the next Destroy, then dropped.
    Event<> OnNextDestroy;

    virtual CharacterType Type() const = 0;
    // Ends the character; a second call does nothing.
    virtual void Destroy() = 0;
    // Whether Destroy has run.
    virtual bool IsDestroyed() const = 0;
    // The view that dynamic sorting drives; nullptr without a view.
    virtual ISortingGroupOrderView* GetSortingGroupOrderView() const = 0;
    // The first entry of the economy record's stats; 0 when there is none. Bonuses are not included.
    virtual float GetStat(StatType type) const = 0;
    virtual void Update(float deltaTime) = 0;
};

}  // namespace game
