/*
 * Keeps a time base and the start-up time at which it was taken, and answers with the base plus
 * the real time passed since. Without a base, GetTime starts a query: GetWorldClockApiTimeAsync
 * queues it, RunNext gives it the single slot, a pool thread runs Exchange, and the result returns
 * to the main thread, where OnExchanged sets the base and Finish frees the slot. ScheduleRetry
 * repeats this until a server answer arrives. The shared state has no lock, so the worker gets
 * copies and does not touch it.
 */
#include "Source/Utils/NetworkTimeHelper.h"

#include "Source/Utils/DateTimeUtils.h"

#include <deque>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Core/StaticReset.h"
#include "Engine/Core/ThreadPool.h"
#include "Engine/Net/NetError.h"
#include "Engine/Net/PosixUdpSocket.h"
#include "Engine/Routines/RoutineHandle.h"
#include "Engine/Time/DeviceClock.h"
#include "Engine/Time/Time.h"
#include "Source/Core/Singletons/CoroutineHelper.h"

namespace game {

namespace {

using namespace std::chrono;

// Wide enough for the difference of two 64-bit values: INT64_MAX minus INT64_MIN does not fit in
// int64_t.
__extension__ typedef __int128 Wide;

// 1900-01-01 00:00:00 UTC, where NTP seconds count from.
constexpr DateTime NtpEpoch = sys_days{year(1900) / January / 1};

struct HelperState {
    DateTime Time{};
    float TimeInSyncWithNetworkMoment = 0;
    // The one slot: a query holds it from its turn until it ends; the others wait in order.
    bool SlotTaken = false;
    std::deque<NetworkTimeHelper::QueryDone> Waiting;
    bool IsReqestInProcess = false;
    // Starts at zero, so an unforced query 1.0 s after the first scene load is refused as well.
    float LastCallTime = 0;
    // In hours with a fraction, so an offset of five and a half hours is kept as 5.5.
    double LocalTimeShift = 0;
    // Accepted and not yet ended.
    int OpenQueries = 0;
    engine::RoutineHandle Retry;
    std::string ServerHost = NetworkTimeHelper::DefaultServerHost;
    NetworkTimeHelper::SocketFactory Factory;
    // Bumped by Reset, so that an exchange still in flight from before is dropped when it comes back.
    uint64_t Generation = 0;
};

HelperState& State() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static HelperState state;
    return state;
}

// The constant exists for the side effect of its initialiser, which registers Reset before any
// query can run.
[[maybe_unused]] const bool Registered =
    engine::StaticReset::Register("NetworkTimeHelper", [] { NetworkTimeHelper::Reset(); });

// Rethrowing is the way to reach the message inside an exception_ptr. The pointer must not be
// null; ReportQueryEnd returns earlier in that case.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void ReportQueryEnd(std::exception_ptr error) {
    if (!error) {
        return;
    }
    const std::string message = Describe(error);
    // A refusal is recognised by its text, so the error made in GetWorldClockApiTimeAsync has to
    // carry exactly this constant. It is an expected outcome and is logged as information.
    if (message == NetworkTimeHelper::RefusedMessage) {
        engine::Log::Info(fmt::format("Network time: {}", message));
    } else {
        engine::Log::Warning(fmt::format("Network time query failed: {}", message));
    }
}

// Most significant byte first: 0, 0, 1, 2 gives 258. Each byte is widened to unsigned before the
// shift, so a high first byte cannot run into a sign bit. The caller must make sure that four
// bytes are there.
uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

Wide Distance(Wide a, Wide b) {
    return a > b ? a - b : b - a;
}

}  // namespace

void NetworkTimeHelper::SetServerHost(std::string host) {
    State().ServerHost = host.empty() ? std::string(DefaultServerHost) : std::move(host);
}

const std::string& NetworkTimeHelper::ServerHost() {
    return State().ServerHost;
}

void NetworkTimeHelper::SetSocketFactory(SocketFactory factory) {
    State().Factory = std::move(factory);
}

DateTime NetworkTimeHelper::GetTime(bool force) {
    // Read before the try block, so there is an answer to return even when starting a query
    // throws.
    const DateTime device = engine::DeviceClock::UtcNow();
    try {
        HelperState& s = State();
        if (IsHaveNotCheatedTime) {
            // With a base of 12:00:00 taken 40 s after start-up, a call at 100 s answers 12:01:00.
            // The device clock plays no part.
            const float elapsed = engine::Time::RealtimeSinceStartup() - s.TimeInSyncWithNetworkMoment;
            return s.Time + duration_cast<TimeSpan>(duration<double>(elapsed));
        }
        // Callers may ask for the time very often; while a request is marked as under way, no
        // further one starts from here, not even with force.
        if (!s.IsReqestInProcess) {
            InitNetworkTime(force);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("Network time: {}", e.what()));
    }
    return device;
}

