#pragma once

#include "Engine/Net/IUdpSocket.h"

namespace engine {

// The machine's UDP socket. The host is resolved with the system resolver at each send; the socket is made
// for the family of the first address that takes the datagram and bound to any local address of it.
class PosixUdpSocket final : public IUdpSocket {
public:
    PosixUdpSocket() = default;
    ~PosixUdpSocket() override;
    PosixUdpSocket(const PosixUdpSocket&) = delete;
    PosixUdpSocket& operator=(const PosixUdpSocket&) = delete;

    std::optional<UdpEndpoint> SendTo(std::string_view host, uint16_t port, std::span<const uint8_t> data,
                                      std::chrono::milliseconds timeout) override;
    std::optional<UdpDatagram> Receive(std::chrono::milliseconds timeout) override;
    void Close() override;

    // Host names come from settings that may be edited remotely: letters, digits, '.', '-', '_' and ':'
    // (address literals), 1 to 253 characters. Anything else is refused before it reaches the resolver.
    static bool IsAcceptableHost(std::string_view host);

private:
    // Makes and binds a socket of the family; closes the previous one.
    void Open(int family);
    // Waits for the events on the socket; false on time-out.
    bool WaitFor(short events, std::chrono::milliseconds timeout);

    int _fd = -1;
    int _family = 0;
};

}  // namespace engine
