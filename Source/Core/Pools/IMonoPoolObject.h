#pragma once

namespace game {

// A component that a component pool hands out and takes back. Implementers are components; the pools reach
// their transform and scene object through the component itself.
class IMonoPoolObject {
public:
    virtual ~IMonoPoolObject() = default;

    // Called when the clone is handed out.
    virtual void OnSpawnFromPool() = 0;
    // Called when the clone comes back.
    virtual void OnReturnToPool() = 0;
};

}  // namespace game
