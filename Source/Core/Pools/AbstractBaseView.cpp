/*
 * Gives pooled views their index, their transform setters and their subscription bookkeeping.
 * Tokens gathered while a view is in use are dropped in bulk, some when it is switched off and the
 * rest when it is destroyed, at which point the view also leaves the generator's pool.
 */
#include "Source/Core/Pools/AbstractBaseView.h"

#include <utility>

#include "Engine/Core/StaticReset.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

namespace {

int32_t g_nextIndex = 0;

// The constant exists for its initializer, which registers the reset during static initialization.
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("AbstractBaseView", [] { AbstractBaseView::ResetIndex(); });

}  // namespace

// Post-increment: with the counter at 4, this view gets 4 and NextIndex() then returns 5.
AbstractBaseView::AbstractBaseView() : _index(g_nextIndex++) {}

int32_t AbstractBaseView::NextIndex() {
    return g_nextIndex;
}

void AbstractBaseView::ResetIndex() {
    // Views that outlive the reset keep their index, so later ones can repeat it.
    g_nextIndex = 0;
}

void AbstractBaseView::SetViewActive(bool active) {
    GetSceneObject().SetActive(active);
    if (active) {
        SwitchOn();
    } else {
        SwitchOff();
    }
}

engine::Vector3 AbstractBaseView::WorldPosition() const {
    return GetTransform().Position();
}

void AbstractBaseView::SetPrefabName(std::string name) {
    // Must precede the move, which leaves name unspecified.
    GetSceneObject().SetName(name);
    _prefabName = std::move(name);
}

void AbstractBaseView::SetPosition(engine::Vector3 target) {
    GetTransform().SetPosition(target);
}

void AbstractBaseView::SetLocalPosition(engine::Vector3 target) {
    GetTransform().SetLocalPosition(target);
}

void AbstractBaseView::SetEulerAngles(engine::Vector3 direction) {
    GetTransform().SetLocalEulerAngles(direction);
}

void AbstractBaseView::SetRotation(engine::Quaternion rotation) {
    GetTransform().SetRotation(rotation);
}

void AbstractBaseView::SetPosition(engine::Vector2 target) {
    // The 2D y becomes world z: (3, 5) lands at (3, 0.1, 5).
    GetTransform().SetPosition({target.x, 0.1f, target.y});
}

void AbstractBaseView::SetParent(engine::Transform* parent) {
    GetTransform().SetParent(parent, true);
}

void AbstractBaseView::SwitchOff() {
    UnsubscribeAll(_unsubsOnDisable);
}

void AbstractBaseView::OnDestroy() {
    UnsubscribeAll(_unsubsOnDestroy);
    ViewGenerator::DestroyAndRemoveFromPool(this);
}

SubscriptionToken AbstractBaseView::Remember(SubscriptionToken token, bool unsubOnDisable) {
    if (token) {
        if (unsubOnDisable) {
            _unsubsOnDisable.push_back(token);
        }
        // Switching off does not empty this list, so such a token is unsubscribed again on
        // destroy.
        _unsubsOnDestroy.push_back(token);
    }
    return token;
}

void AbstractBaseView::UnsubscribeAll(std::vector<SubscriptionToken>& tokens) {
    // Tokens remembered during the loop go into the emptied member, leaving this iteration
    // undisturbed.
    std::vector<SubscriptionToken> taken = std::move(tokens);
    tokens.clear();
    for (const SubscriptionToken& token : taken) {
        ServiceEventBus::Bus().Unsubscribe(token);
        ViewEventBus::Unsubscribe(token);
    }
}

}  // namespace game
