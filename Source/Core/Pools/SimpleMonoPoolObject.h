#pragma once

#include "Engine/Scene/Component.h"
#include "Source/Core/Pools/IMonoPoolObject.h"

namespace game {

// A poolable component for templates that need no behaviour of their own.
class SimpleMonoPoolObject : public engine::Component, public IMonoPoolObject {
public:
    void OnSpawnFromPool() override {}
    void OnReturnToPool() override {}
};

}  // namespace game
