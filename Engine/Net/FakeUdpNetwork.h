#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Net/IUdpSocket.h"

namespace engine {

// A scripted network for tests: sockets made from it resolve the hosts it knows, record what they send and
// receive what the script gives, in order. Thread-safe; never touches the machine's network.
class FakeUdpNetwork : public std::enable_shared_from_this<FakeUdpNetwork> {
public:
    struct SentDatagram {
        std::string Host;
        UdpEndpoint To;
        std::vector<uint8_t> Data;
    };

    enum class SendOutcome {
        Sent,
        TimedOut,  // the send is not done within the time-out
        Fails,     // the socket reports an error
    };

    // The address a host name resolves to; a name never added does not resolve.
    void AddHost(std::string host, std::string address);

    // Outcomes of the next sends, in order; once they run out a send goes through.
    void QueueSendOutcome(SendOutcome outcome);

    // What the next receives give, in order. With an empty script a receive times out at once, unless
    // receives are held.
    void QueueReply(std::vector<uint8_t> data, UdpEndpoint from);
    void QueueTimeout();
    void QueueReceiveError(std::string message);

    // While held, a receive with an empty script waits until something is queued or the hold ends (and
    // at most a few seconds of real time, so that a forgotten hold cannot hang a test run).
    void HoldReceives();
    void ReleaseReceives();
    // The number of receives waiting on the hold now.
    int WaitingReceives() const;

    std::vector<SentDatagram> Sent() const;
    int SocketsMade() const;
    int SocketsOpen() const;

    std::unique_ptr<IUdpSocket> MakeSocket();

private:
    friend class FakeUdpSocket;

    enum class ReceiveKind { Reply, Timeout, Error };
    struct ScriptedReceive {
        ReceiveKind Kind = ReceiveKind::Timeout;
        UdpDatagram Datagram;
        std::string Message;
    };

    std::optional<UdpEndpoint> Send(std::string_view host, uint16_t port, std::span<const uint8_t> data);
    std::optional<UdpDatagram> Receive();
    void SocketClosed();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::string, std::string, std::less<>> _hosts;
    std::deque<SendOutcome> _sendOutcomes;
    std::deque<ScriptedReceive> _receives;
    std::vector<SentDatagram> _sent;
    bool _held = false;
    int _waiting = 0;
    int _socketsMade = 0;
    int _socketsOpen = 0;
};

// A socket of a FakeUdpNetwork.
class FakeUdpSocket final : public IUdpSocket {
public:
    explicit FakeUdpSocket(std::shared_ptr<FakeUdpNetwork> network);
    ~FakeUdpSocket() override;

    std::optional<UdpEndpoint> SendTo(std::string_view host, uint16_t port, std::span<const uint8_t> data,
                                      std::chrono::milliseconds timeout) override;
    std::optional<UdpDatagram> Receive(std::chrono::milliseconds timeout) override;
    void Close() override;

private:
    std::shared_ptr<FakeUdpNetwork> _network;
    bool _open = true;
    bool _hasSent = false;
};

}  // namespace engine
