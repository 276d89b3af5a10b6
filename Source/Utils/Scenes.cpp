/*
 * Maps each scene value to a fixed name; the switch has no default, so an unlisted value reaches
 * the numeric fallback.
 */
#include "Source/Utils/Scenes.h"

namespace game {

std::string SceneName(Scenes scene) {
    switch (scene) {
        case Scenes::Loading:
            return "Loading";
        case Scenes::Core:
            return "Core";
        case Scenes::Gameplay:
            return "Gameplay";
        case Scenes::Meta:
            return "Meta";
    }
    return std::to_string(static_cast<int32_t>(scene));
}

}  // namespace game
