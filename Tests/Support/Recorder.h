#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace zktest {

// A shared list of what happened, in order.
struct EventLog {
    std::vector<std::string> Events;
    void Add(std::string e) { Events.push_back(std::move(e)); }
    void Clear() { Events.clear(); }
};

// Records every hook it receives as "<tag>.<Hook>".
class HookRecorder : public engine::Component {
public:
    EventLog* Log = nullptr;
    std::string Tag = "c";

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Add(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Add("Quit"); }

private:
    void Add(const char* hook) {
        if (Log) {
            Log->Add(Tag + "." + hook);
        }
    }
};

}  // namespace zktest
