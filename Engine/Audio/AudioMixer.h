#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class AudioMixer;
class FieldVisitor;

// An output of a mixer that sources play into; groups may feed a parent group.
class MixerGroup : public Object {
public:
    MixerGroup(AudioMixer& mixer, std::string name) : _mixer(&mixer), _name(std::move(name)) {}

    std::string GetName() const override { return _name; }
    AudioMixer& GetMixer() const { return *_mixer; }
    MixerGroup* Parent() const { return _parent; }
    // "<mixer path>:<group name>", how sources name their output in templates.
    std::string Path() const;

    // The group named by a path as Path() gives it; nullptr (logged) when the mixer or group is missing.
    static MixerGroup* Find(std::string_view path);

private:
    friend class AudioMixer;
    AudioMixer* _mixer;
    std::string _name;
    MixerGroup* _parent = nullptr;
};

// A mixer, stored as a JSON resource ("Audio/MainMixer" is Resources/Audio/MainMixer.json):
//
//   {"Groups": [{"Name": "Master"}, {"Name": "Music", "Parent": "Master"}, ...],
//    "Parameters": [{"Name": "MusicVolume", "Group": "Music", "Value": 0}, ...]}
//
// Its exposed parameters are volumes in decibels (0 is the designed level, -80 and below is silence),
// each bound to a group; a group sounds at the sum of its own and its parents' parameters. Every change is
// reported to the audio backend. The parameter values live as long as the loaded mixer.
class AudioMixer : public DataAsset {
public:
    struct ParameterData {
        std::string Name;
        std::string Group;
        float Value = 0;

        void Fields(FieldVisitor& visitor);
    };
    struct GroupData {
        std::string Name;
        std::string Parent;

        void Fields(FieldVisitor& visitor);
    };

    // The resource path it was loaded from.
    const std::string& Path() const { return _path; }

    // nullptr when it has no group of that name.
    MixerGroup* FindGroup(std::string_view name) const;
    std::vector<MixerGroup*> Groups() const;

    // False, changing nothing, when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float decibels);
    // False, leaving the value alone, when no parameter of that name is exposed.
    bool GetFloat(std::string_view name, float& decibels) const;
    std::vector<std::string> ExposedParameters() const;

    // The sum of the parameters bound to the group and to its parents, decibels.
    float GroupAttenuation(const MixerGroup& group) const;

    void Fields(FieldVisitor& visitor) override;

    static Ref<AudioMixer> LoadAsset(std::string_view path);

private:
    struct Parameter {
        std::string Name;
        MixerGroup* Group = nullptr;
        float Authored = 0;
        float Value = 0;
    };

    void Build();
    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;

    std::string _path;
    std::vector<GroupData> _groupData;
    std::vector<ParameterData> _parameterData;
    std::vector<std::unique_ptr<MixerGroup>> _groups;
    std::vector<Parameter> _parameters;
};

}  // namespace engine
