/*
 * Collects hint registrations from the view bus into lists by id and, on request, passes the
 * latest one of an id to the marker window. Registration and display meet only in the lookup
 * table: an element that registers or leaves does not touch a marker already shown. ShowClickHint
 * goes through the tutorial check, Find and HintPopup in turn, and gives up quietly or with a
 * warning at the first that fails.
 */
#include "Source/Game/Hints/HintClickService.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Game/Get.h"
#include "Source/Game/Hints/EventRegisterHintClickElement.h"
#include "Source/Game/Hints/HintClickElement.h"
#include "Source/Game/Hints/IHintClickWindow.h"

namespace game {

void HintClickService::Init() {
    Service::Init();
    SubscribeOnView(
        [this](const EventRegisterHintClickElement& event) { OnRegisterHintClickElement(event); });
}

void HintClickService::OnRegisterHintClickElement(const EventRegisterHintClickElement& event) {
    if (event.IsRegistering) {
        if (!event.HintClickData) {
            engine::Log::Warning(fmt::format(
                "A hint element registered under '{}' without its data; it is not kept", event.HintClickId));
            return;
        }
        std::vector<HintClickData>& entries = _hintElementsLookup[event.HintClickId];
        // Removing the element's older entry first keeps it in the list once and moves it to the
        // end. If 3 and 5 are listed and 3 registers again, the list becomes 5, 3 and element 3 is
        // in force.
        std::erase_if(entries, [&](const HintClickData& d) { return d.Index == event.HintClickData->Index; });
        entries.push_back(*event.HintClickData);
        return;
    }
    auto it = _hintElementsLookup.find(event.HintClickId);
    if (it == _hintElementsLookup.end()) {
        return;
    }
    if (!event.HintClickData) {
        _hintElementsLookup.erase(it);
        return;
    }
    // Matches by index, so the others stay: with 3 and 5 listed, 5 leaving puts 3 back in force. A
    // list left empty is removed with its id.
    std::erase_if(it->second, [&](const HintClickData& d) { return d.Index == event.HintClickData->Index; });
    if (it->second.empty()) {
        _hintElementsLookup.erase(it);
    }
}

// The pointer leads into the id's vector, so it holds only until that id's registrations next
// change.
const HintClickData* HintClickService::Find(const std::string& hintId) const {
    auto it = _hintElementsLookup.find(hintId);
    return it == _hintElementsLookup.end() || it->second.empty() ? nullptr : &it->second.back();
}

IHintClickWindow* HintClickService::HintPopup() const {
    if (!_windowSource) {
        return nullptr;
    }
    // A source that throws is logged and counts as no window, which leaves callers a single case
    // to handle.
    try {
        return _windowSource();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("The hint window could not be found: {}", e.what()));
        return nullptr;
    }
}

void HintClickService::ShowClickHint(const std::string& hintId) {
    if (Get::IsAnyTutorialActive()) {
        return;
    }
    // Disarms the timed hide before the lookup, so a countdown left from an earlier hint cannot
    // close this one.
    _isHintOnMagic = false;
    const HintClickData* data = Find(hintId);
    if (!data) {
        return;
    }
    if (!data->Element) {
        // Its element went without leaving (an element leaves when destroyed): nothing to point at.
        engine::Log::Warning(
            fmt::format("The hint '{}' points at an element that is gone; it is not shown", hintId));
        return;
    }
    IHintClickWindow* window = HintPopup();
    if (!window) {
        engine::Log::Warning(fmt::format("There is no hint window to show the hint '{}' in", hintId));
        return;
    }
    window->ShowHint(*data);
}

void HintClickService::HideClickHint() {
    if (IHintClickWindow* window = HintPopup(); window && window->IsHintShown()) {
        window->HideHint();
    }
}

void HintClickService::Update(float deltaTime, float totalTime) {
    Service::Update(deltaTime, totalTime);
    // Armed first: the window is not looked up, nor loaded, while nothing waits for it.
    if (!_isHintOnMagic) {
        return;
    }
    IHintClickWindow* window = HintPopup();
    if (!window || !window->IsHintShown()) {
        return;
    }
    // The time runs down only while the marker is shown. With 0.05 seconds left, a frame of 0.1
    // gives -0.05 and hides it.
    _hintTimer -= deltaTime;
    if (_hintTimer <= 0) {
        window->HideHint();
    }
}

}  // namespace game
