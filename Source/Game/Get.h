#pragma once

#include "Engine/Core/SynchronizationContext.h"
#include "Source/Core/Services/ServiceLocator.h"

namespace game {

class ViewVars;
class LevelViewVars;
class TutorialCommonVars;
class LocalizationUtils;
class SettingsLinker;
class GameEconomy;
class LevelsEconomy;
class ShopEconomy;

// The game's static context: the services, the observable view state of the game and of the level, the
// tutorial state, the localisation, the settings assets and the main thread's synchronisation context. Each
// shared object is made on its first read and kept for the run.
class Get {
public:
    // The running service registered under exactly T, or nullptr.
    template <class T>
    static T* Service() {
        return ServiceLocator::Get<T>();
    }

    static game::ViewVars& ViewVars();
    static game::LevelViewVars& LevelViewVars();
    static TutorialCommonVars& TutorialVars();
    // Whether a tutorial module runs, as the tutorial's shared state tells (IsTutorialActive): the one
    // question the features below the tutorial's band ask of it.
    static bool IsAnyTutorialActive();
    static game::LocalizationUtils& LocalizationUtils();
    static SettingsLinker& Settings();

    // The economy tables, each loaded on its first read once the progress is announced, then kept. Before
    // that they throw EconomyError.
    static game::GameEconomy& GameEconomy();
    static game::LevelsEconomy& LevelsEconomy();
    static game::ShopEconomy& ShopEconomy();

    // The main thread's context, captured during start-up before any service's Init; nullptr before.
    static engine::SynchronizationContext* UiContext();
    static void SetUiContext(engine::SynchronizationContext* context);

    static void Reset();
};

}  // namespace game
