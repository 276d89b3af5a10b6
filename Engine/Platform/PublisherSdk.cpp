#include "Engine/Platform/PublisherSdk.h"

#include <utility>

#include "Engine/Core/StaticReset.h"
#include "Engine/Platform/LocalPublisherSdk.h"

namespace engine {

namespace {

std::shared_ptr<IPublisherSdk>& Slot() {
    static std::shared_ptr<IPublisherSdk> current;
    return current;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("PublisherSdk", [] { PublisherSdk::Reset(); });

}  // namespace

std::shared_ptr<IPublisherSdk> PublisherSdk::Current() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_shared<LocalPublisherSdk>();
    }
    return slot;
}

void PublisherSdk::Install(std::shared_ptr<IPublisherSdk> sdk) {
    Slot() = std::move(sdk);
}

void PublisherSdk::Reset() {
    Slot().reset();
}

}  // namespace engine
