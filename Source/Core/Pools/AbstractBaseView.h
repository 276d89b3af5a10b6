#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Source/Core/Events/ServiceEventBus.h"
#include "Source/Core/Events/SubscriptionToken.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Core/Pools/IView.h"

namespace game {

// Base of every pooled view. Each view object takes the next process-wide Index when it is made (the
// first is 0). Subscriptions made through Subscribe / SubscribeOnView end when the view is switched off
// (when asked) and always when it is destroyed.
//
// A subclass that overrides OnDestroy calls the base: it drops the subscriptions and takes the view out of
// the generator's tables.
class AbstractBaseView : public engine::Component, public IView {
public:
    AbstractBaseView();

    bool IsActive() const final { return _isActive; }
    void SetIsActive(bool active) final { _isActive = active; }
    int32_t Index() const final { return _index; }
    engine::Transform& GetTransform() const final { return Component::GetTransform(); }
    engine::SceneObject& GetSceneObject() const final { return Component::GetSceneObject(); }
    // Sets the object's own active flag, then switches the view on or off.
    void SetViewActive(bool active) final;

    engine::Vector3 WorldPosition() const override;
    std::string PrefabName() const override { return _prefabName; }
    // Names the scene object too.
    void SetPrefabName(std::string name) override;
    void Initialize(const std::any& /*data*/) override {}
    void SetPosition(engine::Vector3 target) override;
    void SetLocalPosition(engine::Vector3 target) override;
    // Local Euler angles, degrees.
    void SetEulerAngles(engine::Vector3 direction) override;
    void SetRotation(engine::Quaternion rotation) override;
    // On the ground plane: (x, 0.1, y).
    void SetPosition(engine::Vector2 target) override;
    // Keeps the world position; nullptr moves the view to the scene root.
    void SetParent(engine::Transform* parent) override;
    void OnReleased() override {}

    // The number of view objects made so far; the next one takes it as its Index.
    static int32_t NextIndex();
    static void ResetIndex();

protected:
    virtual void SwitchOn() {}
    // Drops the subscriptions made with unsubOnDisable.
    virtual void SwitchOff();

    void OnDestroy() override;

    // Subscribes on the service bus. No handler subscribes nothing and gives an empty token.
    template <class T>
    SubscriptionToken Subscribe(std::function<void(const T&)> handler, bool unsubOnDisable) {
        if (!handler) {
            return {};
        }
        return Remember(ServiceEventBus::Bus().Subscribe<T>(std::move(handler)), unsubOnDisable);
    }

    // The same on the view bus.
    template <class T>
    SubscriptionToken SubscribeOnView(std::function<void(const T&)> handler, bool unsubOnDisable) {
        if (!handler) {
            return {};
        }
        return Remember(ViewEventBus::Subscribe<T>(std::move(handler)), unsubOnDisable);
    }

private:
    SubscriptionToken Remember(SubscriptionToken token, bool unsubOnDisable);
    // Unsubscribes each token from the service bus, then from the view bus, and empties the list.
    static void UnsubscribeAll(std::vector<SubscriptionToken>& tokens);

    bool _isActive = false;
    int32_t _index;
    std::vector<SubscriptionToken> _unsubsOnDisable;
    std::vector<SubscriptionToken> _unsubsOnDestroy;
    std::string _prefabName;
};

}  // namespace game
