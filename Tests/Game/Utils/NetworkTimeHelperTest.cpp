/*
 * Checks when the network clock asks its server, which replies it accepts and what time it then
 * reports. A typical test queues outcomes on the fake network, runs past the start interval, calls
 * GetTime, which returns a time at once and starts a query behind it, then calls Settle to let the
 * pool finish and a frame deliver the result. Outcomes are read from the helper's static flags,
 * the values collected in Raised, the log and the recorded datagrams. The saved-time and time-zone
 * tests need only a settable clock, and the packet parser is tested on raw bytes with no fixture.
 */
#include "Source/Utils/NetworkTimeHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/ThreadPool.h"
#include "Engine/Net/FakeUdpNetwork.h"
#include "Engine/Scene/SceneManager.h"
#include "Source/Core/Singletons/CoroutineHelper.h"
#include "Source/Utils/DateTimeUtils.h"
#include "Tests/Support/EngineTest.h"

namespace game {
namespace {

using namespace std::chrono;
using engine::FakeUdpNetwork;
using engine::UdpEndpoint;

// Name and address come from ranges reserved for tests and documentation, so they cannot stand for
// a real host.
constexpr const char* ServerName = "time.test";
constexpr const char* ServerAddress = "192.0.2.10";
const UdpEndpoint Server{ServerAddress, 123};

// The result is UTC. The time of day is added as durations, so an hour of 24 would run on into the
// next day.
DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
    return sys_days{year(y) / month(m) / day(d)} + hours(h) + minutes(min) + seconds(s);
}

// Moves the Unix count to NTP's start in 1900 and keeps the low 32 bits, as the packet field does.
// The field wraps in 2036: Unix second 2085978496 gives 2085978496 + 2208988800 = 4294967296,
// which is stored as 0.
uint32_t NtpSeconds(DateTime t) {
    return static_cast<uint32_t>((DateTimeUtils::DateTimeToUnixTime(t) + 2208988800LL) & 0xFFFFFFFFLL);
}

// The defaults make a reply that is accepted; a test changes one argument to spoil one property.
// The first byte holds leap indicator 0, version 4 and the mode, so mode 4 gives 0x24; a mode
// above 7 would spill into the version bits.
std::vector<uint8_t> Packet(uint32_t seconds, uint32_t fraction = 0, uint8_t mode = 4, uint8_t stratum = 2,
                            size_t size = 48) {
    std::vector<uint8_t> p(size, 0);
    if (size >= 2) {
        p[0] = static_cast<uint8_t>(0x20 | mode);
        p[1] = stratum;
    }
    // Writes big-endian, highest byte first: the shifts run 24, 16, 8, 0. Bytes past the end are
    // dropped, which is what allows short packets: with size 47 only the last byte of the fraction
    // is lost.
    auto put = [&p](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            if (at + static_cast<size_t>(i) < p.size()) {
                p[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
            }
        }
    };
    // The transmit timestamp fills bytes 40 to 47, whole seconds first and then the fraction in
    // units of 1/2^32 second.
    put(40, seconds);
    put(44, fraction);
    return p;
}

// The fraction stays 0, so a test using whole seconds can compare the resulting time for equality.
std::vector<uint8_t> ReplyAt(DateTime t) {
    return Packet(NtpSeconds(t));
}

class NetworkTimeHelperTest : public zktest::EngineTest {
protected:
    // The body runs after the members are initialised, so Net exists here although it is declared
    // further down.
    NetworkTimeHelperTest() {
        Net->AddHost(ServerName, ServerAddress);
        NetworkTimeHelper::SetServerHost(ServerName);
        // The factory holds its own share of the fake network, which therefore lives as long as
        // the factory does.
        NetworkTimeHelper::SetSocketFactory([net = Net] { return net->MakeSocket(); });
        NetworkTimeHelper::OnNetworkTimeGet.Add([this](bool trusted) { Raised.push_back(trusted); });
    }

    // Past the first interval of the scene, so that the next start is accepted.
    void PassStartInterval() { App().RunFor(2.0); }

