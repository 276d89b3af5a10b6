/*
 * Plays the part of a UDP network in memory, from a script that a test queues up. Sockets forward
 * to the one network that made them, which records what was sent and hands out the scripted
 * outcomes in order. One mutex guards the network's state, and a condition variable wakes receives
 * that are being held. The queues belong to the network, not to a socket, so a reply goes to
 * whichever socket asks first.
 */
#include "Engine/Net/FakeUdpNetwork.h"

#include <fmt/format.h>

#include "Engine/Net/NetError.h"

namespace engine {

namespace {
// Long enough for any test, short enough that a forgotten hold shows as a failure, not a hang.
constexpr auto HoldLimit = std::chrono::seconds(5);
}  // namespace

void FakeUdpNetwork::AddHost(std::string host, std::string address) {
    std::lock_guard lock(_mutex);
    _hosts[std::move(host)] = std::move(address);
}

// Each outcome serves one send, oldest first; with none queued, a send to a known host succeeds.
void FakeUdpNetwork::QueueSendOutcome(SendOutcome outcome) {
    std::lock_guard lock(_mutex);
    _sendOutcomes.push_back(outcome);
}

void FakeUdpNetwork::QueueReply(std::vector<uint8_t> data, UdpEndpoint from) {
    {
        std::lock_guard lock(_mutex);
        _receives.push_back({ReceiveKind::Reply, UdpDatagram{std::move(data), std::move(from)}, {}});
    }
    _changed.notify_all();
}

// A queued timeout takes its place in the script: the receive that reaches it returns nothing, and
// replies queued later wait for the next calls.
void FakeUdpNetwork::QueueTimeout() {
    {
        std::lock_guard lock(_mutex);
        _receives.push_back({ReceiveKind::Timeout, {}, {}});
    }
    _changed.notify_all();
}

void FakeUdpNetwork::QueueReceiveError(std::string message) {
    {
        std::lock_guard lock(_mutex);
        _receives.push_back({ReceiveKind::Error, {}, std::move(message)});
    }
    _changed.notify_all();
}

// A hold matters only while the receive queue is empty; scripted entries are still handed out at
// once.
void FakeUdpNetwork::HoldReceives() {
    std::lock_guard lock(_mutex);
    _held = true;
}

void FakeUdpNetwork::ReleaseReceives() {
    {
        std::lock_guard lock(_mutex);
        _held = false;
    }
    _changed.notify_all();
}

int FakeUdpNetwork::WaitingReceives() const {
    std::lock_guard lock(_mutex);
    return _waiting;
}

std::vector<FakeUdpNetwork::SentDatagram> FakeUdpNetwork::Sent() const {
    std::lock_guard lock(_mutex);
    return _sent;
}

int FakeUdpNetwork::SocketsMade() const {
    std::lock_guard lock(_mutex);
    return _socketsMade;
}

int FakeUdpNetwork::SocketsOpen() const {
    std::lock_guard lock(_mutex);
    return _socketsOpen;
}

std::unique_ptr<IUdpSocket> FakeUdpNetwork::MakeSocket() {
    {
        std::lock_guard lock(_mutex);
        ++_socketsMade;
        ++_socketsOpen;
    }
    // shared_from_this needs the network to be owned by a shared_ptr already. Each socket then
    // keeps the network alive.
    return std::make_unique<FakeUdpSocket>(shared_from_this());
}

std::optional<UdpEndpoint> FakeUdpNetwork::Send(std::string_view host, uint16_t port,
                                                std::span<const uint8_t> data) {
    std::lock_guard lock(_mutex);
    auto found = _hosts.find(host);
    // An unknown host throws before an outcome is taken, so the queued one is left for the next
    // send.
    if (found == _hosts.end()) {
        throw NetError(fmt::format("Could not resolve {}", host));
    }
    SendOutcome outcome = SendOutcome::Sent;
    if (!_sendOutcomes.empty()) {
        outcome = _sendOutcomes.front();
        _sendOutcomes.pop_front();
    }
    if (outcome == SendOutcome::Fails) {
        throw NetError(fmt::format("Could not send to {}", host));
    }
    // A timed-out send uses up its outcome but never shows in Sent.
    if (outcome == SendOutcome::TimedOut) {
        return std::nullopt;
    }
    UdpEndpoint to{found->second, port};
    _sent.push_back({std::string(host), to, std::vector<uint8_t>(data.begin(), data.end())});
    return to;
}

std::optional<UdpDatagram> FakeUdpNetwork::Receive() {
    std::unique_lock lock(_mutex);
    if (_receives.empty() && _held) {
        ++_waiting;
        _changed.notify_all();
        // The wait gives up the mutex, so that the Queue methods and ReleaseReceives can get in.
        // If HoldLimit runs out first, the queue is still empty and the call ends like a timeout.
        _changed.wait_for(lock, HoldLimit, [this] { return !_receives.empty() || !_held; });
        --_waiting;
    }
    if (_receives.empty()) {
        return std::nullopt;
    }
    ScriptedReceive next = std::move(_receives.front());
    // The entry leaves the queue before it is acted on, so a scripted error is thrown once only.
    _receives.pop_front();
    switch (next.Kind) {
        case ReceiveKind::Reply:
            return std::move(next.Datagram);
        case ReceiveKind::Error:
            throw NetError(next.Message);
        case ReceiveKind::Timeout:
            break;
    }
    return std::nullopt;
}

void FakeUdpNetwork::SocketClosed() {
    std::lock_guard lock(_mutex);
    --_socketsOpen;
}

FakeUdpSocket::FakeUdpSocket(std::shared_ptr<FakeUdpNetwork> network) : _network(std::move(network)) {}

FakeUdpSocket::~FakeUdpSocket() {
    Close();
}

std::optional<UdpEndpoint> FakeUdpSocket::SendTo(std::string_view host, uint16_t port,
                                                 std::span<const uint8_t> data, std::chrono::milliseconds) {
    if (!_open) {
        throw NetError("Send on a closed UDP socket");
    }
    auto to = _network->Send(host, port, data);
    // One successful send opens the way for Receive for good; a later timeout doesn't take it
    // back, and a timeout alone doesn't grant it.
    _hasSent = _hasSent || to.has_value();
    return to;
}

std::optional<UdpDatagram> FakeUdpSocket::Receive(std::chrono::milliseconds) {
    if (!_open || !_hasSent) {
        throw NetError("Receive on a UDP socket that has sent nothing or is closed");
    }
    return _network->Receive();
}

void FakeUdpSocket::Close() {
    // The flag lets an explicit Close be followed by the destructor's without lowering the count
    // of open sockets twice.
    if (_open) {
        _open = false;
        _network->SocketClosed();
    }
}

}  // namespace engine
