/*
 * Builds and dismantles the world around one test: a unique temporary folder, a log capture, a
 * fake clock and an application. The constructor resets the statics before it makes anything, and
 * TearDown resets them again once the application is gone. RestartWorld replaces only the
 * application and the statics, so folders, captured logs and clock carry over.
 */
#include "Tests/Support/EngineTest.h"

#include <cstdio>
#include <fstream>
#include <random>

#include <unistd.h>

#include "Engine/Core/Guid.h"
#include "Engine/Core/StaticReset.h"

namespace zktest {

void ResetAllStatics() {
    engine::StaticReset::ResetAll();
}

EngineTest::EngineTest() {
    ResetAllStatics();
    std::random_device rd;
    // The process id and a random number keep parallel test processes out of each other's folders.
    _root = std::filesystem::temp_directory_path() /
            ("zk-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    _dataDir = _root / "data";
    _resourceDir = _root / "resources";
    std::filesystem::create_directories(_dataDir);
    std::filesystem::create_directories(_resourceDir);
    _logs = std::make_unique<engine::LogCapture>();
    _clock = std::make_shared<engine::FakeDeviceClock>();
    StartApp();
}

void EngineTest::StartApp() {
    // Both callers reset the statics just before, so clock and Guid seed are installed anew ahead
    // of the application.
    engine::DeviceClock::Set(_clock);
    engine::Guid::SeedForTests(Seed);
    engine::ApplicationSettings settings;
    settings.ResourceRoot = _resourceDir;
    settings.DataFolder = _dataDir;
    settings.Seed = Seed;
    _app = std::make_unique<engine::Application>(settings);
}

void EngineTest::DestroyApp() {
    _app.reset();
}

void EngineTest::RestartWorld() {
    _app.reset();
    ResetAllStatics();
    StartApp();
}

void EngineTest::TearDown() {
    if (_tornDown) {
        return;
    }
    // The destructor calls TearDown again after the framework has, and this flag makes that second
    // call a no-op.
    _tornDown = true;
    _app.reset();
    if (HasFailure() && _logs) {
        // A failing test shows what the game logged.
        for (const auto& e : _logs->Entries()) {
            std::fprintf(stderr, "[%s] %s\n", engine::Log::LevelName(e.Level), e.Message.c_str());
        }
    }
    ResetAllStatics();
    _logs.reset();
    // With an error_code, a failed removal is not thrown out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
}

EngineTest::~EngineTest() {
    EngineTest::TearDown();
}

void EngineTest::WriteResource(const std::string& relativePath, const std::string& content) {
    auto path = _resourceDir / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

}  // namespace zktest