    // Lets an exchange on the pool end and its result reach the main thread.
    void Settle() {
        // The pool must be idle before the frame runs. In the reverse order the frame could pass
        // before the result was there, and the test would look at the old state.
        engine::ThreadPool::Shared().WaitIdle();
        Step();
    }

    // Polls in real time, for about two seconds at most, because the query reaches its receive on
    // another thread. Tests that hold receives wait here, and call Settle only after releasing
    // them. A failed ASSERT leaves this helper but not the calling test.
    void WaitForHeldReceive() {
        for (int i = 0; i < 2000 && Net->WaitingReceives() == 0; ++i) {
            std::this_thread::sleep_for(milliseconds(1));
        }
        ASSERT_EQ(Net->WaitingReceives(), 1);
    }

    // Counts the recorded handles that still run, not the whole record, so routines that have
    // ended do not add to the number of chains.
    static int RunningRoutines() {
        int running = 0;
        for (const auto& handle : CoroutineHelper::Recorded(CoroutinePlace::Undefined)) {
            running += handle.IsRunning() ? 1 : 0;
        }
        return running;
    }

    std::shared_ptr<FakeUdpNetwork> Net = std::make_shared<FakeUdpNetwork>();
    // One entry per raise, in order, so a comparison checks both the value and the number of
    // raises.
    std::vector<bool> Raised;
};

TEST_F(NetworkTimeHelperTest, AReplySetsTheBaseAndLocalTimeFollowsTheZone) {
    Clock().SetZoneOffset(minutes(180));
    const DateTime server = At(2024, 3, 1, 12, 0, 0);
    // The reply has to be queued before GetTime, since the exchange can run on the pool as soon as
    // the query starts.
    Net->QueueReply(ReplyAt(server), Server);
    PassStartInterval();

    const DateTime device = Clock().UtcNow();
    EXPECT_EQ(NetworkTimeHelper::GetTime(), device);  // no base yet: the device clock
    Settle();

    ASSERT_TRUE(NetworkTimeHelper::IsSync);
    ASSERT_TRUE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_EQ(NetworkTimeHelper::GetTime(), server);
    EXPECT_EQ(NetworkTimeHelper::GetLocalTime(), server + hours(3));
    EXPECT_EQ(Raised, std::vector<bool>{true});

    const auto sent = Net->Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].To, Server);
    std::vector<uint8_t> request(48, 0);
    // The same version bits as in Packet with mode 3, a client's request: 0x20 | 3. The remaining
    // 47 bytes stay zero.
    request[0] = 0x23;
    EXPECT_EQ(sent[0].Data, request);
    EXPECT_EQ(Net->SocketsOpen(), 0);

    // The base moves with real time only: the device clock no longer counts.
    Clock().SetUtcNow(At(2030, 1, 1));
    App().RunFor(10.0);
    const auto ahead = duration_cast<milliseconds>(NetworkTimeHelper::GetTime() - server).count();
    // Ten seconds of frames give 10000 ms; the tolerance is a little more than one frame of 1/60
    // s. Had the device clock counted, the difference would be years.
    EXPECT_NEAR(static_cast<double>(ahead), 10000.0, 20.0);
    EXPECT_FALSE(NetworkTimeHelper::IsRetryScheduled());
}

TEST_F(NetworkTimeHelperTest, ATimeOutLeavesTheClockUntrustedAndTheChainAsksAgain) {
    Net->QueueTimeout();
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    Settle();

    EXPECT_FALSE(NetworkTimeHelper::IsSync);
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_EQ(Raised, std::vector<bool>{false});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no answer"));
    // A failed query must clear its in-process mark and still leave the retry scheduled, since the
    // chain makes the next attempt below.
    EXPECT_FALSE(NetworkTimeHelper::IsRequestInProcess());
    EXPECT_TRUE(NetworkTimeHelper::IsRetryScheduled());

    // Untrusted means the device clock, wherever the player puts it.
    Clock().SetUtcNow(At(2031, 5, 5));
    EXPECT_EQ(NetworkTimeHelper::GetTime(), At(2031, 5, 5));

    const DateTime server = At(2024, 6, 1, 8, 30, 0);
    Net->QueueReply(ReplyAt(server), Server);
    // Two seconds hold one tick of the chain, which asks again after 1.5 s. The base is set
    // somewhere within this run, so the time read afterwards lies a little past the server's, and
    // the checks below accept a window instead of one value.
    App().RunFor(2.0);
    Settle();
    EXPECT_TRUE(NetworkTimeHelper::IsSync);
    EXPECT_TRUE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_LT(NetworkTimeHelper::GetTime() - server, seconds(3));
    EXPECT_GE(NetworkTimeHelper::GetTime(), server);
}

