/*
 * Keeps a material's float and colour values in two separate lists and finds them by an integer id
 * hashed from the property name. Calls by name hash first and then search by id, so a caller that
 * keeps the id skips the hashing. Ids are not part of the visited fields, so they are rebuilt from
 * the names after each read, before any lookup can match. Copies carry shader, values and ids over
 * and share no property storage with their source.
 */
#include "Engine/Render2D/Material.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/NameHash.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

namespace {

// Linear search that returns the first match or nullptr. The return type follows the list's
// constness, so one template serves both the const and non-const finders. The pointer goes stale
// once the list grows, since push_back may move the elements.
template <class List>
auto FindById(List& list, int32_t id) -> decltype(list.data()) {
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p.Id == id; });
    return it == list.end() ? nullptr : &*it;
}

// Two names with one id would read each other's values: reported when the material is read.
template <class List>
void CheckClashes(const List& list, const std::string& material) {
    // Each list is checked alone: a float and a colour may share an id because their lookups never
    // mix. With two "Glow" floats of 1 and 2, a lookup by that id stops at the first and yields 1.
    std::set<int32_t> seen;
    for (const auto& p : list) {
        if (!seen.insert(p.Id).second) {
            Log::Error(fmt::format("Material {}: the property '{}' is listed twice or shares its id with another",
                                   material, p.Name));
        }
    }
}

}  // namespace

// Id is left out on purpose: RefreshIds derives it from Name after reading.
void Material::FloatProperty::Fields(FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("Value", Value);
}

void Material::ColorProperty::Fields(FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("Value", Value);
}

int32_t Material::PropertyId(std::string_view name) {
    return NameHash(name);
}

Material::FloatProperty* Material::FindFloat(int32_t id) {
    return FindById(_floats, id);
}
const Material::FloatProperty* Material::FindFloat(int32_t id) const {
    return FindById(_floats, id);
}
Material::ColorProperty* Material::FindColor(int32_t id) {
    return FindById(_colors, id);
}
const Material::ColorProperty* Material::FindColor(int32_t id) const {
    return FindById(_colors, id);
}

void Material::SetFloat(std::string_view name, float value) {
    int32_t id = PropertyId(name);
    if (FloatProperty* p = FindFloat(id)) {
        p->Value = value;
    } else {
        // The id is stored beside the name here, so the new entry can be found without a
        // RefreshIds.
        _floats.push_back({std::string(name), value, id});
    }
}

void Material::SetFloat(int32_t id, float value) {
    if (FloatProperty* p = FindFloat(id)) {
        p->Value = value;
    } else {
        _floats.push_back({std::string(), value, id});
    }
}

float Material::GetFloat(std::string_view name) const {
    return GetFloat(PropertyId(name));
}

float Material::GetFloat(int32_t id) const {
    const FloatProperty* p = FindFloat(id);
    // A missing float and one set to 0 look the same here; HasFloat tells them apart.
    return p ? p->Value : 0.0f;
}

bool Material::HasFloat(int32_t id) const {
    return FindFloat(id) != nullptr;
}

void Material::SetColor(std::string_view name, Color value) {
    int32_t id = PropertyId(name);
    if (ColorProperty* p = FindColor(id)) {
        p->Value = value;
    } else {
        _colors.push_back({std::string(name), value, id});
    }
}

void Material::SetColor(int32_t id, Color value) {
    if (ColorProperty* p = FindColor(id)) {
        p->Value = value;
    } else {
        _colors.push_back({std::string(), value, id});
    }
}

Color Material::GetColor(std::string_view name) const {
    return GetColor(PropertyId(name));
}

Color Material::GetColor(int32_t id) const {
    const ColorProperty* p = FindColor(id);
    return p ? p->Value : Color::White();
}

bool Material::HasColor(int32_t id) const {
    return FindColor(id) != nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    int32_t id = PropertyId(name);
    return HasFloat(id) || HasColor(id);
}

// The ids are copied with the entries, so the copy answers lookups at once. Later changes to
// either material leave the other as it was.
std::unique_ptr<Material> Material::CreateInstance() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(GetName() + " (Instance)");
    copy->Shader = Shader;
    copy->_floats = _floats;
    copy->_colors = _colors;
    return copy;
}

void Material::RefreshIds() {
    for (auto& p : _floats) {
        p.Id = PropertyId(p.Name);
    }
    for (auto& p : _colors) {
        p.Id = PropertyId(p.Name);
    }
}

void Material::Fields(FieldVisitor& visitor) {
    visitor.Field("Shader", Shader);
    visitor.Field("Floats", _floats);
    visitor.Field("Colors", _colors);
    if (visitor.IsReading()) {
        // Must come before the clash checks, which compare ids: entries just read have none of
        // their own yet.
        RefreshIds();
        CheckClashes(_floats, GetName());
        CheckClashes(_colors, GetName());
    }
}

Ref<Material> Material::LoadAsset(std::string_view path) {
    return DataAsset::Load<Material>(path);
}

}  // namespace engine
