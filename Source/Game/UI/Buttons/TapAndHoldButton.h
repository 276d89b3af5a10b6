#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/UI/PointerEventData.h"
#include "Source/Game/UI/Buttons/BaseButton.h"

namespace game {

// A button that, with _hasTapHold ("Invoke 'OnClick' event by holding button pressed"), repeats its click
// while held: after the first delay of _holdTimeDelays, then faster and faster, on game time. The click that
// ends a hold with repeats is dropped: the toolkit reports a release's click before its pointer up, so a
// hold never buys one more on release.
template <class TState>
class TapAndHoldButton : public BaseButton<TState> {
public:
    bool HasTapHold() const { return _hasTapHold; }
    void SetHasTapHold(bool hold) { _hasTapHold = hold; }
    bool IsHoldEventInvoked() const { return _isHoldEventInvoked; }

    void OnPointerDown(engine::PointerEventData& data) override {
        BaseButton<TState>::OnPointerDown(data);
        if (!_hasTapHold) {
            return;
        }
        _isHoldEventInvoked = false;
        _holdDelayIndex = 0;
        if (!_holdTimeDelays.empty()) {
            this->StopRoutine(_coroutine);
            _coroutine = this->StartRoutine(HoldDownCoroutine());
        }
    }

    void OnPointerUp(engine::PointerEventData& data) override {
        BaseButton<TState>::OnPointerUp(data);
        StopButtonHold();
    }

    void StopButtonHold() {
        if (_coroutine) {
            this->StopRoutine(_coroutine);
            _isHoldEventInvoked = false;
        }
    }

    void OnPointerClick(engine::PointerEventData& data) override {
        if (!_isHoldEventInvoked) {
            BaseButton<TState>::OnPointerClick(data);
        }
    }

    void Fields(engine::FieldVisitor& visitor) override {
        BaseButton<TState>::Fields(visitor);
        visitor.Field("_hasTapHold", _hasTapHold);
        visitor.Field("_holdTimeDelays", _holdTimeDelays);
    }

private:
    engine::Routine HoldDownCoroutine() {
        float currentDelay = _holdTimeDelays[static_cast<size_t>(_holdDelayIndex)];
        while (true) {
            co_await engine::WaitForSeconds{currentDelay};
            if (this->IsActiveAndEnabled() && this->IsInteractable()) {
                this->OnClick.Invoke();
                _isHoldEventInvoked = true;
                int last = static_cast<int>(_holdTimeDelays.size()) - 1;
                _holdDelayIndex = std::clamp(_holdDelayIndex + 1, 0, std::max(last, 0));
                currentDelay = _holdTimeDelays[static_cast<size_t>(_holdDelayIndex)];
            }
        }
    }

    bool _hasTapHold = false;
    std::vector<float> _holdTimeDelays{0.25f, 0.2f, 0.15f, 0.1f, 0.05f, 0.025f};
    engine::RoutineHandle _coroutine;
    bool _isHoldEventInvoked = false;
    int _holdDelayIndex = 0;
};

}  // namespace game