// A send that times out must end like a missing reply: one raise with false, no trust and the
// socket closed.
TEST_F(NetworkTimeHelperTest, ASendNotDoneInTimeCountsAsNoAnswer) {
    Net->QueueSendOutcome(FakeUdpNetwork::SendOutcome::TimedOut);
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    Settle();
    EXPECT_FALSE(NetworkTimeHelper::IsSync);
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_EQ(Raised, std::vector<bool>{false});
    EXPECT_EQ(Net->SocketsOpen(), 0);
}

// One row of the table below: the datagram the server sends back and the words the warning must
// contain.
struct BadReply {
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits or underscores.
    const char* Name;
    std::vector<uint8_t> Data;
    const char* Reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadReply. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadReply& reply, std::ostream* out) {
    *out << reply.Name;
}

// Adds only the parameter interface, because TestWithParam would bring in a second testing::Test
// base next to the one the fixture already has.
class NetworkTimeBadReplyTest : public NetworkTimeHelperTest,
                                public ::testing::WithParamInterface<BadReply> {};

TEST_P(NetworkTimeBadReplyTest, IsAFailedQueryThatChangesNothing) {
    const BadReply& bad = GetParam();
    Net->QueueReply(bad.Data, Server);
    PassStartInterval();
    const DateTime device = Clock().UtcNow();
    NetworkTimeHelper::GetTime();
    Settle();

    EXPECT_FALSE(NetworkTimeHelper::IsSync);
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_EQ(Raised, std::vector<bool>{false});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, bad.Reason)) << bad.Name;
    EXPECT_EQ(NetworkTimeHelper::OpenQueries(), 0);
    EXPECT_FALSE(NetworkTimeHelper::IsRequestInProcess());
    EXPECT_TRUE(NetworkTimeHelper::IsRetryScheduled());
    EXPECT_EQ(Net->SocketsOpen(), 0);
    // The device time read before the query still comes back, so nothing of the refused packet was
    // kept as a base.
    EXPECT_EQ(NetworkTimeHelper::GetTime(), device);
}

// A valid time for the rows that spoil something else, so that size, mode or stratum alone can be
// the cause of their refusal.
const uint32_t GoodSeconds = NtpSeconds(At(2024, 1, 1));

// Rows sit next to what is accepted: 47 bytes against 48, modes 3 and 5 around the server's 4. The
// last row has both timestamp words at zero; zero seconds with a fraction of 1 is a valid time, as
// the era test shows. The closing lambda makes names that end in /Short or /Empty.
INSTANTIATE_TEST_SUITE_P(
    Replies, NetworkTimeBadReplyTest,
    ::testing::Values(BadReply{"Short", Packet(GoodSeconds, 0, 4, 2, 47), "47 bytes is too short"},
                      BadReply{"Empty", {}, "0 bytes is too short"},
                      BadReply{"ClientMode", Packet(GoodSeconds, 0, 3), "mode 3"},
                      BadReply{"BroadcastMode", Packet(GoodSeconds, 0, 5), "mode 5"},
                      BadReply{"StratumZero", Packet(GoodSeconds, 0, 4, 0), "stratum 0"},
                      BadReply{"StratumSixteen", Packet(GoodSeconds, 0, 4, 16), "stratum 16"},
                      BadReply{"NoTransmitTime", Packet(0, 0), "no transmit time"}),
    [](const ::testing::TestParamInfo<BadReply>& info) { return std::string(info.param.Name); });

