#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math/Color.h"
#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Ref.h"

namespace engine {

class FieldVisitor;

// A shader by name and the values of its named float and colour properties. Template materials are JSON
// resources ("Materials/SpriteSaturation" is Resources/Materials/SpriteSaturation.json), shared and never
// changed at run time; a renderer draws with its own instance made from one (Renderer::GetMaterial), so a
// value set on one view never reaches another view of the same template.
class Material : public DataAsset {
public:
    struct FloatProperty {
        std::string Name;
        float Value = 0;
        int32_t Id = 0;  // NameHash(Name), kept in step with the name

        void Fields(FieldVisitor& visitor);
    };
    struct ColorProperty {
        std::string Name;
        Color Value = Color::White();
        int32_t Id = 0;

        void Fields(FieldVisitor& visitor);
    };

    // The shader's name; the desktop backend picks its program by it.
    std::string Shader;

    // The id of a property name; look it up once and keep it.
    static int32_t PropertyId(std::string_view name);

    // Setting a property the material lacks adds it (by id only, it has no name).
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    // 0 when the material has no such float.
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    bool HasFloat(int32_t id) const;

    void SetColor(std::string_view name, Color value);
    void SetColor(int32_t id, Color value);
    // White when the material has no such colour.
    Color GetColor(std::string_view name) const;
    Color GetColor(int32_t id) const;
    bool HasColor(int32_t id) const;

    // Whether it has a float or a colour of that name.
    bool HasProperty(std::string_view name) const;

    const std::vector<FloatProperty>& Floats() const { return _floats; }
    const std::vector<ColorProperty>& Colors() const { return _colors; }

    // A copy with the same shader and values, owned by the caller, named "<name> (Instance)".
    std::unique_ptr<Material> CreateInstance() const;

    void Fields(FieldVisitor& visitor) override;

    static Ref<Material> LoadAsset(std::string_view path);

private:
    FloatProperty* FindFloat(int32_t id);
    const FloatProperty* FindFloat(int32_t id) const;
    ColorProperty* FindColor(int32_t id);
    const ColorProperty* FindColor(int32_t id) const;
    void RefreshIds();

    std::vector<FloatProperty> _floats;
    std::vector<ColorProperty> _colors;
};

}  // namespace engine
