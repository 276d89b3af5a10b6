/*
 * Checks that each sprite renderer works on its own copy of a material while the template it came
 * from stays as authored. The fixture writes one material resource and registers one object
 * template that uses it, and View makes separate copies of that object. Values are set on one
 * renderer's instance and then read from other views, from the template material and from copies.
 * Missing materials and missing properties are covered too: they give defaults and no failure.
 */
#include "Engine/Render2D/Material.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

class MaterialTest : public zktest::EngineTest {
protected:
    // The template names its material by resource path without the .json ending, so both parts
    // must exist before View instantiates anything.
    MaterialTest() {
        WriteResource("Materials/SpriteSaturation.json",
                      R"({"Shader": "Sprites/Saturation",
                          "Floats": [{"Name": "_Saturation", "Value": 1}],
                          "Colors": [{"Name": "_Tint", "Value": {"r": 1, "g": 0.5, "b": 0, "a": 1}}]})");
        Templates::Register("Prefabs/Test/Building",
                            Json{{"name", "Building"},
                                 {"components",
                                  Json::array({Json{{"type", "SpriteRenderer"},
                                                    {"fields",
                                                     {{"Sprite", "Sprites/Well"},
                                                      {"Material", "Materials/SpriteSaturation"},
                                                      {"LayerName", "Dynamic"},
                                                      {"OrderInLayer", 3}}}}})}});
    }

    // Loads the same template on each call but returns a renderer on a new copy, which is how two
    // views can share one template material.
    SpriteRenderer& View() {
        Ref<SceneObject> copy = Instantiate(*Templates::Load("Prefabs/Test/Building"));
        return *copy->GetComponent<SpriteRenderer>();
    }
};

TEST_F(MaterialTest, AValueSetOnOneViewDoesNotReachAnotherViewOfTheSameTemplate) {
    // The id is looked up once and kept, so later reads and writes need no search by name.
    static const int32_t saturation = Material::PropertyId("_Saturation");
    SpriteRenderer& first = View();
    SpriteRenderer& second = View();
    ASSERT_TRUE(first.HasMaterialInstance()) << "the instance is made when the object wakes";

    first.GetMaterial().SetFloat(saturation, 0.5f);
    EXPECT_FLOAT_EQ(first.GetMaterial().GetFloat(saturation), 0.5f);
    EXPECT_FLOAT_EQ(second.GetMaterial().GetFloat(saturation), 1.0f);
    EXPECT_FLOAT_EQ(first.GetTemplateMaterial()->GetFloat("_Saturation"), 1.0f) << "the template stays as authored";
    // Both views point to the same template object, yet their own instances are different objects.
    // Were the instances shared, the 0.5 set above would show up in the second view.
    EXPECT_EQ(first.GetTemplateMaterial(), second.GetTemplateMaterial());
    EXPECT_NE(&first.GetMaterial(), &second.GetMaterial());
    EXPECT_EQ(first.GetMaterial().Shader, "Sprites/Saturation");
    EXPECT_EQ(first.GetMaterial().GetColor("_Tint"), (Color{1, 0.5f, 0, 1}));
}

TEST_F(MaterialTest, ACopyKeepsTheRenderersFieldsButNotItsMaterialValues) {
    SpriteRenderer& original = View();
    original.GetMaterial().SetFloat("_Saturation", 0.2f);
    original.FlipX = true;
    original.Color = Color{1, 1, 1, 0.5f};
    // Copies a live object whose saturation is 0.2. Fields such as FlipX and Color carry over,
    // while the material instance is made anew from the template and starts at 1.
    SpriteRenderer& copy = *Instantiate(original.GetSceneObject())->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(copy.FlipX);
    EXPECT_EQ(copy.Color.a, 0.5f);
    EXPECT_EQ(copy.LayerName, "Dynamic");
    EXPECT_EQ(copy.OrderInLayer, 3);
    EXPECT_EQ(copy.Sprite.Path(), "Sprites/Well");
    EXPECT_FLOAT_EQ(copy.GetMaterial().GetFloat("_Saturation"), 1.0f) << "a copy starts from the template";
}

TEST_F(MaterialTest, AMaterialGivenBeforeTheWakeIsKept) {
    Ref<Material> shared = Material::LoadAsset("Materials/SpriteSaturation");
    ASSERT_TRUE(shared);
    // Works on an instance, because setting the value on the loaded asset would change it for
    // everyone who uses that path.
    auto special = shared->CreateInstance();
    special->SetFloat("_Saturation", 0);
    Ref<SceneObject> object = SceneObject::Create("Inactive");
    // Keeps the renderer from waking until both materials have been given.
    object->SetActive(false);
    auto& renderer = object->AddComponent<SpriteRenderer>();
    renderer.TemplateMaterial = AssetRef<Material>("Materials/SpriteSaturation");
    renderer.SetMaterialFrom(*special);
    // Waking is when a renderer normally makes its instance from the template, whose saturation is
    // 1. Reading 0 below shows that the material given earlier was not replaced.
    object->SetActive(true);
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetFloat("_Saturation"), 0.0f);
}

TEST_F(MaterialTest, AMissingMaterialGivesAnEmptyOneAndIsReportedOnce) {
    Ref<SceneObject> object = SceneObject::Create("NoMaterial");
    auto& renderer = object->AddComponent<SpriteRenderer>();
    renderer.SetTemplateMaterial("Materials/Nowhere");
    EXPECT_FALSE(renderer.GetMaterial().HasProperty("_Saturation"));
    EXPECT_EQ(renderer.GetMaterial().GetFloat("_Saturation"), 0.0f);
    // Asks for the missing template once more; the path must not be reported a second time.
    renderer.GetTemplateMaterial();
    EXPECT_EQ(Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "Materials/Nowhere"));
}

TEST_F(MaterialTest, PropertiesSetByIdOrByNameAreTheSameProperty) {
    Material material;
    material.SetFloat("_StrongTintFade", 0.75f);
    EXPECT_TRUE(material.HasFloat(Material::PropertyId("_StrongTintFade")));
    material.SetFloat(Material::PropertyId("_StrongTintFade"), 0.25f);
    // One entry after setting by name and then by id shows that both lead to the same key, with
    // the later value replacing the earlier one.
    EXPECT_EQ(material.Floats().size(), 1u);
    EXPECT_FLOAT_EQ(material.GetFloat("_StrongTintFade"), 0.25f);
    // A missing colour reads as white, while a missing float reads as 0.
    EXPECT_EQ(material.GetColor("_Missing"), Color::White());
}

}  // namespace
}  // namespace engine
