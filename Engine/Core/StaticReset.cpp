#include "Engine/Core/StaticReset.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
    static std::vector<std::pair<std::string, std::function<void()>>> resets;
    return resets;
}
}  // namespace

bool StaticReset::Register(std::string name, std::function<void()> reset) {
    Resets().emplace_back(std::move(name), std::move(reset));
    return true;
}

void StaticReset::ResetAll() {
    for (auto& [name, reset] : Resets()) {
        reset();
    }
}

}  // namespace engine
