/*
 * Shows a level's waves on the HUD as a row of numbered slots over a fill bar, and fills a single
 * badge and a banner on request. A change of LevelViewVars.Wave makes OnWaveChanged pick a wave
 * for each slot, while a change of PreparationTimer makes OnPreparationTimerChanged recompute the
 * bar. The two handlers share _filledWavesCount, which the first writes and the second reads, so
 * the wave handler ends by running the timer handler. A slot must be given its wave before it is
 * asked whether that wave is the current one.
 */
#include "Source/Game/UI/Hud/WaveWidgets.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Economy/LevelWaveEconomy.h"
#include "Source/Game/Get.h"
#include "Source/Game/LevelViewVars.h"
#include "Source/Game/UI/Widgets/SlicedFilledImage.h"

namespace game {

ZK_REGISTER_COMPONENT(WaveCounterWidget);
ZK_REGISTER_COMPONENT(WaveCounter);
ZK_REGISTER_COMPONENT(WaveWidget);
ZK_REGISTER_COMPONENT(NewWaveAnimationWidget);

namespace {

void SetLabel(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (engine::TextLabel* l = label.Get()) {
        l->SetText(text);
    }
}

// Returns a pointer into level.Waves, usable only while that container stays unchanged, or null
// when no record has the id. With duplicate ids the first record wins.
const LevelWaveEconomy* FindWave(const LevelEconomy& level, int wave) {
    auto it = std::find_if(level.Waves.begin(), level.Waves.end(),
                           [wave](const LevelWaveEconomy& w) { return w.WaveId == wave; });
    return it == level.Waves.end() ? nullptr : &*it;
}

}  // namespace

// ---- a slot

void WaveCounterWidget::SetWave(int wave, const std::string& sprite) {
    _wave = wave;
    for (const auto& icon : _icons) {
        if (engine::Image* image = icon.Get()) {
            image->SetSprite(sprite);
        }
    }
    for (const auto& text : _texts) {
        SetLabel(text, std::to_string(_wave));
    }
}

// Compares with the _wave that SetWave stored, so it has to run after SetWave, as it does in
// OnWaveChanged.
void WaveCounterWidget::CheckNextWave(int current) {
    if (engine::SceneObject* o = _currWaveContainer.Get()) {
        o->SetActive(current == _wave);
    }
    if (engine::SceneObject* o = _otherWaveContainer.Get()) {
        o->SetActive(current != _wave);
    }
}

void WaveCounterWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_icons", _icons);
    visitor.Field("_texts", _texts);
    visitor.Field("_currWaveContainer", _currWaveContainer);
    visitor.Field("_otherWaveContainer", _otherWaveContainer);
}

// ---- the counter

void WaveCounter::OnEnable() {
    LevelViewVars& vars = Get::LevelViewVars();
    vars.Wave.AddListener(Action<const int&>::Bind<&WaveCounter::OnWaveChanged>(this), true);
    vars.PreparationTimer.AddListener(Action<const int&>::Bind<&WaveCounter::OnPreparationTimerChanged>(this), true);
}

// Removes the same method and object pairs that OnEnable adds; the two lists must be changed
// together.
void WaveCounter::OnDisable() {
    LevelViewVars& vars = Get::LevelViewVars();
    vars.Wave.RemoveListener(Action<const int&>::Bind<&WaveCounter::OnWaveChanged>(this));
    vars.PreparationTimer.RemoveListener(Action<const int&>::Bind<&WaveCounter::OnPreparationTimerChanged>(this));
}

