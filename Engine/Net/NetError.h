#pragma once

#include <stdexcept>

namespace engine {

// A network operation that failed: a host that does not resolve, a socket that cannot be made or used.
class NetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
