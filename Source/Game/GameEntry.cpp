#include "Source/Game/GameEntry.h"

#include "Engine/Application/Application.h"
#include "Source/Core/Services/ServiceLocator.h"

namespace game {

void InstallGameEntry() {
    engine::Application::SetEntryHook([] { ServiceLocator::Init(); });
}

}  // namespace game
