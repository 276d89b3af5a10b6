#pragma once

namespace game {

// Base of the markers that tools check one field at a time.
class OneByOneAttribute {
public:
    virtual ~OneByOneAttribute() = default;

protected:
    OneByOneAttribute() = default;
};

}  // namespace game
