/*
 * Turns each parameter name into its id during static initialisation, so setting a parameter later
 * needs no lookup by name. The strings must match the animator's parameter names exactly. Another
 * file's static initialiser may still read 0 here.
 */
#include "Source/Game/Battle/AnimatorUtils.h"

#include "Engine/Animation/Animator.h"

namespace game {

const int32_t AnimatorUtils::IsMoving = engine::Animator::IdOf("IsMoving");
const int32_t AnimatorUtils::Hit = engine::Animator::IdOf("Hit");
const int32_t AnimatorUtils::Attack = engine::Animator::IdOf("Attack");
const int32_t AnimatorUtils::Death = engine::Animator::IdOf("Death");
const int32_t AnimatorUtils::IsWorking = engine::Animator::IdOf("IsWorking");
const int32_t AnimatorUtils::IsDragging = engine::Animator::IdOf("IsDragging");
const int32_t AnimatorUtils::PointerDown = engine::Animator::IdOf("PointerDown");
const int32_t AnimatorUtils::PointerUp = engine::Animator::IdOf("PointerUp");

}  // namespace game
