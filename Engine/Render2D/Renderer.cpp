/*
 * Gives each renderer a material of its own, copied from the shared template on waking or on first
 * request, whichever comes first.
 */
#include "Engine/Render2D/Renderer.h"

#include <utility>

#include "Engine/Render2D/SortingLayer.h"
#include "Engine/Scene/FieldVisitor.h"

namespace engine {

int Renderer::LayerIndex() const {
    return SortingLayer::IndexOf(LayerName);
}

void Renderer::SetTemplateMaterial(std::string path) {
    TemplateMaterial.SetPath(std::move(path));
    // Dropping the instance ends references handed out by GetMaterial.
    _material.reset();
    if (_woke) {
        MakeInstance();
    }
}

Material& Renderer::GetMaterial() {
    if (!_material) {
        MakeInstance();
    }
    return *_material;
}

void Renderer::SetMaterialFrom(const Material& source) {
    // The copy is complete before the old material is released, so the source may be this
    // renderer's own material.
    _material = source.CreateInstance();
}

void Renderer::MakeInstance() {
    if (const Material* shared = TemplateMaterial.Get()) {
        _material = shared->CreateInstance();
    } else {
        // Also reached when the template can't be loaded. The instance then exists, so GetMaterial
        // returns it without trying the template again.
        _material = std::make_unique<Material>();
        _material->SetName("Default (Instance)");
    }
}

void Renderer::Awake() {
    _woke = true;
    // A material set before waking is kept. Without a template nothing is made until GetMaterial
    // asks.
    if (!_material && TemplateMaterial.IsSet()) {
        MakeInstance();
    }
}

void Renderer::Fields(FieldVisitor& visitor) {
    visitor.Field("Material", TemplateMaterial);
    visitor.Field("LayerName", LayerName);
    visitor.Field("OrderInLayer", OrderInLayer);
}

}  // namespace engine