DateTime NetworkTimeHelper::GetLocalTime(bool force) {
    const DateTime utc = GetTime(force);
    return utc + duration_cast<TimeSpan>(duration<double, std::ratio<3600>>(State().LocalTimeShift));
}

void NetworkTimeHelper::MeasureLocalShift() {
    State().LocalTimeShift =
        duration<double, std::ratio<3600>>(engine::DeviceClock::LocalNow() - engine::DeviceClock::UtcNow())
            .count();
}

void NetworkTimeHelper::InitNetworkTime(bool force) {
    HelperState& s = State();
    try {
        // One query on its way at a time; its end decides whether the chain goes on.
        if (force || s.OpenQueries == 0) {
            // Set before the query starts, because Finish clears it and can run inside the call
            // below when IsSync is already set.
            s.IsReqestInProcess = true;
            MeasureLocalShift();
            GetWorldClockApiTimeAsync(force, &ReportQueryEnd);
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("Network time query could not start: {}", e.what()));
        RaiseNetworkTimeGet();
    }
    ScheduleRetry();
}

void NetworkTimeHelper::ScheduleRetry() {
    HelperState& s = State();
    // IsSync ends the chain, not IsHaveNotCheatedTime: a base from the saved-time check or from
    // DisableNetworkTime leaves the retries going until a server has answered.
    if (IsSync || s.Retry.IsRunning()) {
        return;
    }
    const uint64_t generation = s.Generation;
    try {
        s.Retry = CoroutineHelper::After(RetryDelay, [generation] {
            HelperState& state = State();
            if (state.Generation != generation) {
                return;
            }
            // Cleared before the next attempt, so that a handle still counted as running inside
            // its own callback cannot stop ScheduleRetry from continuing the chain.
            state.Retry = {};
            InitNetworkTime(false);
        });
    } catch (const std::exception& e) {
        engine::Log::Warning(fmt::format("Network time retry could not be scheduled: {}", e.what()));
    }
}

void NetworkTimeHelper::GetWorldClockApiTimeAsync(bool force, QueryDone done) {
    HelperState& s = State();
    const float now = engine::Time::TimeSinceSceneLoad();
    const float since = now - s.LastCallTime;
    // Below zero a scene has loaded since the last start: its clock began again, so that start is long ago.
    if (!force && since >= 0 && since < MinCallInterval) {
        // A refusal leaves LastCallTime and OpenQueries alone, so calling too often does not push
        // the next permitted start further away.
        if (done) {
            done(std::make_exception_ptr(NetworkTimeError(RefusedMessage)));
        }
        return;
    }
    s.LastCallTime = now;
    ++s.OpenQueries;
    s.Waiting.push_back(std::move(done));
    RunNext();
}

void NetworkTimeHelper::RunNext() {
    HelperState& s = State();
    if (s.SlotTaken || s.Waiting.empty()) {
        return;
    }
    QueryDone done = std::move(s.Waiting.front());
    s.Waiting.pop_front();
    s.SlotTaken = true;
    // A query that waited while an earlier one got the time ends as a success without asking the
    // server, and so does a forced one.
    if (IsSync) {
        Finish(done, nullptr);
        return;
    }
    const uint64_t generation = s.Generation;
    try {
        GetNTPNetworkTimeAsync([generation, done](NtpResult result, std::exception_ptr error) {
            if (State().Generation == generation) {
                OnExchanged(done, result, error);
            }
        });
    } catch (...) {
        // A query that could not be started must still give back the slot, or those waiting behind
        // it would never get their turn.
        Finish(done, std::current_exception());
    }
}

void NetworkTimeHelper::OnExchanged(QueryDone done, NtpResult result, std::exception_ptr error) {
    if (error) {
        Finish(done, error);
        return;
    }
    if (!result.Success) {
        // No answer is no time: the clock stays as trusted as it was, and the chain asks again.
        Finish(done, std::make_exception_ptr(NetworkTimeError("no answer from the time server in time")));
        return;
    }
    HelperState& s = State();
    // The base and both flags are set before Finish, which passes IsHaveNotCheatedTime to the
    // listeners.
    s.Time = result.Time;
    s.TimeInSyncWithNetworkMoment = engine::Time::RealtimeSinceStartup();
    IsHaveNotCheatedTime = true;
    IsSync = true;
    Finish(done, nullptr);
}

