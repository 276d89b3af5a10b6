#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// A view that the view generator hands out and takes back: a component on a scene object copied from a
// template loaded by path. AbstractBaseView is the one implementation.
class IView {
public:
    virtual ~IView() = default;

    // True while the view is handed out.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    // Distinct for every view object made in the process.
    virtual int32_t Index() const = 0;
    virtual engine::Transform& GetTransform() const = 0;
    virtual engine::SceneObject& GetSceneObject() const = 0;
    virtual std::string PrefabName() const = 0;
    virtual void SetPrefabName(std::string name) = 0;
    virtual engine::Vector3 WorldPosition() const = 0;
    virtual void SetPosition(engine::Vector2 target) = 0;
    virtual void SetPosition(engine::Vector3 target) = 0;
    virtual void SetLocalPosition(engine::Vector3 target) = 0;
    virtual void SetViewActive(bool active) = 0;
    // nullptr: the scene root.
    virtual void SetParent(engine::Transform* parent) = 0;
    // Views that show data take it here.
    virtual void Initialize(const std::any& data) = 0;
    virtual void SetEulerAngles(engine::Vector3 direction) = 0;
    virtual void SetRotation(engine::Quaternion rotation) = 0;
    // Called when the view goes back to its pool.
    virtual void OnReleased() = 0;
};

}  // namespace game
