#pragma once

#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace game {

// Guarded shortcuts over scene objects, components, routines and layout rectangles.
class VexelExtensions {
public:
    VexelExtensions() = delete;

    // Nothing when the object is missing or its own flag already has that value.
    static void SetActiveSafe(engine::SceneObject* object, bool active);
    // Nothing when the component is missing; else the same on its object.
    static void SetActiveSafe(engine::Component* component, bool active);
    template <class T>
    static void SetActiveSafe(const engine::Ref<T>& target, bool active) {
        SetActiveSafe(target.Get(), active);
    }
    // Switches the object off (when active in the hierarchy) and on again, so that its enable logic runs
    // again.
    static void ReactivateSafe(engine::SceneObject* object);
    // Sets the object's own flag when its active-in-hierarchy state differs from isActive.
    static void ToggleActiveSafe(engine::SceneObject* object, bool isActive);

    // Particle emitters; each does nothing for a missing emitter.
    static void SetEmissionRateOverTime(engine::ParticleSystem* emitter, float rate);
    static void SetEmissionRateOverDist(engine::ParticleSystem* emitter, float rate);
    // Every live particle gets the velocity.
    static void SetCurrentParticlesVelocity(engine::ParticleSystem* emitter, engine::Vector3 velocity);
    // Removes every live particle of this emitter.
    static void DestroyAllParticles(engine::ParticleSystem* emitter);
    // The start colour becomes that constant colour.
    static void SetColor(engine::ParticleSystem* emitter, engine::Color color);
    static void SetPlaying(engine::ParticleSystem* emitter, bool playing, bool withChildren = true);

    // The renderer's colour with its alpha replaced; nothing for a missing renderer.
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);

    // Animator parameters; a missing animator has none.
    static bool HasParameterOfType(engine::Animator* animator, std::string_view name,
                                   engine::AnimatorParameterType type);
    static void SetTriggerIfAvailable(engine::Animator* animator, std::string_view name);
    static void SetFloatIfAvailable(engine::Animator* animator, std::string_view name, float value);
    static void SetBoolIfAvailable(engine::Animator* animator, std::string_view name, bool b);
    // When the trigger exists: resets it, then fires it again.
    static void ResetTriggerIfAvailable(engine::Animator* animator, std::string_view name);

    // A new curve with the source's keys, offset added to the value of every key but the first and the last.
    static engine::AnimationCurve OffsetInnerKeys(const engine::AnimationCurve& curve, float offset);

    // Stops each routine that was started.
    static void StopCoroutines(engine::Component* host, const std::vector<engine::RoutineHandle>& routines);

    // A new component of the source's class on the destination, with the source's serialised fields
    // (references keep their targets); nullptr, logged, when the class is not registered.
    static engine::Component* CopyComponent(engine::SceneObject& destination,
                                            const engine::Component& source);

    // Destroys (at the end of the frame) the object of every child not listed.
    static void DestroyChildren(engine::Transform& transform,
                                const std::vector<const engine::Transform*>& exceptions = {});

    // Fills the parent: anchors (0, 0) to (1, 1), no offsets.
    static void StretchToFitParent(engine::RectTransform& rect);
    // Reparents, then local position 0, no local rotation, local scale 1.
    static void SetParentAndReset(engine::RectTransform& rect, engine::Transform* parent);
    static void SetLeft(engine::RectTransform& rect, float left);
    static void SetRight(engine::RectTransform& rect, float right);
    static void SetTop(engine::RectTransform& rect, float top);
    static void SetBottom(engine::RectTransform& rect, float bottom);
};

}  // namespace game
