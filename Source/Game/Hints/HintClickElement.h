#pragma once

#include <cstdint>
#include <string>

#include "Engine/Scene/Component.h"
#include "Source/Game/Hints/HintClickElementType.h"

namespace engine {
class Transform;
}

namespace game {

// An interface element that a click hint can point at. It registers itself with HintClickService through
// EventRegisterHintClickElement on the view bus: while enabled under its type's name (when
// _registerSelfOnEnable), or under an id given by SetAndRegisterId (the type's name, "_" and the id). Every
// element has its own index, so an unregistration never takes away another element's registration.
class HintClickElement : public engine::Component {
public:
    HintClickElement();

    // This element's index: the count of elements made before it in the run.
    int32_t Index() const { return _myIndex; }
    HintClickElementType Type() const { return _type; }
    bool FlipVertically() const { return _flipVertically; }
    bool RegisterSelfOnEnable() const { return _registerSelfOnEnable; }
    // The id of the last SetAndRegisterId; empty before the first.
    const std::string& LastRegisteredId() const { return _lastRegisteredId; }
    // The element's own placement, where the marker points.
    engine::Transform& Placement();

    // Registers under the type's name.
    void Register();
    // Unregisters the last id, then registers under the type's name, "_" and the id (the id alone for an
    // element of type None).
    void SetAndRegisterId(const std::string& id);
    // Unregisters the last id given to SetAndRegisterId, if any (the id is kept).
    void SetUnregister();

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SendDefaultRegistrationEvent();
    void SendRegistration(const std::string& id);
    void SendUnregistration(const std::string& id) const;

    HintClickElementType _type = HintClickElementType::None;
    bool _flipVertically = false;
    bool _registerSelfOnEnable = false;
    int32_t _myIndex = 0;
    engine::Transform* _transform = nullptr;
    std::string _lastRegisteredId;
};

}  // namespace game
