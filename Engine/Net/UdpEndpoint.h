#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A numeric address ("192.0.2.1", "2001:db8::1") and a port.
struct UdpEndpoint {
    std::string Address;
    uint16_t Port = 0;

    bool operator==(const UdpEndpoint&) const = default;
    // "192.0.2.1:123", "[2001:db8::1]:123".
    std::string ToString() const;
};

// One received datagram and who sent it.
struct UdpDatagram {
    std::vector<uint8_t> Data;
    UdpEndpoint From;
};

}  // namespace engine
