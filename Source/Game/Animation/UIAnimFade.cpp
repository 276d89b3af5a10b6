/*
 * Fades a set of transparency groups and graphics by joining one alpha tween for each into a
 * single sequence, so they share a duration and a curve. VInit records the alpha of each entry,
 * and Fade looks it up by pointer as the target for opening. Initialisation therefore has to come
 * before the first open: an entry with no recorded alpha is faded to 0 in both directions.
 */
#include "Source/Game/Animation/UIAnimFade.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace game {

ZK_REGISTER_COMPONENT(UIAnimFade);

// Returns the loaded asset or, without one, a single set of defaults shared by all instances, so
// callers need no null check. It is not const because LoadData keeps the loaded asset in Data.
const UIAnimFadeData& UIAnimFade::Timings() {
    static const UIAnimFadeData defaults;
    const UIAnimFadeData* data = LoadData(Data, _dataPath);
    return data ? *data : defaults;
}

void UIAnimFade::VInit() {
    // An entry that is missing or listed twice is skipped; the others still remember their alpha.
    for (const auto& ref : Graphics) {
        engine::Graphic* graphic = ref.Get();
        // Skipping a duplicate protects the recorded alpha: with ZeroAlphaFromStart the first pass
        // has already set the graphic to 0, and a second reading would replace the real value with
        // that 0.
        if (!graphic || _standardImageAlphas.contains(graphic)) {
            engine::Log::Warning(fmt::format("UIAnimFade on '{}': a graphic is {}; it is left out",
                                             GetSceneObject().Name(), graphic ? "listed twice" : "missing"),
                                 this);
            continue;
        }
        // The alpha must be read before it is zeroed, or opening would fade to 0.
        _standardImageAlphas[graphic] = graphic->GetColor().a;
        if (ZeroAlphaFromStart) {
            graphic->SetAlpha(0);
        }
    }
    for (const auto& ref : CanvasGroups) {
        engine::CanvasGroup* group = ref.Get();
        if (!group || _standardCanvasGroupAlphas.contains(group)) {
            engine::Log::Warning(fmt::format("UIAnimFade on '{}': a transparency group is {}; it is left out",
                                             GetSceneObject().Name(), group ? "listed twice" : "missing"),
                                 this);
            continue;
        }
        _standardCanvasGroupAlphas[group] = group->Alpha();
        if (ZeroAlphaFromStart) {
            group->SetAlpha(0);
        }
    }
}

void UIAnimFade::HandleTrigger(UITransitionTrigger trigger) {
    // The running fade is killed for every trigger, including one that is neither open nor close
    // and starts nothing new.
    KillSequence();
    if (trigger == UITransitionTrigger::Close) {
        Fade(false);
    } else if (trigger == UITransitionTrigger::Open) {
        Fade(true);
    }
}

void UIAnimFade::Fade(bool in) {
    const UIAnimFadeData& data = Timings();
    float duration = in ? data.DurationIn : data.DurationOut;
    const engine::SampledCurve& curve = in ? data.CurveIn : data.CurveOut;
    engine::Sequence& seq = StartSequence();
    for (const auto& ref : CanvasGroups) {
        engine::CanvasGroup* group = ref.Get();
        if (!group) {
            continue;
        }
        float target = 0;
        if (in) {
            // Uses find, because indexing the map would add an entry for an unknown group. A group
            // recorded at 0.6 opens to 0.6 and closes to 0.
            auto it = _standardCanvasGroupAlphas.find(group);
            target = it == _standardCanvasGroupAlphas.end() ? 0 : it->second;
        }
        seq.Join(engine::Tweens::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
                                     target, duration)
                      .SetEase(curve)
                      .SetTarget(group));
    }
    for (const auto& ref : Graphics) {
        engine::Graphic* graphic = ref.Get();
        if (!graphic) {
            continue;
        }
        float target = 0;
        if (in) {
            auto it = _standardImageAlphas.find(graphic);
            target = it == _standardImageAlphas.end() ? 0 : it->second;
        }
        seq.Join(engine::Tweens::To([graphic] { return graphic->GetColor().a; },
                                     [graphic](float a) { graphic->SetAlpha(a); }, target, duration)
                      .SetEase(curve)
                      .SetTarget(graphic));
    }
}

void UIAnimFade::EndInstantly() {
    CompleteSequence();
}

float UIAnimFade::GetTriggerDuration(UITransitionTrigger trigger) const {
    // The cast is needed because asking for a duration may load the data asset on first use.
    return TriggerDuration(trigger, &const_cast<UIAnimFade*>(this)->Timings());
}

void UIAnimFade::Fields(engine::FieldVisitor& visitor) {
    // What is visited under the name Data is the path; the Data reference itself is not visited
    // and is filled from that path by LoadData.
    visitor.Field("Data", _dataPath);
    visitor.Field("ZeroAlphaFromStart", ZeroAlphaFromStart);
    visitor.Field("CanvasGroups", CanvasGroups);
    visitor.Field("Graphics", Graphics);
}

}  // namespace game
