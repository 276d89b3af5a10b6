/*
 * Changes scene objects, components, emitters, animators and rectangles without keeping any state
 * of its own. Helpers that take their target by pointer do nothing when it is null, and those for
 * scene objects and routine hosts also when it is no longer alive. The animator setters share one
 * lookup of name and type. Copying a component writes the source to JSON, collects the objects its
 * references can name, then fills a new component and reconnects them.
 */
#include "Source/Core/Extensions/VexelExtensions.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/JsonFieldReader.h"
#include "Engine/Scene/JsonFieldWriter.h"

namespace game {

void VexelExtensions::SetActiveSafe(engine::SceneObject* object, bool active) {
    // A pointer that is not null can still name a destroyed object, so both are tested. Only the
    // object's own flag is compared, whatever its parents' state.
    if (!object || !object->IsAlive() || object->ActiveSelf() == active) {
        return;
    }
    object->SetActive(active);
}

void VexelExtensions::SetActiveSafe(engine::Component* component, bool active) {
    if (!component || !component->IsAlive()) {
        return;
    }
    SetActiveSafe(&component->GetSceneObject(), active);
}

void VexelExtensions::ReactivateSafe(engine::SceneObject* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (object->ActiveInHierarchy()) {
        object->SetActive(false);
    }
    object->SetActive(true);
}

void VexelExtensions::ToggleActiveSafe(engine::SceneObject* object, bool isActive) {
    // The state in the hierarchy is compared here, not the own flag as in SetActiveSafe, so under
    // an inactive parent a call with false returns early and leaves the own flag as it is.
    if (!object || !object->IsAlive() || object->ActiveInHierarchy() == isActive) {
        return;
    }
    object->SetActive(isActive);
}

void VexelExtensions::SetEmissionRateOverTime(engine::ParticleSystem* emitter, float rate) {
    if (emitter) {
        emitter->RateOverTime = rate;
    }
}

void VexelExtensions::SetEmissionRateOverDist(engine::ParticleSystem* emitter, float rate) {
    if (emitter) {
        emitter->RateOverDistance = rate;
    }
}

void VexelExtensions::SetCurrentParticlesVelocity(engine::ParticleSystem* emitter, engine::Vector3 velocity) {
    if (emitter) {
        emitter->SetLiveParticlesVelocity(velocity);
    }
}

void VexelExtensions::DestroyAllParticles(engine::ParticleSystem* emitter) {
    if (emitter) {
        emitter->Clear(false);
    }
}

void VexelExtensions::SetColor(engine::ParticleSystem* emitter, engine::Color color) {
    if (emitter) {
        emitter->StartColor = color;
    }
}

void VexelExtensions::SetPlaying(engine::ParticleSystem* emitter, bool playing, bool withChildren) {
    if (!emitter) {
        return;
    }
    if (playing) {
        emitter->Play(withChildren);
    } else {
        emitter->Stop(withChildren);
    }
}

void VexelExtensions::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) {
        renderer->Color = renderer->Color.WithAlpha(alpha);
    }
}

bool VexelExtensions::HasParameterOfType(engine::Animator* animator, std::string_view name,
                                         engine::AnimatorParameterType type) {
    // The null test comes first, so a true result also tells the setters below that the animator
    // can be dereferenced.
    return animator && animator->HasParameter(name, type);
}

void VexelExtensions::SetTriggerIfAvailable(engine::Animator* animator, std::string_view name) {
    if (HasParameterOfType(animator, name, engine::AnimatorParameterType::Trigger)) {
        animator->SetTrigger(name);
    }
}

void VexelExtensions::SetFloatIfAvailable(engine::Animator* animator, std::string_view name, float value) {
    if (HasParameterOfType(animator, name, engine::AnimatorParameterType::Float)) {
        animator->SetFloat(name, value);
    }
}

void VexelExtensions::SetBoolIfAvailable(engine::Animator* animator, std::string_view name, bool b) {
    if (HasParameterOfType(animator, name, engine::AnimatorParameterType::Bool)) {
        animator->SetBool(name, b);
    }
}

void VexelExtensions::ResetTriggerIfAvailable(engine::Animator* animator, std::string_view name) {
    if (HasParameterOfType(animator, name, engine::AnimatorParameterType::Trigger)) {
        animator->ResetTrigger(name);
        // The trigger is set after the reset; the other order would leave it cleared.
        animator->SetTrigger(name);
    }
}

