#pragma once

namespace game {

// A placed building (a logic object with a pooled view). Its behaviour comes with the buildings.
class Building {
public:
    virtual ~Building() = default;
    // Ends the building and frees its cell.
    virtual void Destroy() {}
};

}  // namespace game
