#include "Source/Game/GameEntry.h"

#include "Engine/Application/Application.h"
#include "Engine/Platform/PublisherSdk.h"
#include "Source/Core/Services/ServiceLocator.h"
#include "Source/Settings/NetworkTimeSettings.h"

namespace game {

void InstallGameEntry() {
    engine::Application::SetEntryHook([] {
        // The SDK reads its remote configuration here, before any service asks for an economy table.
        engine::PublisherSdk::Current()->Initialize();
        NetworkTimeSettings::Apply();
        ServiceLocator::Init();
    });
}

}  // namespace game
