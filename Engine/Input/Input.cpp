/*
 * Turns input events fed at any moment into one steady snapshot per frame. The Feed methods queue
 * events, except wheel turns, which are summed; Sample clears the previous frame's short-lived
 * flags, applies the queue in order and keeps back what must wait for the next frame. The getters
 * read the snapshot, so a press or touch reads the same until the next Sample. The state is one
 * function-local object without a lock, so feeding, sampling and reading must not overlap across
 * threads.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

constexpr int KeyCount = static_cast<int>(KeyCode::Count);

// Held lasts from the applied press to the applied release; Down and Up hold just for the frame in
// which the change was applied.
struct ControlState {
    bool Held = false;
    bool Down = false;
    bool Up = false;
};

enum class FeedKind { MousePosition, MouseButton, Key, Touch };

// One queued event. Down matters for buttons and keys, Phase for touches, and Position for touches
// and mouse moves; the other fields keep filler values.
struct Feed {
    FeedKind Kind;
    int Index = 0;  // button, key or finger
    bool Down = false;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
};

struct InputState {
    bool TouchDevice = false;
    Vector2 MousePosition;
    Vector2 ScrollDelta;
    Vector2 PendingScroll;
    std::array<ControlState, Input::MouseButtonCount> Buttons{};
    std::array<ControlState, KeyCount> Keys{};
    std::vector<Touch> Touches;
    std::vector<Feed> Pending;
};

InputState& State() {
    static InputState state;
    return state;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("Input", [] { Input::Reset(); });

// None and Count are both refused, so a key that passes can index the Keys array.
bool ValidKey(KeyCode key) {
    int k = static_cast<int>(key);
    return k > static_cast<int>(KeyCode::None) && k < KeyCount;
}

// False when the control already changed this frame (the feed then waits).
bool ApplyControl(ControlState& control, bool down, bool& changedThisFrame) {
    // Tested before the repeat check below, so that a later feed of this control cannot overtake
    // one that already waits.
    if (changedThisFrame) {
        return false;
    }
    // A repeat sets no flag and leaves the frame's one change free: after press, press, release,
    // the second frame consumes the extra press and still applies the release.
    if (control.Held == down) {
        return true;  // no change: a repeated press or release
    }
    control.Held = down;
    (down ? control.Down : control.Up) = true;
    changedThisFrame = true;
    return true;
}

// False means that the feed must wait for the next frame. A dropped feed returns true, because it
// is finished with and must not be queued again.
bool ApplyTouch(InputState& s, const Feed& feed, std::vector<int>& changedFingers) {
    // Comes before the checks on the phase: when a finger ends and begins again between two steps,
    // the new touch waits until the ended one has been removed, and is not dropped as a second
    // beginning.
    if (std::find(changedFingers.begin(), changedFingers.end(), feed.Index) != changedFingers.end()) {
        return false;
    }
    auto it = std::find_if(s.Touches.begin(), s.Touches.end(),
                           [&](const Touch& t) { return t.FingerId == feed.Index; });
    if (it == s.Touches.end()) {
        if (feed.Phase != TouchPhase::Began) {
            Log::Warning(fmt::format("Touch of finger {} that never began; dropped", feed.Index));
            return true;
        }
        s.Touches.push_back(Touch{feed.Index, TouchPhase::Began, feed.Position, Vector2::Zero()});
    } else {
        if (feed.Phase == TouchPhase::Began) {
            Log::Warning(fmt::format("Finger {} began again while down; dropped", feed.Index));
            return true;
        }
        // Needs the old position, so it is worked out before the overwrite: from (10, 10) to (13,
        // 14) gives (3, 4).
        it->DeltaPosition = feed.Position - it->Position;
        it->Position = feed.Position;
        it->Phase = feed.Phase;
    }
    changedFingers.push_back(feed.Index);
    return true;
}

}  // namespace

bool Input::IsTouchDevice() {
    return State().TouchDevice;
}

void Input::SetTouchDevice(bool touchDevice) {
    State().TouchDevice = touchDevice;
}

int Input::TouchCount() {
    return static_cast<int>(State().Touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().Touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw std::out_of_range(
            fmt::format("Touch index {} out of range ({} touches)", index, touches.size()));
    }
    return touches[static_cast<size_t>(index)];
}

// The reference is to the live list, which the next Sample or Reset changes; copy it to keep a
// frame's touches.
const std::vector<Touch>& Input::Touches() {
    return State().Touches;
}

bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < MouseButtonCount && State().Buttons[static_cast<size_t>(button)].Down;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < MouseButtonCount && State().Buttons[static_cast<size_t>(button)].Held;
}

bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < MouseButtonCount && State().Buttons[static_cast<size_t>(button)].Up;
}

Vector3 Input::MousePosition() {
    return Vector3::FromXY(State().MousePosition);
}

Vector2 Input::MouseScrollDelta() {
    return State().ScrollDelta;
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().Keys[static_cast<size_t>(key)].Down;
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().Keys[static_cast<size_t>(key)].Held;
}

bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().Keys[static_cast<size_t>(key)].Up;
}

void Input::FeedMousePosition(Vector2 position) {
    State().Pending.push_back(Feed{FeedKind::MousePosition, 0, false, TouchPhase::Began, position});
}

void Input::FeedMouseButton(int button, bool down) {
    if (button < 0 || button >= MouseButtonCount) {
        Log::Warning(fmt::format("Mouse button {} is not known; dropped", button));
        return;
    }
    State().Pending.push_back(Feed{FeedKind::MouseButton, button, down, TouchPhase::Began, {}});
}

void Input::FeedMouseScroll(Vector2 delta) {
    // A NaN or infinity added to the running sum would spoil the other turns of the same frame.
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) {
        Log::Warning("Mouse wheel turn that is not a number; dropped");
        return;
    }
    State().PendingScroll = State().PendingScroll + delta;
}

void Input::FeedKey(KeyCode key, bool down) {
    if (!ValidKey(key)) {
        Log::Warning(fmt::format("Key {} is not known; dropped", static_cast<int>(key)));
        return;
    }
    State().Pending.push_back(Feed{FeedKind::Key, static_cast<int>(key), down, TouchPhase::Began, {}});
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    State().Pending.push_back(Feed{FeedKind::Touch, fingerId, false, phase, position});
}

void Input::Sample() {
    InputState& s = State();
    for (auto& b : s.Buttons) {
        b.Down = b.Up = false;
    }
    for (auto& k : s.Keys) {
        k.Down = k.Up = false;
    }
    // The whole sum moves to this frame and the collector starts again from zero, so each turn is
    // reported in one frame.
    s.ScrollDelta = s.PendingScroll;
    s.PendingScroll = Vector2::Zero();
    // Ended touches were visible for a full frame and go now. This must come before the loop
    // below, which overwrites the phase that marks them.
    std::erase_if(s.Touches, [](const Touch& t) {
        return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled;
    });
    for (auto& t : s.Touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = Vector2::Zero();
    }

    // These records last for one step and enforce the limit of one change per button, key and
    // finger.
    std::array<bool, MouseButtonCount> buttonChanged{};
    std::array<bool, KeyCount> keyChanged{};
    std::vector<int> fingersChanged;
    std::vector<Feed> waiting;
    // The queue is taken out whole, and cleared because a moved-from vector has unspecified
    // contents.
    auto pending = std::move(s.Pending);
    s.Pending.clear();
    for (const Feed& feed : pending) {
        bool applied = true;
        switch (feed.Kind) {
            case FeedKind::MousePosition:
                // Moves never wait, so the last one fed before the step wins.
                s.MousePosition = feed.Position;
                break;
            case FeedKind::MouseButton: {
                auto i = static_cast<size_t>(feed.Index);
                applied = ApplyControl(s.Buttons[i], feed.Down, buttonChanged[i]);
                break;
            }
            case FeedKind::Key: {
                auto i = static_cast<size_t>(feed.Index);
                applied = ApplyControl(s.Keys[i], feed.Down, keyChanged[i]);
                break;
            }
            case FeedKind::Touch:
                applied = ApplyTouch(s, feed, fingersChanged);
                break;
        }
        // Press, release, press of one key fed together spread over three frames: Down, then Up,
        // then Down. Feeds that wait keep their order.
        if (!applied) {
            waiting.push_back(feed);
        }
    }
    // What waits goes before anything fed from now on.
    s.Pending = std::move(waiting);
    // Runs after the queue so that the first finger overrides mouse moves fed in the same step. A
    // finger that ended this frame is still listed, so the pointer stays at its last position when
    // the list empties.
    if (!s.Touches.empty()) {
        s.MousePosition = s.Touches.front().Position;
    }
}

void Input::Reset() {
    // Also discards feeds not yet applied and the touch device setting.
    State() = InputState{};
}

}  // namespace engine
