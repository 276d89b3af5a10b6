#pragma once

#include <memory>
#include <string>

#include "Engine/Render2D/Material.h"
#include "Engine/Resources/AssetRef.h"
#include "Engine/Scene/Component.h"

namespace engine {

// Base of everything drawn in the world (sprites, lines): the sorting layer and order in layer that place it
// in the draw order (DrawOrder), and its material. The template material ("Material", a resource path) is
// shared; when the object wakes the renderer makes its own instance of it, and every change goes to that
// instance, so one renderer's values never reach another's.
class Renderer : public Component {
public:
    std::string LayerName = "Default";
    int OrderInLayer = 0;
    AssetRef<Material> TemplateMaterial;

    // The layer's position in the sorting layers list.
    int LayerIndex() const;

    // The template material, or nullptr.
    Material* GetTemplateMaterial() const { return TemplateMaterial.Get(); }
    // Another template; the renderer's instance is made from it anew (now when it has woken, else at its
    // wake).
    void SetTemplateMaterial(std::string path);
    // This renderer's own material: made from the template when first needed (an empty material when there
    // is none).
    Material& GetMaterial();
    bool HasMaterialInstance() const { return _material != nullptr; }
    // A new instance of the source becomes this renderer's material.
    void SetMaterialFrom(const Material& source);

    // Drawn: enabled on an active object.
    bool IsDrawn() const { return IsActiveAndEnabled(); }

    // Makes the material instance unless one was given before. Subclasses that override it call it.
    void Awake() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void MakeInstance();

    std::unique_ptr<Material> _material;
    bool _woke = false;
};

}  // namespace engine