TEST_F(NetworkTimeHelperTest, AReceiveErrorOrAnUnknownHostFailsTheQuery) {
    Net->QueueReceiveError("network is down");
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    Settle();
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "network is down"));

    // The host is changed between two attempts of the same chain, so this also shows that a retry
    // uses the current name. No GetTime call is needed: the chain's tick within the next 2 s
    // starts the query.
    NetworkTimeHelper::SetServerHost("nowhere.test");
    App().RunFor(2.0);
    Settle();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "Could not resolve nowhere.test"));
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_EQ(Raised, (std::vector<bool>{false, false}));
}

// The two strangers come first, one with a wrong address and one with only a wrong port. Each
// carries its own year, so a wrongly accepted reply would show as 2001 or 2002. The query must go
// on receiving after each one it ignores.
TEST_F(NetworkTimeHelperTest, OnlyTheQueriedAddressAndPortCountAsTheReply) {
    Net->QueueReply(ReplyAt(At(2001, 1, 1)), UdpEndpoint{"192.0.2.99", 123});
    Net->QueueReply(ReplyAt(At(2002, 1, 1)), UdpEndpoint{ServerAddress, 124});
    const DateTime server = At(2024, 9, 9, 9, 9, 9);
    Net->QueueReply(ReplyAt(server), Server);
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    Settle();
    ASSERT_TRUE(NetworkTimeHelper::IsSync);
    EXPECT_EQ(NetworkTimeHelper::GetTime(), server);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "ignored a datagram from 192.0.2.99:123"));
}

// After the ignored datagram nothing else is queued, so the query ends as if nobody had answered.
TEST_F(NetworkTimeHelperTest, AReplyOnlyFromAnotherAddressIsNoAnswer) {
    Net->QueueReply(ReplyAt(At(2001, 1, 1)), UdpEndpoint{"192.0.2.99", 123});
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    Settle();
    EXPECT_FALSE(NetworkTimeHelper::IsSync);
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
}

TEST_F(NetworkTimeHelperTest, AStartWithinTheIntervalIsRefusedUnlessForced) {
    PassStartInterval();
    // Holding the receive keeps the first query open while the other two calls are made.
    Net->HoldReceives();
    std::vector<std::string> results;
    // An empty exception pointer means success. The text of an error can be reached only by
    // rethrowing it.
    auto record = [&results](std::exception_ptr error) {
        if (!error) {
            results.push_back("ok");
            return;
        }
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            results.push_back(e.what());
        }
    };
    NetworkTimeHelper::GetWorldClockApiTimeAsync(false, record);
    NetworkTimeHelper::GetWorldClockApiTimeAsync(false, record);
    // The refusal arrives during the call itself, before any frame, while the accepted first call
    // has not reported yet. A refused call is not counted as an open query either.
    ASSERT_EQ(results, std::vector<std::string>{"Can't call more then once per 1.5 sec"});
    EXPECT_EQ(NetworkTimeHelper::OpenQueries(), 1);

    // Forced, it is accepted and waits for its turn.
    NetworkTimeHelper::GetWorldClockApiTimeAsync(true, record);
    EXPECT_EQ(NetworkTimeHelper::OpenQueries(), 2);
    WaitForHeldReceive();
    EXPECT_EQ(Net->Sent().size(), 1u);

    Net->QueueReply(ReplyAt(At(2024, 2, 2)), Server);
    Net->ReleaseReceives();
    Settle();
    Step();  // the waiting query's turn: it finds the clock synced and asks nobody
    EXPECT_EQ(results, (std::vector<std::string>{"Can't call more then once per 1.5 sec", "ok", "ok"}));
    EXPECT_EQ(Net->Sent().size(), 1u);
    // The forced query raises the event as well, although it sent no datagram of its own.
    EXPECT_EQ(Raised, (std::vector<bool>{true, true}));
    EXPECT_EQ(NetworkTimeHelper::OpenQueries(), 0);
}

