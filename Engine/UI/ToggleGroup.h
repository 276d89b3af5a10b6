#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; with AllowSwitchOff false, also at least one once one was on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off (their listeners run when notify).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    bool AnyOtherToggleOn(const Toggle& toggle) const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns all off, whatever AllowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);

    void Fields(FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
