#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Time/DeviceClock.h"

namespace zktest {

// Every test gets a fresh application, an empty temporary data folder and resource root, a seeded Random,
// a fake device clock and a log capture; every static is reset before and after. All of it is made in the
// constructor, so members of a derived fixture may already create scene objects; the application goes in
// TearDown, while the derived fixture's members are still alive for the hooks that run then.
class EngineTest : public ::testing::Test {
protected:
    static constexpr uint32_t Seed = 12345;

    EngineTest();
    ~EngineTest() override;
    // A derived TearDown must call this one.
    void TearDown() override;

    engine::Application& App() { return *_app; }
    engine::LogCapture& Logs() { return *_logs; }
    engine::FakeDeviceClock& Clock() { return *_clock; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    const std::filesystem::path& ResourceDir() const { return _resourceDir; }

    void Step(int frames = 1) { _app->RunFrames(frames); }

    // Writes a file under the resource root (creating folders).
    void WriteResource(const std::string& relativePath, const std::string& content);

    // Tears the application down early (to test what happens at shutdown).
    void DestroyApp();
    // A fresh world inside the test, as the next test would get it: the application goes, every static is
    // reset, and a new application starts with the same seed, folders and clock (a run repeated from scratch).
    void RestartWorld();

private:
    void StartApp();

    bool _tornDown = false;
    std::filesystem::path _root;
    std::filesystem::path _dataDir;
    std::filesystem::path _resourceDir;
    std::unique_ptr<engine::LogCapture> _logs;
    std::shared_ptr<engine::FakeDeviceClock> _clock;
    std::unique_ptr<engine::Application> _app;
};

// Resets every static of the engine and the game.
void ResetAllStatics();

// For tests of a static facility that need no application: every static is reset before and after.
class StaticsTest : public ::testing::Test {
protected:
    StaticsTest() { ResetAllStatics(); }
    ~StaticsTest() override { ResetAllStatics(); }
};

}  // namespace zktest