TEST_F(NetworkTimeHelperTest, TheFirstStartOfAScenesFirstIntervalWaitsForTheChain) {
    NetworkTimeHelper::GetTime();
    Settle();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Can't call more then once per 1.5 sec"));
    EXPECT_TRUE(Net->Sent().empty());
    EXPECT_TRUE(Raised.empty());  // a refusal has no other effect

    Net->QueueReply(ReplyAt(At(2024, 4, 4)), Server);
    // Just past the 1.5 s interval: long enough for the chain's first tick and too short for a
    // second.
    App().RunFor(1.6);
    Settle();
    EXPECT_EQ(Net->Sent().size(), 1u);
    EXPECT_TRUE(NetworkTimeHelper::IsSync);
}

// A new scene counts its time from zero. Were the start at 5 s still compared with it, 2 - 5 = -3
// would be below 1.5, and starts would be refused until 6.5 s into the new scene.
TEST_F(NetworkTimeHelperTest, ASceneLoadDoesNotHoldBackTheNextStart) {
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    App().RunFor(5.0);
    NetworkTimeHelper::GetTime();  // accepted at 5 s of the first scene; no answer
    Settle();
    ASSERT_EQ(Net->Sent().size(), 1u);
    engine::SceneManager::LoadScene("Other");
    App().RunFor(2.0);  // 2 s into the new scene: the chain's next start goes through
    Settle();
    EXPECT_GE(Net->Sent().size(), 2u);
}

TEST_F(NetworkTimeHelperTest, ManyCallsWithoutAnAnswerKeepOneRetryChain) {
    PassStartInterval();
    // Every frame asks for the time; the server never answers.
    for (int frame = 0; frame < 600; ++frame) {
        // Two calls in 600 frames make 1200 requests. Waiting for the pool in each frame lets a
        // failed query end at once, so the start interval sets the pace and not a query still on
        // its way.
        NetworkTimeHelper::GetTime();
        NetworkTimeHelper::GetTime();
        engine::ThreadPool::Shared().WaitIdle();
        Step();
    }
    // Ten seconds: one start per interval at most, not a growing number of chains.
    const size_t sent = Net->Sent().size();
    // Ten seconds at one start per 1.5 s is six or seven; the bounds leave one on either side.
    EXPECT_GE(sent, 5u);
    EXPECT_LE(sent, 8u);
    EXPECT_FALSE(NetworkTimeHelper::IsHaveNotCheatedTime);
    EXPECT_EQ(RunningRoutines(), 1);
}

TEST_F(NetworkTimeHelperTest, TheChainStartsNoSecondQueryWhileOneIsOnItsWay) {
    Net->HoldReceives();
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    WaitForHeldReceive();
    App().RunFor(6.0);  // four ticks of the chain
    EXPECT_EQ(Net->Sent().size(), 1u);
    EXPECT_EQ(NetworkTimeHelper::OpenQueries(), 1);
    EXPECT_TRUE(NetworkTimeHelper::IsRetryScheduled());

    Net->QueueReply(ReplyAt(At(2024, 5, 5)), Server);
    Net->ReleaseReceives();
    Settle();
    EXPECT_TRUE(NetworkTimeHelper::IsSync);
    // Gives the chain one more tick after the sync, at which it has to end without sending.
    App().RunFor(2.0);
    EXPECT_FALSE(NetworkTimeHelper::IsRetryScheduled());
    EXPECT_EQ(Net->Sent().size(), 1u);
}

TEST_F(NetworkTimeHelperTest, GetTimeTwiceInOneFrameStartsOneQuery) {
    Net->HoldReceives();
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    NetworkTimeHelper::GetTime();
    WaitForHeldReceive();
    EXPECT_EQ(NetworkTimeHelper::OpenQueries(), 1);
    // No reply is queued, so the query ends unanswered, and the count of sent datagrams must still
    // be one.
    Net->ReleaseReceives();
    Settle();
    EXPECT_EQ(Net->Sent().size(), 1u);
}

