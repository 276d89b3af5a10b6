/*
 * Names the key and value pairings of SerializableDictionary that fields use. The classes add no
 * state or behaviour and only inherit the base constructors, so lookup, entry order and the stored
 * arrays work as in the template. Being distinct classes, they also give the base's rebuild
 * warning a specific type name to print.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Math/Color.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Core/SerializableDictionary/SerializableDictionary.h"

namespace game {

// The general-purpose named dictionaries that fields are declared with.

class StringStringDictionary : public SerializableDictionary<std::string, std::string> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class StringIntDictionary : public SerializableDictionary<std::string, int32_t> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class IntStringDictionary : public SerializableDictionary<int32_t, std::string> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class IntColorDictionary : public SerializableDictionary<int32_t, engine::Color> {
public:
    using SerializableDictionary::SerializableDictionary;
};

// Only the values are references, so an unset one can be stored; it still delays the rebuild to
// the first use.
class StringTransformDictionary : public SerializableDictionary<std::string, engine::Ref<engine::Transform>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class StringGameObjectDictionary
    : public SerializableDictionary<std::string, engine::Ref<engine::SceneObject>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

// Keys match when they were set to the same object, and an unset key is refused. If the second of
// three stored keys is unset, the rebuild stops there, logs a warning and keeps one entry.
class GameObjectPairDictionary
    : public SerializableDictionary<engine::Ref<engine::SceneObject>, engine::Ref<engine::SceneObject>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class GameObjectPSDictionary
    : public SerializableDictionary<engine::Ref<engine::SceneObject>, engine::Ref<engine::ParticleSystem>> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class IntFloatDictionary : public SerializableDictionary<int32_t, float> {
public:
    using SerializableDictionary::SerializableDictionary;
};

// Sprites are held by resource path.
class StringSpriteDictionary : public SerializableDictionary<std::string, std::string> {
public:
    using SerializableDictionary::SerializableDictionary;
};

class IntIntDictionary : public SerializableDictionary<int32_t, int32_t> {
public:
    using SerializableDictionary::SerializableDictionary;
};

}  // namespace game
