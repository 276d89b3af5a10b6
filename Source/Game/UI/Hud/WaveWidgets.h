#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Economy/WaveType.h"

namespace game {

class SlicedFilledImage;
class LevelWaveEconomy;

// One icon per wave type, authored in the wave counter.
struct WaveTypeIconPair {
    WaveType Type = WaveType::Default;
    // Sprite path; empty is none.
    std::string Icon;

    void Fields(engine::FieldVisitor& visitor) {
        visitor.Field("Type", Type);
        visitor.Field("Icon", Icon);
    }
};

// A slot of the wave counter: its wave's number and type icon, and a look for the current wave.
class WaveCounterWidget : public AbstractBaseViewUI {
public:
    int Wave() const { return _wave; }
    // Puts the sprite on every icon and the wave number on every label.
    void SetWave(int wave, const std::string& sprite);
    // The current-wave look exactly when current is this slot's wave.
    void CheckNextWave(int current);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<engine::Image>> _icons;
    std::vector<engine::Ref<engine::TextLabel>> _texts;
    engine::Ref<engine::SceneObject> _currWaveContainer;
    engine::Ref<engine::SceneObject> _otherWaveContainer;
    int _wave = 0;
};

// The HUD's row of wave slots over a progress bar. While enabled it follows LevelViewVars.Wave and
// PreparationTimer: the slots show the waves around the current one (the last slot always the level's last
// wave) and the bar fills through the current wave's share as the preparation countdown runs out.
class WaveCounter : public engine::Component {
public:
    void OnWaveChanged(const int& currentWave);
    // Labels the slot with the wave's number and type icon; a wave the level does not have is logged and the
    // slot keeps its label.
    void SetWave(WaveCounterWidget& widget, int wave);
    void OnPreparationTimerChanged(const int& time);

    float FilledWavesCount() const { return _filledWavesCount; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<SlicedFilledImage> _progressBarFill;
    std::vector<engine::Ref<WaveCounterWidget>> _waves;
    std::vector<WaveTypeIconPair> _waveIcons;
    float _filledWavesCount = 0;
};

// A single wave badge for templates.
class WaveWidget : public engine::Component {
public:
    void SetWave(int wave, const std::string& icon, engine::Color bgColor);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _iconBack;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::TextLabel> _waveCounter;
};

// A banner with the previous, current and total wave numbers; showing it restarts its animation.
class NewWaveAnimationWidget : public engine::Component {
public:
    void Init(int wave, int wavesCount, bool show);

    void Fields(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::TextLabel> _prevWaveText;
    engine::Ref<engine::TextLabel> _currWaveText;
    engine::Ref<engine::TextLabel> _totalWaveText;
};

}  // namespace game