// The exception must be caught and logged where the event is raised. If it escaped, the query
// could stay open or marked as in process, which the checks below rule out.
TEST_F(NetworkTimeHelperTest, AListenerThatThrowsDoesNotStopTheQuery) {
    NetworkTimeHelper::OnNetworkTimeGet.Add([](bool) { throw std::runtime_error("listener broke"); });
    Net->QueueReply(ReplyAt(At(2024, 7, 7)), Server);
    PassStartInterval();
    NetworkTimeHelper::GetTime();
    Settle();
    EXPECT_TRUE(NetworkTimeHelper::IsSync);
    EXPECT_EQ(NetworkTimeHelper::OpenQueries(), 0);
    EXPECT_FALSE(NetworkTimeHelper::IsRequestInProcess());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "listener broke"));
}

// Needs no application or frames, so it builds on the lighter base and installs its own fake
// clock. Clock is initialised before the constructor's body uses it.
class NetworkTimeClockTest : public zktest::StaticsTest {
protected:
    NetworkTimeClockTest() { engine::DeviceClock::Set(Clock); }
    std::shared_ptr<engine::FakeDeviceClock> Clock = std::make_shared<engine::FakeDeviceClock>();
};

// The saved-time check: saved device time, uptime and network time, taken 1000 s of uptime ago.
TEST_F(NetworkTimeClockTest, SavedTimesWithinFourSecondsOfDriftSetTheBase) {
    struct Case {
        int64_t drift;
        bool valid;
    };
    // Both signs are tested at the limit: 4 s still passes and 5 s does not.
    const Case cases[] = {{0, true}, {4, true}, {-4, true}, {5, false}, {-5, false}, {3600, false}};
    // Past 2038 on every side.
    const int64_t deviceNow = 2208988800;  // 2040-01-01
    const int64_t savedNetwork = 2208980000;
    Clock->SetZoneOffset(minutes(120));
    Clock->SetUtcNow(DateTimeUtils::UnixTimeToDateTime(deviceNow));
    // Cut to whole seconds this is 5000, so 1000 s have passed since the saved uptime of 4000.
    Clock->SetUptimeMilliseconds(5'000'500);
    for (const Case& c : cases) {
        // The state is static; without the reset a trusted base from an earlier case would still
        // be there in the next one.
        NetworkTimeHelper::Reset();
        // By the device clock 1000 + drift seconds have passed, by uptime 1000, and the difference
        // is what gets judged. For a drift of 4 that is 1004 against 1000.
        const bool valid =
            NetworkTimeHelper::CheckIsSystemHaveValidTime(deviceNow - 1000 - c.drift, 4000, savedNetwork);
        EXPECT_EQ(valid, c.valid) << c.drift;
        EXPECT_EQ(NetworkTimeHelper::IsHaveNotCheatedTime, c.valid) << c.drift;
        EXPECT_FALSE(NetworkTimeHelper::IsSync);
        if (c.valid) {
            // The saved network time moves on by uptime, so a tolerated drift of 4 or -4 still
            // adds exactly 1000. The result lies 7800 s behind the device clock and cannot be
            // mistaken for it.
            const DateTime base = DateTimeUtils::UnixTimeToDateTime(savedNetwork + 1000);
            EXPECT_EQ(NetworkTimeHelper::GetTime(), base);
            EXPECT_EQ(NetworkTimeHelper::GetLocalTime(), base + hours(2));
        }
    }
}

TEST_F(NetworkTimeClockTest, TheSavedTimeCheckHoldsAfterWeeksOfUptime) {
    // Thirty days: past what a 32-bit count of milliseconds holds.
    constexpr int64_t uptime = 30 * 86400;
    const int64_t deviceNow = DateTimeUtils::GetCurrentTime();
    Clock->SetUptimeMilliseconds(uptime * 1000);
    EXPECT_EQ(NetworkTimeHelper::GetNativeTimeSecond(), uptime);
    // Device clock and uptime both moved by 600 s, so the drift is 0 and the base is deviceNow -
    // 590 + 600, ten seconds ahead of the device.
    EXPECT_TRUE(NetworkTimeHelper::CheckIsSystemHaveValidTime(deviceNow - 600, uptime - 600, deviceNow - 590));
    EXPECT_EQ(NetworkTimeHelper::GetTime(), DateTimeUtils::UnixTimeToDateTime(deviceNow + 10));
}

