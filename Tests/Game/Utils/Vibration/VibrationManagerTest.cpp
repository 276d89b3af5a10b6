/*
 * Checks that VibrationManager passes vibrations and haptic ticks to the device only while its
 * switch is on, and how the switch is stored. A fake device installed by the fixture counts what
 * arrives. The manager keeps the flag in memory, apart from the stored preference, so the tests
 * call Reset to make it read the preference again.
 */
#include "Source/Utils/Vibration/VibrationManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Platform/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::VibrationManager;

class VibrationManagerTest : public zktest::EngineTest {
protected:
    // _device has a default initialiser, so it already exists when this body runs. The fixture
    // keeps its own pointer to read the counters.
    VibrationManagerTest() { engine::Haptics::Install(_device); }

    engine::FakeHaptics& Device() { return *_device; }

private:
    std::shared_ptr<engine::FakeHaptics> _device = std::make_shared<engine::FakeHaptics>();
};

// With nothing stored, the switch counts as on. Requests and feedbacks given are counted apart, so
// two of each shows that the device's disabled feedback held neither back; the IgnoreGlobalSetting
// flag asks for that.
TEST_F(VibrationManagerTest, AFreshInstallationVibratesAndTicksEvenWithTheDevicesFeedbackOff) {
    Device().DeviceFeedbackEnabled = false;
    EXPECT_TRUE(VibrationManager::IsVibrationEnable());

    VibrationManager::Vibrate();
    VibrationManager::HapticVibrate();
    VibrationManager::HapticVibrate();

    EXPECT_EQ(Device().Vibrations(), 1);
    EXPECT_EQ(Device().FeedbackRequests(), 2);
    EXPECT_EQ(Device().FeedbacksGiven(), 2);
    EXPECT_EQ(Device().LastConstant(), engine::HapticFeedbackConstants::ClockTick);
    EXPECT_EQ(Device().LastFlags(), engine::HapticFeedbackFlags::IgnoreGlobalSetting);
}

TEST_F(VibrationManagerTest, SwitchedOffNothingReachesTheDeviceAndTheChoiceIsStored) {
    VibrationManager::SetVibrationState(false);
    VibrationManager::Vibrate();
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().Vibrations(), 0);
    EXPECT_EQ(Device().FeedbackRequests(), 0);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Preferences::GetInt(VibrationManager::VibrationKey, -1), 0);

    // The next session reads it back from the preferences file.
    engine::Preferences::Flush();
    // Both the preferences and the manager's flag are reset, so the false below can only come from
    // what was flushed.
    engine::Preferences::Reset();
    VibrationManager::Reset();
    EXPECT_FALSE(VibrationManager::IsVibrationEnable());

    VibrationManager::SetVibrationState(true);
    VibrationManager::Vibrate();
    EXPECT_EQ(Device().Vibrations(), 1);
    EXPECT_EQ(engine::Preferences::GetInt(VibrationManager::VibrationKey, -1), 1);
}

TEST_F(VibrationManagerTest, OnlyAStoredOneMeansOn) {
    struct Case {
        int stored;
        bool enabled;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.stored);
        engine::Preferences::SetInt(VibrationManager::VibrationKey, c.stored);
        // SetInt changes the preference behind the manager's back, so without Reset the flag from
        // the previous row would still be in force.
        VibrationManager::Reset();
        EXPECT_EQ(VibrationManager::IsVibrationEnable(), c.enabled);
    }
}

// SetIsVibrationEnable changes the flag in memory alone; SetVibrationState is the call that also
// writes the preference.
TEST_F(VibrationManagerTest, SettingTheFlagAloneGatesButDoesNotStore) {
    VibrationManager::SetIsVibrationEnable(false);
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().FeedbackRequests(), 0);
    EXPECT_FALSE(engine::Preferences::HasKey(VibrationManager::VibrationKey));
}

}  // namespace
