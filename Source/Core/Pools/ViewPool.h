#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/Pools/ViewGenerator.h"

namespace game {

// The views of one template that one owner (a panel, a popup) holds, taken from the view generator and
// parented under the owner's container.
template <class T>
class ViewPool {
public:
    ViewPool(engine::Transform* container, std::string prefabPath)
        : _container(container), _prefabPath(std::move(prefabPath)) {}

    // The live views held, in the order taken.
    std::vector<T*> SpawnedList() const {
        std::vector<T*> out;
        out.reserve(_spawned.size());
        for (const Entry& e : _spawned) {
            if (e.Liveness.IsAlive()) {
                out.push_back(e.View);
            }
        }
        return out;
    }

    // A view parented under the container (through the view's SetParent). Throws MissingObjectError when
    // the template is missing, which the generator has logged.
    T* GetView(bool isActiveDefault = true) {
        T* view = GetViewWithoutParent(isActiveDefault);
        view->SetParent(_container.Get());
        return view;
    }

    // The same, left where the generator put it.
    T* GetViewWithoutParent(bool isActiveDefault = true) {
        T* view = ViewGenerator::GetOrCreateItemView<T>(_prefabPath, isActiveDefault, false);
        if (!view) {
            throw engine::MissingObjectError("No view could be made from " + _prefabPath);
        }
        _spawned.push_back({view, engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(view))});
        return view;
    }

    // Releases the view when this owner holds it; else nothing.
    void ReleaseView(const T* clone) {
        for (auto it = _spawned.begin(); it != _spawned.end(); ++it) {
            if (it->View == clone) {
                Entry taken = *it;
                _spawned.erase(it);
                if (taken.Liveness.IsAlive()) {
                    ViewGenerator::ReleaseItemView(taken.View);
                }
                return;
            }
        }
    }

    // Releases every view held, in the order taken, and forgets them. Views destroyed meanwhile are skipped.
    void ReleaseAll() {
        std::vector<Entry> taken = std::move(_spawned);
        _spawned.clear();
        for (const Entry& e : taken) {
            if (e.Liveness.IsAlive()) {
                ViewGenerator::ReleaseItemView(e.View);
            }
        }
    }

private:
    struct Entry {
        T* View;
        // Whether View may still be touched.
        engine::Ref<engine::Component> Liveness;
    };

    std::vector<Entry> _spawned;
    engine::Ref<engine::Transform> _container;
    std::string _prefabPath;
};

}  // namespace game
