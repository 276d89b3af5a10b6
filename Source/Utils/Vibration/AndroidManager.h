#pragma once

#include <memory>

#include "Engine/Platform/Haptics.h"
#include "Engine/Scene/Component.h"

namespace game {

// The phone's haptic tick, reached through the static member only.
class AndroidManager : public engine::Component {
public:
    // Asks the player view for one clock-tick feedback that ignores the device's own touch-feedback setting.
    class HapticFeedbackManager {
    public:
        // Both read from the platform now, as the view they name may be replaced later.
        HapticFeedbackManager();

        void Execute();

        int HapticFeedbackConstantsKey;

    private:
        std::shared_ptr<engine::IHaptics> _playerView;
    };

    // Makes the manager on first use and runs its Execute.
    static void HapticFeedbackCall();

    static void Reset();

private:
    static std::unique_ptr<HapticFeedbackManager> mHapticFeedbackManager;
};

}  // namespace game
