#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Source/Game/Battle/EnemyCharacter.h"
#include "Source/Game/Battle/EnemyCharacterView.h"
#include "Source/Game/Battle/HeroCharacter.h"
#include "Source/Game/Battle/HeroCharacterView.h"

namespace game {

class IView;

// Makes characters. CharacterService owns what it makes.
class CharacterFactory {
public:
    CharacterFactory() = delete;

    // A hero or an enemy of the record, bound to the view when the view is of its kind: the view takes the
    // character's origin and record, and the character takes the view. Any other class is refused with
    // "Unknown character type: {0}". The arguments are not used.
    template <class T>
    static std::unique_ptr<T> CreateCharacter(const UnitEconomy& economy, IView* view,
                                              const std::vector<std::any>& /*args*/ = {}) {
        if constexpr (std::is_same_v<T, HeroCharacter>) {
            return Bind<HeroCharacter, HeroCharacterView>(economy, view);
        } else if constexpr (std::is_same_v<T, EnemyCharacter>) {
            return Bind<EnemyCharacter, EnemyCharacterView>(economy, view);
        } else {
            throw std::invalid_argument("Unknown character type: " + engine::ShortTypeName<T>());
        }
    }

private:
    template <class T, class TView>
    static std::unique_ptr<T> Bind(const UnitEconomy& economy, IView* view) {
        auto character = std::make_unique<T>(economy);
        if (auto* typed = dynamic_cast<TView*>(view)) {
            typed->SetOrigin(&character->ViewOrigin);
            typed->SetEconomy(economy);
            character->SetCurrentView(typed);
        }
        return character;
    }
};

}  // namespace game