engine::AnimationCurve VexelExtensions::OffsetInnerKeys(const engine::AnimationCurve& curve, float offset) {
    engine::AnimationCurve result = curve;
    // Written as i + 1 because size() - 1 would wrap to a huge value for an empty curve. Values 0,
    // 5, 1 with offset 2 become 0, 7, 1; a curve of up to two keys stays unchanged.
    for (size_t i = 1; i + 1 < result.Keys.size(); ++i) {
        result.Keys[i].Value += offset;
    }
    return result;
}

void VexelExtensions::StopCoroutines(engine::Component* host,
                                     const std::vector<engine::RoutineHandle>& routines) {
    if (!host || !host->IsAlive()) {
        return;
    }
    for (const engine::RoutineHandle& routine : routines) {
        // CoroutineExtensions gives an empty handle when the host could not start a routine, so
        // the list may hold some.
        if (!routine.IsEmpty()) {
            host->StopRoutine(routine);
        }
    }
}

engine::Component* VexelExtensions::CopyComponent(engine::SceneObject& destination,
                                                  const engine::Component& source) {
    const std::string type = source.GetTypeName();
    // Created before the destination is touched, so an unregistered class leaves it unchanged.
    std::unique_ptr<engine::Component> created = engine::ComponentRegistry::Create(type);
    if (!created) {
        engine::Log::Error(fmt::format("CopyComponent: the class {} is not registered", type), &source);
        return nullptr;
    }
    // References travel by instance id, so the copy points at the very objects the source points at.
    engine::JsonFieldWriter writer(source.GetSceneObject(), engine::ReferenceMode::Instance);
    nlohmann::ordered_json fields = writer.Write(source);
    std::unordered_map<uint64_t, engine::Object*> targets;
    for (const auto& [id, target] : writer.OutsideTargets()) {
        targets.emplace(id, target.Get());
    }
    // The source's own tree joins the outside targets, objects and components alike, so that
    // references within it resolve too. emplace keeps the first entry when an id is already there.
    source.GetSceneObject().VisitTree(true, [&targets](const engine::SceneObject& o) {
        targets.emplace(o.GetInstanceId(), const_cast<engine::SceneObject*>(&o));
        for (const auto& c : o.Components()) {
            targets.emplace(c->GetInstanceId(), c.get());
        }
        return true;
    });

    engine::Component& copy = destination.AddComponent(std::move(created));
    engine::JsonFieldReader reader("CopyComponent of " + type);
    reader.Read(copy, fields, type);
    reader.ResolveReferences([&targets](const nlohmann::ordered_json& stored) -> engine::Object* {
        // A stored value without an instance id resolves to no object, and so does an id that was
        // not collected above.
        if (!stored.is_object() || !stored.contains("instance")) {
            return nullptr;
        }
        auto it = targets.find(stored["instance"].get<uint64_t>());
        return it == targets.end() ? nullptr : it->second;
    });
    return &copy;
}

void VexelExtensions::DestroyChildren(engine::Transform& transform,
                                      const std::vector<const engine::Transform*>& exceptions) {
    // Destruction waits for the end of the frame, so the children keep their indexes while the
    // loop runs. If they left at once, the next child would move into index i and be skipped.
    for (size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform& child = transform.GetChild(i);
        if (std::find(exceptions.begin(), exceptions.end(), &child) == exceptions.end()) {
            engine::Destroy(&child.GetSceneObject());
        }
    }
}

void VexelExtensions::StretchToFitParent(engine::RectTransform& rect) {
    rect.SetAnchoredPosition({0, 0});
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // The offsets are measured from the anchors, so they are cleared once the anchors sit on the
    // parent's corners.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void VexelExtensions::SetParentAndReset(engine::RectTransform& rect, engine::Transform* parent) {
    rect.SetParent(parent);
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalRotation(engine::Quaternion::Identity());
    rect.SetLocalScale({1, 1, 1});
}

void VexelExtensions::SetLeft(engine::RectTransform& rect, float left) {
    engine::Vector2 offset = rect.OffsetMin();
    // OffsetMin holds left and bottom together, so the bottom is read first and written back.
    rect.SetOffsetMin({left, offset.y});
}

void VexelExtensions::SetRight(engine::RectTransform& rect, float right) {
    engine::Vector2 offset = rect.OffsetMax();
    // Offsets grow to the right and upwards, so an inset of 10 from the right is stored as -10;
    // SetTop negates for the same reason.
    rect.SetOffsetMax({-right, offset.y});
}

void VexelExtensions::SetTop(engine::RectTransform& rect, float top) {
    engine::Vector2 offset = rect.OffsetMax();
    rect.SetOffsetMax({offset.x, -top});
}

void VexelExtensions::SetBottom(engine::RectTransform& rect, float bottom) {
    engine::Vector2 offset = rect.OffsetMin();
    rect.SetOffsetMin({offset.x, bottom});
}

}  // namespace game
