/*
 * Formats an endpoint, bracketing an address that contains a colon to set the port apart.
 */
#include "Engine/Net/UdpEndpoint.h"

#include <fmt/format.h>

namespace engine {

std::string UdpEndpoint::ToString() const {
    if (Address.find(':') != std::string::npos) {
        return fmt::format("[{}]:{}", Address, Port);
    }
    return fmt::format("{}:{}", Address, Port);
}

}  // namespace engine
