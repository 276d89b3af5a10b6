#pragma once

#include <functional>
#include <memory>

#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Audio/IAudioBackend.h"

namespace engine {

// The audio output: the backend that sounds go to (headless unless a backend is set) and the notice that
// the output configuration changed (a device was plugged in or out, the system's output switched). Sources
// advance at FrameStage::Audio. Main thread only.
class Audio {
public:
    Audio() = delete;

    static IAudioBackend& Backend();
    // nullptr goes back to a new headless backend.
    static void SetBackend(std::shared_ptr<IAudioBackend> backend);
    // The headless backend when it is the one in use, else nullptr.
    static HeadlessAudioBackend* Headless();

    using OutputListener = std::function<void(bool deviceChanged)>;
    // Returns an id for RemoveOutputListener.
    static int AddOutputListener(OutputListener listener);
    static void RemoveOutputListener(int id);
    // Tells every listener, in the order they were added; a failing listener is logged and the others are
    // still told.
    static void NotifyOutputChanged(bool deviceChanged);

    // A headless backend and no listeners.
    static void Reset();
};

}  // namespace engine
