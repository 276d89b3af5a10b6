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

// Records every hook it receives as "<tag>.<Hook>" in the log it is made with, from its first hook on:
// AddComponent<HookRecorder>(log, "a") records the Awake and OnEnable that run inside AddComponent.
class HookRecorder : public engine::Component {
public:
    explicit HookRecorder(EventLog& log, std::string tag = "c") : _log(log), _tag(std::move(tag)) {}

    const std::string& Tag() const { return _tag; }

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
    void Add(const char* hook) { _log.Add(_tag + "." + hook); }

    EventLog& _log;
    std::string _tag;
};

}  // namespace zktest
