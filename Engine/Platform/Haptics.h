#pragma once

#include <memory>

namespace engine {

// Feedback kinds a device understands; the values are the ones the phone's own interface uses.
struct HapticFeedbackConstants {
    static constexpr int ClockTick = 4;
};

// Flags of a haptic feedback request.
struct HapticFeedbackFlags {
    static constexpr int None = 0;
    // Give the feedback even when the player has switched the device's own touch feedback off.
    static constexpr int IgnoreGlobalSetting = 2;
};

// The device's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    // The device's standard vibration.
    virtual void Vibrate() = 0;
    // One short feedback of the given kind (HapticFeedbackConstants) with HapticFeedbackFlags; true when the
    // device gave it.
    virtual bool PerformHapticFeedback(int feedbackConstant, int flags) = 0;
};

// What runs without a device: nothing is felt; the requests are counted.
class HeadlessHaptics : public IHaptics {
public:
    void Vibrate() override { ++_vibrations; }
    bool PerformHapticFeedback(int /*feedbackConstant*/, int /*flags*/) override {
        ++_feedbacks;
        return false;
    }

    int Vibrations() const { return _vibrations; }
    int Feedbacks() const { return _feedbacks; }

private:
    int _vibrations = 0;
    int _feedbacks = 0;
};

// Test double: a device with its own touch-feedback setting, which records what it was asked and what it
// gave.
class FakeHaptics : public IHaptics {
public:
    // The device's own touch-feedback setting.
    bool DeviceFeedbackEnabled = true;

    void Vibrate() override { ++_vibrations; }
    bool PerformHapticFeedback(int feedbackConstant, int flags) override {
        ++_requests;
        _lastConstant = feedbackConstant;
        _lastFlags = flags;
        bool given = DeviceFeedbackEnabled || (flags & HapticFeedbackFlags::IgnoreGlobalSetting) != 0;
        if (given) {
            ++_given;
        }
        return given;
    }

    int Vibrations() const { return _vibrations; }
    int FeedbackRequests() const { return _requests; }
    int FeedbacksGiven() const { return _given; }
    int LastConstant() const { return _lastConstant; }
    int LastFlags() const { return _lastFlags; }

private:
    int _vibrations = 0;
    int _requests = 0;
    int _given = 0;
    int _lastConstant = -1;
    int _lastFlags = -1;
};

// The haptics in use: a HeadlessHaptics until a backend (or a test) installs another.
class Haptics {
public:
    Haptics() = delete;

    static std::shared_ptr<IHaptics> Current();
    // Null puts the headless stand-in back.
    static void Install(std::shared_ptr<IHaptics> haptics);
    static void Reset();
};

}  // namespace engine
