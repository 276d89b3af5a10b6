#include "Engine/Animation/AnimationEvents.h"

#include <map>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {

namespace {

// Nodes of a std::map stay where they are, so the lists handed out by Find stay valid.
std::map<std::string, AnimationEvents::Receivers, std::less<>>& Table() {
    static std::map<std::string, AnimationEvents::Receivers, std::less<>> table;
    return table;
}

}  // namespace

bool AnimationEvents::Register(std::string name, Handler handler) {
    Table()[std::move(name)].push_back(std::move(handler));
    return true;
}

const AnimationEvents::Receivers* AnimationEvents::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

int AnimationEvents::Send(SceneObject& object, const Receivers& receivers, const AnimationEvent& event,
                          const std::function<bool()>& keepGoing) {
    // A method may add or remove components: walk a snapshot, skipping those gone.
    std::vector<Ref<Component>> components;
    components.reserve(object.Components().size());
    for (const auto& c : object.Components()) {
        components.emplace_back(c.get());
    }
    int called = 0;
    for (const Ref<Component>& ref : components) {
        for (const Handler& handler : receivers) {
            Component* component = ref.Get();
            if (!component || (called > 0 && !keepGoing())) {
                return called;
            }
            if (handler(*component, event)) {
                ++called;
                break;
            }
        }
    }
    return called;
}

}  // namespace engine
