#pragma once

#include "Source/Core/Event.h"
#include "Source/Core/Observables/IDisposable.h"

namespace game {

// A disposable whose disposal runs its handlers once (they remove a listener from an observable value).
class ObservableDisposable final : public IDisposable {
public:
    Event<> OnDispose;

    void Dispose() override {
        Event<> handlers = OnDispose;
        OnDispose.Clear();
        handlers.Invoke();
    }
};

}  // namespace game
