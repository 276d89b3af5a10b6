/*
 * Names the sound keys in one place; AudioHandler compares them with AudioPair::Key as whole
 * strings, case included, so a key changed here has to change in the registered pairs too.
 */
#pragma once

namespace game {

// The keys of the keyed sounds (AudioHandler::Play).
struct AudioConstants {
    static constexpr const char* Button_tap = "button_tap";
    static constexpr const char* Defeat = "defeat";
    static constexpr const char* Victory = "victory";
    static constexpr const char* Ball_Dead = "ball_dead";
    static constexpr const char* Fireball_Explode = "fireball_explode";
    static constexpr const char* Powerup_Select = "powerup_select";
    static constexpr const char* Ranged_Shoot = "ranged_shoot";
    static constexpr const char* Weapon_Collide = "weapon_collide";
    static constexpr const char* Weapon_Hit = "weapon_hit";
};

}  // namespace game
