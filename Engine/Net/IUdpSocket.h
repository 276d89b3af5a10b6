#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Engine/Net/UdpEndpoint.h"

namespace engine {

// One UDP socket, bound to any local address and a port the system chooses. Blocking calls with a
// time-out: use it from a worker thread, never from the main thread.
class IUdpSocket {
public:
    virtual ~IUdpSocket() = default;

    // Resolves the host and sends one datagram to it. Gives the endpoint it went to, or nothing when the
    // send was not done within the time-out. Throws NetError when the host does not resolve or the
    // socket fails.
    virtual std::optional<UdpEndpoint> SendTo(std::string_view host, uint16_t port,
                                              std::span<const uint8_t> data,
                                              std::chrono::milliseconds timeout) = 0;
    // Waits for one datagram from anybody; nothing when none came within the time-out. Throws NetError on
    // a socket error, or when nothing has been sent from this socket yet.
    virtual std::optional<UdpDatagram> Receive(std::chrono::milliseconds timeout) = 0;
    // Releases the socket; later calls fail. Closing twice is harmless.
    virtual void Close() = 0;
};

}  // namespace engine
