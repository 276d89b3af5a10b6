/*
 * Holds one process-wide state: the backend, a typed pointer to it when it is headless, and the
 * output listeners. The backend is made on first use, so callers of Backend always get one, also
 * after Reset.
 */
#include "Engine/Audio/Audio.h"

#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/StaticReset.h"

namespace engine {

namespace {

struct State {
    std::shared_ptr<IAudioBackend> Backend;
    HeadlessAudioBackend* Headless = nullptr;
    std::vector<std::pair<int, Audio::OutputListener>> Listeners;
    int NextId = 1;
};

State& GetState() {
    static State state;
    return state;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("Audio", [] { Audio::Reset(); });

}  // namespace

IAudioBackend& Audio::Backend() {
    State& s = GetState();
    if (!s.Backend) {
        SetBackend(nullptr);
    }
    return *s.Backend;
}

void Audio::SetBackend(std::shared_ptr<IAudioBackend> backend) {
    State& s = GetState();
    if (!backend) {
        auto headless = std::make_shared<HeadlessAudioBackend>();
        // The raw pointer is read before the move, which leaves the local pointer empty.
        s.Headless = headless.get();
        s.Backend = std::move(headless);
        return;
    }
    // The cast gives nullptr for another kind of backend, so Headless never points at a replaced
    // one.
    s.Headless = dynamic_cast<HeadlessAudioBackend*>(backend.get());
    s.Backend = std::move(backend);
}

HeadlessAudioBackend* Audio::Headless() {
    // Called for its side effect: it creates the default backend if there is none yet.
    Backend();
    return GetState().Headless;
}

int Audio::AddOutputListener(OutputListener listener) {
    State& s = GetState();
    int id = s.NextId++;
    s.Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Audio::RemoveOutputListener(int id) {
    std::erase_if(GetState().Listeners, [id](const auto& entry) { return entry.first == id; });
}

void Audio::NotifyOutputChanged(bool deviceChanged) {
    // Iterates over a copy, so a listener may add or remove listeners while it runs; changes count
    // from the next notice.
    auto listeners = GetState().Listeners;
    for (auto& [id, listener] : listeners) {
        if (!listener) {
            continue;
        }
        try {
            listener(deviceChanged);
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Exception in an audio configuration listener: {}", e.what()));
        }
    }
}

// NextId keeps counting, so an id from before the reset can't remove a later listener.
void Audio::Reset() {
    State& s = GetState();
    s.Listeners.clear();
    s.Backend.reset();
    s.Headless = nullptr;
}

}  // namespace engine