void WaveCounter::OnWaveChanged(const int& currentWave) {
    const LevelEconomy* level = Get::LevelViewVars().LevelEconomy;
    const int n = static_cast<int>(_waves.size());
    if (!level || n == 0) {
        return;
    }
    // Both ends are found by scanning the ids, so the records need not be sorted by WaveId.
    int last = 0;
    int firstOfLevel = level->Waves.empty() ? 0 : level->Waves.front().WaveId;
    for (const LevelWaveEconomy& wave : level->Waves) {
        last = std::max(last, wave.WaveId);
        firstOfLevel = std::min(firstOfLevel, wave.WaveId);
    }
    // The row starts at the current wave until its end would pass the last wave, then it stops
    // moving. With 4 slots and 10 waves, wave 3 gives min(10, 6) - 4 + 1 = 3 and the slots 3, 4,
    // 5, 10; wave 9 gives min(10, 12) - 4 + 1 = 7 and the slots 7, 8, 9, 10.
    const int first = std::min(last, currentWave + n - 1) - n + 1;
    for (int i = 0; i < n; ++i) {
        WaveCounterWidget* slot = _waves[static_cast<size_t>(i)].Get();
        if (!slot) {
            continue;
        }
        const int wave = i == n - 1 ? last : i + first;
        // A level with fewer waves than slots leaves the leading slots before its first wave: they stay
        // empty instead of asking for waves that no level has.
        const bool used = wave >= firstOfLevel;
        slot->GetSceneObject().SetActive(used);
        if (used) {
            SetWave(*slot, wave);
            slot->CheckNextWave(currentWave);
        }
    }
    // Counts the slots to the left of the current wave once the row has stopped moving; before
    // that the current wave is in the first slot and the count is 0. With 4 slots and 10 waves,
    // wave 9 gives 9 + 4 - 1 - 10 = 2, for slots 7 and 8. Hidden leading slots count too: wave 1
    // of 2 also gives 2.
    _filledWavesCount = currentWave + n > last ? static_cast<float>(currentWave + n - 1 - last) : 0.0f;
    // The bar depends on the count just set, so it is redrawn here with the full countdown, which
    // means none of the current share has passed yet.
    if (const LevelWaveEconomy* current = Get::LevelViewVars().WaveEconomy) {
        OnPreparationTimerChanged(current->PrepPhaseTime);
    }
}

void WaveCounter::SetWave(WaveCounterWidget& widget, int wave) {
    const LevelEconomy* level = Get::LevelViewVars().LevelEconomy;
    const LevelWaveEconomy* record = level ? FindWave(*level, wave) : nullptr;
    if (!record) {
        engine::Log::Error(fmt::format("Cannot find wave economy for wave: {}", wave), this);
        return;
    }
    std::string icon;
    auto pair = std::find_if(_waveIcons.begin(), _waveIcons.end(),
                             [record](const WaveTypeIconPair& p) { return p.Type == record->WaveType; });
    if (pair != _waveIcons.end()) {
        icon = pair->Icon;
    }
    widget.SetWave(wave, icon);
}

// The bar is split into equal shares, one per slot, whether or not the slot is shown. An empty
// slot list returns early, which also keeps the division below from dividing by zero.
void WaveCounter::OnPreparationTimerChanged(const int& time) {
    const LevelWaveEconomy* current = Get::LevelViewVars().WaveEconomy;
    SlicedFilledImage* bar = _progressBarFill.Get();
    if (!current || _waves.empty()) {
        return;
    }
    const float share = 1.0f / static_cast<float>(_waves.size());
    // A wave without a countdown shows its share as passed.
    const float passed = current->PrepPhaseTime > 0
                             ? 1.0f - static_cast<float>(time) / static_cast<float>(current->PrepPhaseTime)
                             : 1.0f;
    // With 4 slots, 2 of them filled, and 5 left of a countdown of 20, this is 0.25 * 0.75 + 2 *
    // 0.25 = 0.6875.
    const float fill = share * passed + _filledWavesCount * share;
    if (bar) {
        bar->setFillAmount(fill);
    }
}

void WaveCounter::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_progressBarFill", _progressBarFill);
    visitor.Field("_waves", _waves);
    visitor.Field("_waveIcons", _waveIcons);
}

// ---- the badge and the banner

void WaveWidget::SetWave(int wave, const std::string& icon, engine::Color bgColor) {
    if (engine::Image* back = _iconBack.Get()) {
        back->SetColor(bgColor);
    }
    if (engine::Image* image = _icon.Get()) {
        image->SetSprite(icon);
    }
    SetLabel(_waveCounter, std::to_string(wave));
}

void WaveWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_iconBack", _iconBack);
    visitor.Field("_icon", _icon);
    visitor.Field("_waveCounter", _waveCounter);
}

void NewWaveAnimationWidget::Init(int wave, int wavesCount, bool show) {
    SetLabel(_totalWaveText, fmt::format("/{0}", wavesCount));
    SetLabel(_currWaveText, std::to_string(wave));
    SetLabel(_prevWaveText, std::to_string(wave - 1));
    if (engine::SceneObject* root = _root.Get()) {
        // Switched off even when it is about to be shown: a root that is already active would
        // otherwise see no change and its animation would not start again. The labels are set
        // before this, so the banner appears with its new numbers.
        root->SetActive(false);
        if (show) {
            root->SetActive(true);
        }
    }
}

void NewWaveAnimationWidget::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("_root", _root);
    visitor.Field("_prevWaveText", _prevWaveText);
    visitor.Field("_currWaveText", _currWaveText);
    visitor.Field("_totalWaveText", _totalWaveText);
}

}  // namespace game