TEST_F(NetworkTimeClockTest, ZoneOffsetRoundsToTheNearestHourHalvesToEven) {
    // Halves show the rule: 330 minutes are 5.5 hours and give 6, 270 are 4.5 and give 4, -210 are
    // -3.5 and give -4, -150 are -2.5 and give -2.
    const std::pair<int, int> cases[] = {{0, 0},     {180, 3}, {330, 6},   {270, 4}, {-210, -4},
                                         {-150, -2}, {345, 6}, {-480, -8}, {20, 0},  {-40, -1}};
    for (auto [offsetMinutes, hoursExpected] : cases) {
        Clock->SetZoneOffset(minutes(offsetMinutes));
        EXPECT_EQ(NetworkTimeHelper::GetTimeZoneOffset(), hoursExpected) << offsetMinutes;
    }
    // Uptime is cut and not rounded: 3600.999 s counts as 3600.
    Clock->SetUptimeMilliseconds(3'600'999);
    EXPECT_EQ(NetworkTimeHelper::GetNativeTimeSecond(), 3600);
}

TEST_F(NetworkTimeHelperTest, ATrustedBaseWithoutAQueryStartsNone) {
    PassStartInterval();
    // Makes the device time of this moment the trusted base without asking the server. Later
    // changes of the device clock then have no effect.
    NetworkTimeHelper::DisableNetworkTime();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Network time disabled"));
    const DateTime base = Clock().UtcNow();
    Clock().SetUtcNow(At(2035, 1, 1));
    App().RunFor(3.0);
    EXPECT_NEAR(static_cast<double>(duration_cast<milliseconds>(NetworkTimeHelper::GetTime() - base).count()),
                3000.0, 20.0);
    Settle();
    // GetTime was called while IsSync was false, yet nothing was sent: a trusted base is enough to
    // hold back a query.
    EXPECT_TRUE(Net->Sent().empty());
    EXPECT_FALSE(NetworkTimeHelper::IsSync);
}

TEST(NetworkTimeReplyTest, TheTransmitTimeIsReadFromBothEras) {
    struct Case {
        const char* name;
        uint32_t seconds;
        uint32_t fraction;
        DateTime expected;
    };
    const uint32_t at2024 = NtpSeconds(At(2024, 1, 1));
    // A fraction counts 1/2^32 second, so 0x80000000 is half a second and 0xFFFFFFFF lies so close
    // to a whole one that it becomes one. Small second counts belong to the era that begins in
    // 2036: noon on 2040-06-01 is stored as 136186304. The fraction of 1 is too little to show in
    // the result, but keeps the packet from counting as one without a transmit time.
    const Case cases[] = {
        {"whole seconds", at2024, 0, At(2024, 1, 1)},
        {"a full fraction is one second", at2024, 0xFFFFFFFFu, At(2024, 1, 1, 0, 0, 1)},
        {"half a second", at2024, 0x80000000u, At(2024, 1, 1) + nanoseconds(500000000)},
        {"last second of the first era", 0xFFFFFFFFu, 0, At(2036, 2, 7, 6, 28, 15)},
        {"first second of the next era", 0, 1, At(2036, 2, 7, 6, 28, 16)},
        {"after 2038", NtpSeconds(At(2040, 6, 1, 12, 0, 0)), 0, At(2040, 6, 1, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetworkTimeHelper::ReadReply(Packet(c.seconds, c.fraction)), c.expected) << c.name;
    }
    // Bytes past the 48th are allowed.
    EXPECT_EQ(NetworkTimeHelper::ReadReply(Packet(at2024, 0, 4, 1, 68)), At(2024, 1, 1));
}

}  // namespace
}  // namespace game
