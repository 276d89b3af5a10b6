#pragma once

#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Source/Core/Pools/PoolErrors.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

// A view of the template from the pool, active; nullptr when the template is missing (the pool says so) or
// holds another class of view (logged here), so that a content error costs that one view, not the caller.
template <class T>
T* TakePooledView(std::string_view prefabPath) {
    try {
        return ViewGenerator::GetOrCreateItemView<T>(prefabPath);
    } catch (const PoolCastError& e) {
        engine::Log::Error(fmt::format("The template {} can't be used here: {}", prefabPath, e.what()));
        return nullptr;
    }
}

}  // namespace game
