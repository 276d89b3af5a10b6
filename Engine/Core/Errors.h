#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Use of an object that has been destroyed, through a Ref or a component accessor.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A resource path that is refused, or a resource that is missing or unreadable.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
