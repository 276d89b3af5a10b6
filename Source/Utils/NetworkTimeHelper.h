#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "Engine/Net/IUdpSocket.h"
#include "Source/Core/Event.h"
#include "Source/Utils/DateTime.h"

namespace game {

// A network time query that failed or was refused.
class NetworkTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The trusted clock: UTC time that the player cannot move by changing the device clock. A time base comes
// from one SNTP exchange with a time server (or from the saved-time check), and moves on with the real time
// since start-up. Until there is a base it answers with the device's UTC clock and keeps asking in the
// background, one retry chain at a time. A query that gets no good answer leaves the clock untrusted.
//
// Main thread only. The exchange runs on the thread pool and its result comes back through
// engine::MainThread, so the frame never waits for the network.
class NetworkTimeHelper {
public:
    static constexpr const char* DefaultServerHost = "pool.ntp.org";
    static constexpr uint16_t ServerPort = 123;
    static constexpr size_t PacketSize = 48;
    // Game time between two accepted query starts.
    static constexpr float MinCallInterval = 1.5f;
    static constexpr float RetryDelay = 1.5f;
    // For the send, then for the answer.
    static constexpr std::chrono::milliseconds ExchangeTimeout{2000};
    static constexpr const char* RefusedMessage = "Can't call more then once per 1.5 sec";

    struct NtpResult {
        bool Success = false;
        DateTime Time{};
    };
    using SocketFactory = std::function<std::unique_ptr<engine::IUdpSocket>()>;
    using QueryDone = std::function<void(std::exception_ptr)>;

    // A trusted time base is set; only then does GetTime use it.
    static inline bool IsHaveNotCheatedTime = false;
    // A query has got the server's time; ends the retry chain.
    static inline bool IsSync = false;
    // Raised at the end of every query and when starting one fails; the argument is IsHaveNotCheatedTime.
    static inline Event<bool> OnNetworkTimeGet;

    // The time server's host name, a setting; empty means the default.
    static void SetServerHost(std::string host);
    static const std::string& ServerHost();
    // Where sockets come from; none means the machine's own. Tests give a fake network here.
    static void SetSocketFactory(SocketFactory factory);

    // The trusted UTC time if there is a base, else the device's UTC time (and a query starts unless one
    // is under way).
    static DateTime GetTime(bool force = false);
    // GetTime plus the device's zone offset as measured when the base was set or a query started.
    static DateTime GetLocalTime(bool force = false);
    // Starts a query (unless one is already under way and force is not set) and keeps one retry chain
    // going until a query gets the server's time.
    static void InitNetworkTime(bool force = false);
    // One query: refused within MinCallInterval of the last accepted start unless forced; then it waits
    // for its turn, asks the server and sets the base from a good answer. done gets the query's error
    // (none on success); a refusal calls it inside this call.
    static void GetWorldClockApiTimeAsync(bool force, QueryDone done = {});
    // One exchange on the thread pool; done runs on the main thread with its result or its error.
    static void GetNTPNetworkTimeAsync(std::function<void(NtpResult, std::exception_ptr)> done);

    // The saved-time check: the device's Unix time, the uptime in seconds and the network Unix time, all
    // saved together earlier. When the device clock has moved by the uptime since (give or take 4 s), the
    // saved network time plus that uptime becomes the trusted base. This is how the clock becomes trusted
    // without a network.
    static bool CheckIsSystemHaveValidTime(int64_t unixTime, int64_t progressDataEnvironmentTicks,
                                           int64_t generalStatisticCurrentNetworkTime);
    // The device's uptime in whole seconds; 64-bit, so it does not wrap after weeks of uptime.
    static int64_t GetNativeTimeSecond();
    // The device zone's offset from UTC in whole hours, halves to the even hour.
    static int GetTimeZoneOffset();
    // Trusts the device's UTC clock from now on.
    static void DisableNetworkTime();

    // The wire format.
    static std::array<uint8_t, PacketSize> BuildRequest();
    // The transmit time of a server's reply. Throws NetworkTimeError for a reply that is short, not from a
    // server, from an unsynchronised server or without a transmit time.
    static DateTime ReadReply(std::span<const uint8_t> reply);
    // One blocking exchange (worker thread): success false when the send or the answer is not done in time.
    // Only a datagram from the address asked, port 123, counts as the answer.
    static NtpResult Exchange(engine::IUdpSocket& socket, const std::string& host);

    // State for tests and diagnostics.
    static bool IsRequestInProcess();
    static bool IsRetryScheduled();
    static int OpenQueries();

    static void Reset();

private:
    static void RunNext();
    static void OnExchanged(QueryDone done, NtpResult result, std::exception_ptr error);
    static void Finish(const QueryDone& done, std::exception_ptr error);
    static void ScheduleRetry();
    static void RaiseNetworkTimeGet();
    static void MeasureLocalShift();
};

}  // namespace game