void NetworkTimeHelper::Finish(const QueryDone& done, std::exception_ptr error) {
    HelperState& s = State();
    // The slot is free before listeners and done run, so a query they start can go at once.
    // IsReqestInProcess is cleared after the listeners, so a GetTime call from one of them does
    // not start another query.
    s.SlotTaken = false;
    --s.OpenQueries;
    RaiseNetworkTimeGet();
    s.IsReqestInProcess = false;
    if (done) {
        try {
            done(error);
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("Network time: a query's completion failed: {}", e.what()));
        }
    }
    if (!s.Waiting.empty()) {
        // The next query takes its turn from the main thread's queue, as a resumed wait would.
        const uint64_t generation = s.Generation;
        engine::MainThread::Post([generation] {
            if (State().Generation == generation) {
                RunNext();
            }
        });
    }
}

void NetworkTimeHelper::RaiseNetworkTimeGet() {
    // A throwing listener is stopped here, so Finish still reaches done and the next waiting
    // query.
    try {
        OnNetworkTimeGet.Invoke(IsHaveNotCheatedTime);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("A listener of the network time failed: {}", e.what()));
    }
}

void NetworkTimeHelper::GetNTPNetworkTimeAsync(std::function<void(NtpResult, std::exception_ptr)> done) {
    HelperState& s = State();
    // Factory and host are copied on the main thread, so later changes to the settings do not
    // affect an exchange under way.
    SocketFactory factory = s.Factory;
    if (!factory) {
        factory = [] { return std::make_unique<engine::PosixUdpSocket>(); };
    }
    std::string host = s.ServerHost;
    engine::ThreadPool::Shared().Enqueue([factory, host, done] {
        NtpResult result;
        std::exception_ptr error;
        try {
            std::unique_ptr<engine::IUdpSocket> socket = factory();
            if (!socket) {
                throw engine::NetError("no socket to ask the time server with");
            }
            result = Exchange(*socket, host);
        } catch (...) {
            // An exception cannot leave the worker by itself, so it travels to the main thread as
            // a pointer next to the result.
            error = std::current_exception();
        }
        engine::MainThread::Post([done, result, error] { done(result, error); });
    });
}

std::array<uint8_t, NetworkTimeHelper::PacketSize> NetworkTimeHelper::BuildRequest() {
    std::array<uint8_t, PacketSize> request{};
    request[0] = 0x23;  // leap indicator 0, version 4, mode 3 (client)
    return request;
}

DateTime NetworkTimeHelper::ReadReply(std::span<const uint8_t> reply) {
    if (reply.size() < PacketSize) {
        throw NetworkTimeError(fmt::format("time server reply of {} bytes is too short", reply.size()));
    }
    // The mode is in the low three bits: a first byte of 0x24 gives 4, a server's reply.
    const int mode = reply[0] & 0x7;
    if (mode != 4) {
        throw NetworkTimeError(fmt::format("time server reply is in mode {}, not server mode", mode));
    }
    const int stratum = reply[1];
    if (stratum < 1 || stratum > 15) {
        throw NetworkTimeError(fmt::format("time server reply has stratum {}: not synchronised", stratum));
    }
    // The transmit time takes bytes 40 to 47, the last eight of the packet, which the length check
    // above guarantees.
    const uint32_t seconds = ReadBigEndian(reply, 40);
    const uint32_t fraction = ReadBigEndian(reply, 44);
    if (seconds == 0 && fraction == 0) {
        throw NetworkTimeError("time server reply has no transmit time");
    }
    // The seconds wrap in February 2036: with the top bit clear they count from then.
    int64_t wholeSeconds = seconds;
    if ((seconds & 0x80000000u) == 0) {
        // A count of 100 becomes 4294967396, that is 100 seconds after the wrap.
        wholeSeconds += int64_t{1} << 32;
    }
    // The fraction is scaled to nanoseconds: 0x80000000 gives 500000000. The product stays below
    // 2^63, so neither the multiplication nor the cast overflows.
    const int64_t nanos = static_cast<int64_t>(uint64_t{fraction} * 1000000000u / 4294967295u);
    return NtpEpoch + std::chrono::seconds(wholeSeconds) + nanoseconds(nanos);
}

