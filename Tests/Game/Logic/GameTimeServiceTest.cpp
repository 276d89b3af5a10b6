/*
 * Feeds a game clock chosen frame lengths and checks at which frames its second, minute, AI and
 * step events come, in what order, and how well its sum lasts. The recorder owns a clock, listens
 * to its events and notes each with the current frame number, so a test runs a list of steps and
 * then asks for the frames of one kind. The UI second is a static event shared between clocks, so
 * the recorder takes its listener off again. The last fixture drives the clock through the app
 * instead, where the time scale applies.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "Engine/Time/Time.h"
#include "Source/Core/Action.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Game/Logic/GameTimeService.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ServiceBoot.h"

namespace {

using game::GameTimeService;

// Writes down every event of one service, frame by frame: (2, "second") is the second event at the 2nd frame.
class ClockRecorder {
public:
    ClockRecorder() {
        Time.OnRealTimeSecond.Add([this] { Add("second"); });
        // The event outlives this recorder. A bound method, unlike a lambda, can be built again in
        // the destructor to name the same listener for removal.
        GameTimeService::OnRealTimeSecondUI.Add(game::Action<>::Bind<&ClockRecorder::OnSecondUI>(this));
        Time.OnRealTimeMinute.Add([this] { Add("minute"); });
        Time.OnAiTimeUpdate.Add([this] { Add("ai"); });
        Time.OnDeltaTime.Add([this](float step) { Add(fmt::format("step {}", step)); });
    }
    ~ClockRecorder() {
        GameTimeService::OnRealTimeSecondUI.Remove(game::Action<>::Bind<&ClockRecorder::OnSecondUI>(this));
    }
    // The listeners hold the address of this object, so a copy's clock would write into the
    // original.
    ClockRecorder(const ClockRecorder&) = delete;
    ClockRecorder& operator=(const ClockRecorder&) = delete;

    void Run(const std::vector<float>& steps) {
        for (float step : steps) {
            // Counted before the update, so the events of the first step carry frame 1.
            ++_frame;
            Time.Update(step, 0);
        }
    }

    // The events of one kind, as the frames they came at.
    std::vector<int> FramesOf(const std::string& kind) const {
        std::vector<int> frames;
        for (const auto& [frame, what] : Seen) {
            if (what == kind) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    GameTimeService Time;
    std::vector<std::pair<int, std::string>> Seen;

private:
    void OnSecondUI() { Add("secondUI"); }
    void Add(std::string what) { Seen.emplace_back(_frame, std::move(what)); }
    int _frame = 0;
};

class GameTimeServiceTest : public zktest::StaticsTest {
protected:
    ClockRecorder Clock;
};

TEST_F(GameTimeServiceTest, SecondsMinutesAndAiTicksComeAtTheirFrames) {
    struct Case {
        const char* name;
        std::vector<float> steps;
        std::vector<int> seconds;
        std::vector<int> minutes;
        std::vector<int> ai;
    };
    // The sums for "three quarters" are 0.75, 1.5, 2.25 and 3, which pass a whole second at frames
    // 2, 3 and 4. A step over several seconds raises one event, not one per second: 2.5 s lists
    // frame 1 once.
    const std::vector<Case> cases = {
        {"half seconds", {0.5f, 0.5f, 0.5f, 0.5f}, {2, 4}, {}, {2, 4}},
        // The AI accumulator drops the excess: 1.5 s at the 2nd frame, then 0.75 + 0.75 at the 4th.
        {"three quarters", {0.75f, 0.75f, 0.75f, 0.75f}, {2, 3, 4}, {}, {2, 4}},
        {"one step of 2.5 s", {2.5f}, {1}, {}, {1}},
        {"a minute and more in one step", {61.0f}, {1}, {1}, {1}},
        {"across the minute", {59.5f, 1.0f}, {1, 2}, {2}, {1, 2}},
        {"standing still", {0.0f, 0.0f}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder starts at zero time and frame 0, so no case carries a remainder into the
        // next.
        ClockRecorder fresh;
        fresh.Run(c.steps);
        EXPECT_EQ(fresh.FramesOf("second"), c.seconds);
        EXPECT_EQ(fresh.FramesOf("secondUI"), c.seconds);
        EXPECT_EQ(fresh.FramesOf("minute"), c.minutes);
        EXPECT_EQ(fresh.FramesOf("ai"), c.ai);
        EXPECT_EQ(fresh.FramesOf(fmt::format("step {}", c.steps.back())).back(),
                  static_cast<int>(c.steps.size()))
            << "a step every frame";
    }
}

TEST_F(GameTimeServiceTest, OneFrameRaisesItsEventsInOrderWithTheStepLast) {
    Clock.Run({60.0f});
    std::vector<std::string> order;
    for (const auto& [frame, what] : Clock.Seen) {
        order.push_back(what);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"second", "secondUI", "minute", "ai", "step 60"}));
}

// A float sum would stop moving after some days of play; the sum is a double.
TEST_F(GameTimeServiceTest, TheClockKeepsCountingAfterAWeekOfPlay) {
    const double week = 7 * 24 * 3600.0;
    // Starting at half a second keeps rounding away from a whole second: the 60 steps add up to 1
    // s and pass just one boundary. Near 604800 a float moves in steps of 0.0625, so adding 1/60
    // would round back to the old value.
    Clock.Time.SetSeconds(week + 0.5);
    Clock.Run(std::vector<float>(60, 1.0f / 60.0f));
    EXPECT_NEAR(Clock.Time.Seconds(), week + 1.5, 1e-5);
    EXPECT_EQ(Clock.FramesOf("second").size(), 1u);
}

// Through the ticker the clock counts scaled time: at half speed two real seconds are one game second.
class GameTimeServiceTickerTest : public zktest::EngineTest {};

TEST_F(GameTimeServiceTickerTest, TheTickerPassesScaledTime) {
    zktest::BootServices(App(), {ZK_SERVICE(GameTimeService)});
    auto& time = *game::ServiceLocator::Get<GameTimeService>();
    int seconds = 0;
    time.OnRealTimeSecond.Add([&seconds] { ++seconds; });
    engine::Time::SetTimeScale(0.5f);
    // 2.1 real seconds give 1.05 game seconds, a little over the boundary, so the count does not
    // hang on how the frames round.
    App().RunFor(2.1);
    EXPECT_EQ(seconds, 1);
    EXPECT_NEAR(time.Seconds(), 1.05, 0.02);

    engine::Time::SetTimeScale(0);
    App().RunFor(3);
    EXPECT_EQ(seconds, 1) << "a time scale of 0 stops the clock";
}

}  // namespace
