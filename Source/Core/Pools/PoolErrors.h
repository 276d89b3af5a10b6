#pragma once

#include <stdexcept>

namespace game {

// A pooled copy asked for as a class it is not.
class PoolCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