NetworkTimeHelper::NtpResult NetworkTimeHelper::Exchange(engine::IUdpSocket& socket,
                                                         const std::string& host) {
    const auto request = BuildRequest();
    const std::optional<engine::UdpEndpoint> server =
        socket.SendTo(host, ServerPort, request, ExchangeTimeout);
    if (!server) {
        socket.Close();
        return {};
    }
    // Real time by nature: this waits on the network, on a worker thread.
    const auto deadline = steady_clock::now() + ExchangeTimeout;
    bool warned = false;
    while (true) {
        // What is left is measured against one fixed deadline, so datagrams from elsewhere cannot
        // prolong the wait: one ignored after 500 ms leaves about 1500 ms.
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) {
            socket.Close();
            return {};
        }
        std::optional<engine::UdpDatagram> datagram = socket.Receive(left);
        if (!datagram) {
            socket.Close();
            return {};
        }
        if (datagram->From != *server) {
            // One warning per exchange, so a stream of foreign datagrams does not fill the log.
            if (!warned) {
                engine::Log::Warning(fmt::format("Network time: ignored a datagram from {}, asked {}",
                                                 datagram->From.ToString(), server->ToString()));
                warned = true;
            }
            continue;
        }
        // Closed before ReadReply, which throws on a bad reply; the worker's catch then passes
        // that error on.
        socket.Close();
        return {true, ReadReply(datagram->Data)};
    }
}

bool NetworkTimeHelper::CheckIsSystemHaveValidTime(int64_t unixTime, int64_t progressDataEnvironmentTicks,
                                                   int64_t generalStatisticCurrentNetworkTime) {
    const Wide uptimeChange = Distance(GetNativeTimeSecond(), progressDataEnvironmentTicks);
    const Wide clockChange = Distance(DateTimeUtils::GetCurrentTime(), unixTime);
    // If uptime moved by 3600 s and the device clock by 3603 s, the drift is 3 and the check
    // passes; with 3605 s it is 5 and the state stays as it was.
    const Wide drift = Distance(clockChange, uptimeChange);
    if (drift > 4) {
        return false;
    }
    HelperState& s = State();
    const Wide base = Wide{generalStatisticCurrentNetworkTime} + uptimeChange;
    const Wide limit = Wide{INT64_MAX};
    s.TimeInSyncWithNetworkMoment = engine::Time::RealtimeSinceStartup();
    // The sum is capped at INT64_MAX before it is narrowed, so a huge saved value cannot wrap to a
    // negative time.
    s.Time = DateTimeUtils::UnixTimeToDateTime(static_cast<int64_t>(base > limit ? limit : base));
    IsHaveNotCheatedTime = true;
    MeasureLocalShift();
    return true;
}

int64_t NetworkTimeHelper::GetNativeTimeSecond() {
    return engine::DeviceClock::UptimeMilliseconds() / 1000;
}

int NetworkTimeHelper::GetTimeZoneOffset() {
    // The offset is in minutes: 330 is 5.5 hours and gives 6, while 270 is 4.5 hours and gives 4.
    return engine::Mathf::RoundToInt(static_cast<float>(engine::DeviceClock::ZoneOffset().count()) / 60.0f);
}

void NetworkTimeHelper::DisableNetworkTime() {
    HelperState& s = State();
    // The device clock is read once as the base, so changing it later no longer moves GetTime.
    // IsSync is not touched, so a server answer can still replace this base.
    s.Time = engine::DeviceClock::UtcNow();
    s.TimeInSyncWithNetworkMoment = engine::Time::RealtimeSinceStartup();
    IsHaveNotCheatedTime = true;
    MeasureLocalShift();
    engine::Log::Info("Network time disabled");
}

bool NetworkTimeHelper::IsRequestInProcess() {
    return State().IsReqestInProcess;
}

bool NetworkTimeHelper::IsRetryScheduled() {
    return State().Retry.IsRunning();
}

int NetworkTimeHelper::OpenQueries() {
    return State().OpenQueries;
}

void NetworkTimeHelper::Reset() {
    HelperState& s = State();
    // Taken before the state is replaced, which would set it back to zero and let callbacks from
    // before the reset match again.
    const uint64_t generation = s.Generation + 1;
    // Queries still waiting are dropped without their done being called, and the server host and
    // socket factory return to their defaults.
    s = HelperState{};
    s.Generation = generation;
    IsHaveNotCheatedTime = false;
    IsSync = false;
    OnNetworkTimeGet.Clear();
}

}  // namespace game
