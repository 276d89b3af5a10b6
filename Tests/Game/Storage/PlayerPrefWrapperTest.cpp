/*
 * Pins down when the string preference wrapper touches the store. It reads its key once, on
 * construction, and from then on answers from its own value. A set on the main thread reaches the
 * store at once, while a set on another thread changes the value at once and the store only when
 * the main thread runs a frame.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Engine/Storage/Preferences.h"
#include "Source/Storage/StringPlayerPrefWrapper.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::StringPlayerPrefWrapper;

class PlayerPrefWrapperTest : public zktest::EngineTest {};

TEST_F(PlayerPrefWrapperTest, AKeyThatIsNotStoredReadsAbsent) {
    StringPlayerPrefWrapper wrapper("Nothing");
    EXPECT_EQ(wrapper.Value(), std::nullopt);
}

TEST_F(PlayerPrefWrapperTest, TheStoreIsReadOnceAtConstruction) {
    engine::Preferences::SetString("Name", "first");
    StringPlayerPrefWrapper wrapper("Name");
    engine::Preferences::SetString("Name", "second");
    EXPECT_EQ(wrapper.Value(), "first");
}

TEST_F(PlayerPrefWrapperTest, SettingOnTheMainThreadStoresAtOnce) {
    StringPlayerPrefWrapper wrapper("Name");
    wrapper.SetValue("main");
    EXPECT_EQ(wrapper.Value(), "main");
    EXPECT_EQ(engine::Preferences::GetString("Name"), "main");
}

TEST_F(PlayerPrefWrapperTest, SettingOnAWorkerStoresOnTheMainThreadLater) {
    StringPlayerPrefWrapper wrapper("Name");
    std::thread worker([&wrapper] { wrapper.SetValue("worker"); });
    // Joining first means both checks below see a finished SetValue. No frame has run since, so
    // the store must still lack the key.
    worker.join();
    EXPECT_EQ(wrapper.Value(), "worker");
    EXPECT_FALSE(engine::Preferences::HasKey("Name"));
    // One main thread frame is enough to carry the pending value into the store.
    Step();
    EXPECT_EQ(engine::Preferences::GetString("Name"), "worker");
}

TEST_F(PlayerPrefWrapperTest, ClearRemovesTheKeyAndResetsTheValue) {
    engine::Preferences::SetString("Name", "stored");
    StringPlayerPrefWrapper wrapper("Name");
    wrapper.Clear();
    EXPECT_EQ(wrapper.Value(), std::nullopt);
    EXPECT_FALSE(engine::Preferences::HasKey("Name"));
}

}  // namespace
