#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Resources/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Events/ViewEventBus.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Tests/Game/UI/PopupFixture.h"

namespace game::testing {

// The popup fixture over the shipped interface templates (Resources/), with a level's state at hand.
class LevelHudTest : public PopupTest {
protected:
    explicit LevelHudTest(std::vector<ServiceRegistration> services = {}) : PopupTest(std::move(services)) {
        engine::Resources::SetRoot(std::filesystem::path(ZK_SOURCE_DIR) / "Resources");
    }

    LevelViewVars& Level() { return Get::LevelViewVars(); }

    // A level whose waves have these ids and types, each with that preparation time; the current wave is
    // the first.
    void SetLevel(const std::vector<std::pair<int, WaveType>>& waves, int prepTime = 10) {
        _level.Waves.clear();
        for (const auto& [id, type] : waves) {
            LevelWaveEconomy wave;
            wave.WaveId = id;
            wave.WaveType = type;
            wave.PrepPhaseTime = prepTime;
            _level.Waves.push_back(wave);
        }
        Level().LevelEconomy = &_level;
        Level().WaveEconomy = _level.Waves.empty() ? nullptr : &_level.Waves.front();
    }
    LevelEconomy& LevelRow() { return _level; }
    void SetCurrentWave(int wave) {
        for (const LevelWaveEconomy& w : _level.Waves) {
            if (w.WaveId == wave) {
                Level().WaveEconomy = &w;
            }
        }
        Level().Wave.SetValue(wave);
    }

    static engine::SceneObject& Child(engine::Component& c, const std::string& path) {
        engine::SceneObject* o = c.GetSceneObject().Find(path);
        if (!o) {
            throw std::logic_error("no object at " + path);
        }
        return *o;
    }

    // Counts the events of a type published on the view bus from now on.
    template <class T>
    struct Heard {
        std::vector<T> Events;
        SubscriptionToken Token;
        Heard() {
            Token = ViewEventBus::Subscribe<T>([this](const T& e) { Events.push_back(e); });
        }
        ~Heard() { ViewEventBus::Unsubscribe(Token); }
        Heard(const Heard&) = delete;
        Heard& operator=(const Heard&) = delete;
    };

private:
    LevelEconomy _level;
};

}  // namespace game::testing
