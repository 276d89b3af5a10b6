#pragma once

namespace game {

// A level view that can redraw itself from the level's state. Nothing implements or calls it yet.
class ILevelRefreshView {
public:
    virtual ~ILevelRefreshView() = default;
    virtual void RefreshView() = 0;
};

}  // namespace game
