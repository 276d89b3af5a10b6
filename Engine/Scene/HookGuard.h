#pragma once

#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace engine {

// Runs one component hook; an exception from it is logged with the component as context and goes no further,
// so one failing component does not stop the frame.
template <class F>
void GuardHook(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in {}.{}: {}", component.GetTypeName(), hook, e.what()),
                   &component);
    } catch (...) {
        Log::Error(fmt::format("Exception in {}.{}", component.GetTypeName(), hook), &component);
    }
}

}  // namespace engine
