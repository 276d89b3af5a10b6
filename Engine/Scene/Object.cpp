/*
 * Gives each object an instance id, counted up atomically from 1, and a liveness block emptied on
 * destruction.
 */
#include "Engine/Scene/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextInstanceId{1};
}

Object::Object() : _instanceId(g_nextInstanceId++), _liveness(std::make_shared<detail::Liveness>()) {
    _liveness->object = this;
}

Object::~Object() {
    MarkDead();
}

}  // namespace engine
