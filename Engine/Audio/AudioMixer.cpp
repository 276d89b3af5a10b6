/*
 * Turns a mixer's stored group and parameter lists into live groups linked to their parents, and
 * looks them up by name. Reading the fields runs Build, which must finish before lookups find
 * anything. SetFloat then changes the live values and passes them on to the audio backend, while
 * the stored lists stay as they were read. MixerGroup::Find goes the other way, from a path in
 * text to a live group.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/ResourcePath.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

std::string MixerGroup::Path() const {
    return _mixer->Path() + ":" + _name;
}

MixerGroup* MixerGroup::Find(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    // Splits at the last colon, because Build refuses group names that hold one.
    // "Audio/MainMixer:Sfx" gives the mixer "Audio/MainMixer" and the group "Sfx"; an empty half
    // on either side is refused.
    size_t colon = path.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == path.size()) {
        Log::Error(fmt::format("Mixer group '{}' is not of the form <mixer path>:<group>", path));
        return nullptr;
    }
    Ref<AudioMixer> mixer;
    // A refused path throws; it is caught here so that callers have just nullptr to handle.
    try {
        mixer = AudioMixer::LoadAsset(path.substr(0, colon));
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Mixer group '{}': {}", path, e.what()));
        return nullptr;
    }
    if (!mixer) {
        Log::Error(fmt::format("Mixer group '{}': the mixer is missing", path));
        return nullptr;
    }
    MixerGroup* group = mixer->FindGroup(path.substr(colon + 1));
    if (!group) {
        Log::Error(fmt::format("Mixer group '{}': the mixer has no such group", path));
    }
    return group;
}

void AudioMixer::ParameterData::Fields(FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("Group", Group);
    visitor.Field("Value", Value);
}

void AudioMixer::GroupData::Fields(FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("Parent", Parent);
}

MixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups) {
        if (g->GetName() == name) {
            return g.get();
        }
    }
    return nullptr;
}

std::vector<MixerGroup*> AudioMixer::Groups() const {
    std::vector<MixerGroup*> out;
    for (const auto& g : _groups) {
        out.push_back(g.get());
    }
    return out;
}

AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    auto it = std::find_if(_parameters.begin(), _parameters.end(), [name](const auto& p) { return p.Name == name; });
    return it == _parameters.end() ? nullptr : &*it;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    // The cast only reuses the search above, which changes nothing, and the result is const again.
    return const_cast<AudioMixer*>(this)->FindParameter(name);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    Parameter* p = FindParameter(name);
    if (!p) {
        return false;
    }
    // Stored before the backend is told, so GetFloat and GroupAttenuation already give the new
    // value during that call. The value is not clamped.
    p->Value = decibels;
    Audio::Backend().SetMixerParameter(*this, p->Name, decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* p = FindParameter(name);
    if (!p) {
        return false;
    }
    decibels = p->Value;
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> out;
    for (const auto& p : _parameters) {
        out.push_back(p.Name);
    }
    return out;
}

// With Music at -6 dB under Master at -10 dB, Music gives -16 and Master -10. Several parameters
// on one group add up, and a parameter without a group counts nowhere. The walk ends because Build
// refuses parent loops.
float AudioMixer::GroupAttenuation(const MixerGroup& group) const {
    float sum = 0;
    for (const MixerGroup* g = &group; g; g = g->Parent()) {
        for (const auto& p : _parameters) {
            if (p.Group == g) {
                sum += p.Value;
            }
        }
    }
    return sum;
}

// Works in three passes: create the groups, link the parents, then bind the parameters. Bad
// entries are logged and skipped rather than failing the whole mixer.
void AudioMixer::Build() {
    auto error = [this](const std::string& what) { Log::Error(fmt::format("Audio mixer {}: {}", GetName(), what)); };
    // This destroys the earlier groups, so raw pointers from FindGroup or Groups must not be kept
    // across another read.
    _groups.clear();
    _parameters.clear();
    for (const auto& g : _groupData) {
        if (g.Name.empty() || g.Name.find(':') != std::string::npos || FindGroup(g.Name)) {
            error(fmt::format("the group '{}' is unnamed, holds ':' or is listed twice; it is left out", g.Name));
            continue;
        }
        _groups.push_back(std::make_unique<MixerGroup>(*this, g.Name));
    }
    // Linking waits until all groups exist, so a group may name a parent that is listed after it.
    for (const auto& g : _groupData) {
        MixerGroup* group = FindGroup(g.Name);
        if (!group || g.Parent.empty()) {
            continue;
        }
        MixerGroup* parent = FindGroup(g.Parent);
        // A parent that leads back to the group would make its volume endless.
        bool loops = false;
        // Follows the links made so far, which hold no loop, so the walk ends. If A names B and B
        // names A, A is linked to B first; then the walk for B goes from A to B, finds itself, and
        // B stays without a parent. A group naming itself is caught at the first step.
        for (MixerGroup* p = parent; p; p = p->Parent()) {
            loops = loops || p == group;
        }
        if (!parent || loops) {
            error(fmt::format("the group '{}' has the parent '{}', which is missing or makes a loop", g.Name, g.Parent));
            continue;
        }
        group->_parent = parent;
    }
    for (const auto& p : _parameterData) {
        if (p.Name.empty() || FindParameter(p.Name)) {
            error(fmt::format("the parameter '{}' is unnamed or listed twice; it is left out", p.Name));
            continue;
        }
        MixerGroup* group = p.Group.empty() ? nullptr : FindGroup(p.Group);
        // The parameter is still added, without a group: SetFloat and GetFloat work on it, but it
        // affects no group's attenuation.
        if (!p.Group.empty() && !group) {
            error(fmt::format("the parameter '{}' is bound to the missing group '{}'", p.Name, p.Group));
        }
        _parameters.push_back({p.Name, group, p.Value, p.Value});
    }
}

void AudioMixer::Fields(FieldVisitor& visitor) {
    visitor.Field("Groups", _groupData);
    visitor.Field("Parameters", _parameterData);
    // Writing must not rebuild, since that would replace the live groups and put the parameters
    // back to their stored values.
    if (visitor.IsReading()) {
        Build();
    }
}

Ref<AudioMixer> AudioMixer::LoadAsset(std::string_view path) {
    Ref<AudioMixer> mixer = DataAsset::Load<AudioMixer>(path);
    // Set once, so a mixer that Load hands back again keeps its first path.
    if (mixer && mixer->_path.empty()) {
        mixer->_path = ResourcePath::Normalize(path);
    }
    return mixer;
}

}  // namespace engine
