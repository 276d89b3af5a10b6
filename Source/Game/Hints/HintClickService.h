#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Source/Core/Services/Service.h"
#include "Source/Core/Services/ServiceInfoAttribute.h"
#include "Source/Game/Hints/HintClickData.h"

namespace game {

class EventRegisterHintClickElement;
class IHintClickWindow;

// Keeps the interface elements registered as hint targets by id and shows the marker window over one of
// them. An id holds the registrations of every element that registered under it and has not left, the latest
// in force: a later registration wins, and when it leaves the one before it is in force again.
//
// The marker window is the interface's popup; the interface gives the service a way to find it
// (SetWindowSource), which is asked only when a hint is shown or hidden.
class HintClickService : public Service {
public:
    static constexpr ServiceInfoAttribute ServiceInfo{};

    using WindowSource = std::function<IHintClickWindow*()>;

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    // Shows the marker over the element registered under the id; nothing while a tutorial runs, or when no
    // element of the id is there.
    void ShowClickHint(const std::string& hintId);
    // Hides the marker when it is shown.
    void HideClickHint();

    void SetWindowSource(WindowSource source) { _windowSource = std::move(source); }
    // The marker window, or nullptr (no interface, or no window template).
    IHintClickWindow* HintPopup() const;

    // The registration in force for the id, or nullptr.
    const HintClickData* Find(const std::string& hintId) const;

private:
    void OnRegisterHintClickElement(const EventRegisterHintClickElement& event);

    // Registrations by id, oldest first; the last is in force. An element is in an id's list once.
    std::unordered_map<std::string, std::vector<HintClickData>> _hintElementsLookup;
    WindowSource _windowSource;
    // The automatic hide: seconds left, and whether it is armed (nothing arms it yet).
    float _hintTimer = 0;
    bool _isHintOnMagic = false;
};

}  // namespace game
