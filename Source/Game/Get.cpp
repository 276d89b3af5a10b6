/*
 * Holds the shared objects behind Get in one static Context and creates each on its first read
 * through Lazy. The economy tables are not part of that state: they are asked of EconomyUtils on
 * each call. Reset empties the Context, after which the next read makes a fresh object, so a
 * reference taken before a Reset must not be used after it.
 */
#include "Source/Game/Get.h"

#include <memory>

#include "Engine/Core/StaticReset.h"
#include "Source/Economy/EconomyUtils.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/TutorialCommonVars.h"
#include "Source/Game/ViewVars.h"
#include "Source/Settings/SettingsLinker.h"
#include "Source/Utils/LocalizationUtils.h"

namespace game {

namespace {

struct Context {
    std::unique_ptr<game::ViewVars> ViewVars;
    std::unique_ptr<game::LevelViewVars> LevelViewVars;
    std::unique_ptr<TutorialCommonVars> TutorVars;
    std::unique_ptr<game::LocalizationUtils> LocalizationUtils;
    std::unique_ptr<SettingsLinker> Settings;
    engine::SynchronizationContext* UiContext = nullptr;
};

Context& State() {
    static Context context;
    return context;
}

// Fills an empty slot with a default-constructed T and returns the object; a filled slot is
// returned as it is. Nothing here locks, so two threads must not make the first read of a slot
// together.
template <class T>
T& Lazy(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
    }
    return *slot;
}

// Its initialiser does the work: it hooks Get::Reset into the engine's static reset while statics
// are constructed.
[[maybe_unused]] const bool Registered = engine::StaticReset::Register("Get", [] { Get::Reset(); });

}  // namespace

game::ViewVars& Get::ViewVars() {
    return Lazy(State().ViewVars);
}

game::LevelViewVars& Get::LevelViewVars() {
    return Lazy(State().LevelViewVars);
}

TutorialCommonVars& Get::TutorialVars() {
    return Lazy(State().TutorVars);
}

bool Get::IsAnyTutorialActive() {
    return TutorialVars().IsTutorialActive.Value();
}

game::LocalizationUtils& Get::LocalizationUtils() {
    return Lazy(State().LocalizationUtils);
}

SettingsLinker& Get::Settings() {
    return Lazy(State().Settings);
}

game::GameEconomy& Get::GameEconomy() {
    return *EconomyUtils::GetEconomy<game::GameEconomy>();
}

game::LevelsEconomy& Get::LevelsEconomy() {
    return *EconomyUtils::GetEconomy<game::LevelsEconomy>();
}

game::ShopEconomy& Get::ShopEconomy() {
    return *EconomyUtils::GetEconomy<game::ShopEconomy>();
}

engine::SynchronizationContext* Get::UiContext() {
    return State().UiContext;
}

void Get::SetUiContext(engine::SynchronizationContext* context) {
    State().UiContext = context;
}

// Leaves the economy tables alone, as they are not kept in Context.
void Get::Reset() {
    Context& s = State();
    s.ViewVars.reset();
    s.LevelViewVars.reset();
    s.TutorVars.reset();
    s.LocalizationUtils.reset();
    s.Settings.reset();
    s.UiContext = nullptr;
}

}  // namespace game
