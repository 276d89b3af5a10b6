#pragma once

#include <stdexcept>

namespace game {

// A request to the economy tables that cannot be answered.
class EconomyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
