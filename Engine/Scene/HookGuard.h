#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

namespace detail {
// Logs the exception being handled, with the component as context. Called from a catch block only.
void LogHookFailure(Component& component, const char* hook);
}  // namespace detail

// Runs one component hook; an exception from it is logged with the component as context and goes no further,
// so one failing component does not stop the frame. Inlined, so a frame walk pays nothing for the guard;
// the logging stays out of line.
template <class F>
[[gnu::always_inline]] inline void GuardHook(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (...) {
        detail::LogHookFailure(component, hook);
    }
}

}  // namespace engine
