#pragma once

#include <memory>
#include <vector>

namespace game {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A collection of disposables that are disposed together.
using DisposableList = std::vector<std::shared_ptr<IDisposable>>;

inline void DisposeAll(DisposableList& list) {
    for (auto& disposable : list) {
        if (disposable) {
            disposable->Dispose();
        }
    }
    list.clear();
}

}  // namespace game
