// The particle, animator and sprite shortcuts, and curve offsets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Render2D/ParticleSystem.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Extensions/VexelExtensions.h"
#include "Source/Core/SerializableDictionary/SerializableDictionaries.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using game::VexelExtensions;
using Json = nlohmann::ordered_json;

class RenderExtensionsTest : public zktest::EngineTest {};

TEST_F(RenderExtensionsTest, ParticleShortcutsSetTheEmitterAndSkipAMissingOne) {
    Ref<SceneObject> object = SceneObject::Create("Sparks");
    auto& ps = object->AddComponent<engine::ParticleSystem>();
    VexelExtensions::SetEmissionRateOverTime(&ps, 25);
    VexelExtensions::SetEmissionRateOverDist(&ps, 3);
    VexelExtensions::SetColor(&ps, engine::Color::Red());
    VexelExtensions::SetCurrentParticlesVelocity(&ps, {0, 1, 0});
    EXPECT_EQ(ps.RateOverTime, 25);
    EXPECT_EQ(ps.RateOverDistance, 3);
    EXPECT_EQ(ps.StartColor, engine::Color::Red());
    EXPECT_EQ(ps.LiveParticlesVelocity(), (engine::Vector3{0, 1, 0}));
    // Stopping must leave the particles already in flight, so HasLiveParticles stays true here and
    // turns false only after DestroyAllParticles. Swapping the two steps would no longer tell them
    // apart.
    VexelExtensions::SetPlaying(&ps, false);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.HasLiveParticles());
    VexelExtensions::DestroyAllParticles(&ps);
    EXPECT_FALSE(ps.HasLiveParticles());
    VexelExtensions::SetPlaying(&ps, true);
    EXPECT_TRUE(ps.IsPlaying());

    VexelExtensions::SetPlaying(nullptr, true);
    VexelExtensions::DestroyAllParticles(nullptr);
    VexelExtensions::SetAlpha(nullptr, 0);
}

TEST_F(RenderExtensionsTest, SetAlphaKeepsTheColour) {
    Ref<SceneObject> object = SceneObject::Create("Eyes");
    auto& sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite.Color = {0.2f, 0.4f, 0.6f, 1};
    // Only the fourth component may move, from 1 to 0.25. The other three differ from each other,
    // so a swapped or overwritten channel shows up in the comparison.
    VexelExtensions::SetAlpha(&sprite, 0.25f);
    EXPECT_EQ(sprite.Color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(RenderExtensionsTest, AnimatorShortcutsActOnlyOnParametersOfTheirType) {
    // The controller declares one parameter each of type Bool, Trigger and Float. PointerUp is not
    // among them, so the call that uses it below stands for a missing name.
    engine::Resources::RegisterJson(
        "Animators/Card",
        Json::parse(R"({"Parameters": [{"Name": "IsDragging", "Type": "Bool"}, {"Name": "PointerDown", "Type": "Trigger"},
                                       {"Name": "Blend", "Type": "Float"}],
                        "States": [{"Name": "Idle", "Clip": {"Length": 1, "Loop": true}}]})"));
    Ref<SceneObject> object = SceneObject::Create("Card");
    auto& animator = object->AddComponent<engine::Animator>();
    animator.SetController("Animators/Card");

    VexelExtensions::SetBoolIfAvailable(&animator, "IsDragging", true);
    // The name exists but belongs to a trigger, so this write has to be dropped; otherwise
    // IsTriggerSet below could be true before anything fired it.
    VexelExtensions::SetBoolIfAvailable(&animator, "PointerDown", true);
    VexelExtensions::SetFloatIfAvailable(&animator, "Blend", 0.5f);
    VexelExtensions::SetTriggerIfAvailable(&animator, "PointerUp");
    EXPECT_TRUE(animator.GetBool("IsDragging"));
    EXPECT_FALSE(animator.IsTriggerSet("PointerDown"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.5f);
    // Nothing has fired PointerDown so far, so a plain reset would leave it unset; this shortcut
    // has to end with the trigger set.
    VexelExtensions::ResetTriggerIfAvailable(&animator, "PointerDown");
    EXPECT_TRUE(animator.IsTriggerSet("PointerDown")) << "reset, then fired again";
    EXPECT_TRUE(VexelExtensions::HasParameterOfType(&animator, "Blend", engine::AnimatorParameterType::Float));
    EXPECT_FALSE(VexelExtensions::HasParameterOfType(&animator, "Blend", engine::AnimatorParameterType::Int));
    EXPECT_FALSE(VexelExtensions::HasParameterOfType(nullptr, "Blend", engine::AnimatorParameterType::Float));
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0u) << "a shortcut never asks for what is not there";
}

TEST(OffsetInnerKeysTest, MovesEveryKeyButTheFirstAndTheLast) {
    struct Case {
        std::vector<float> Values;
        std::vector<float> Expected;
    };
    // Curves of zero, one or two keys have no inner key and come back as they were. With four keys
    // and an offset of 0.5, indexes 1 and 2 go from 1 and 2 to 1.5 and 2.5, while both ends stay
    // 0.
    const Case cases[] = {{{}, {}}, {{1}, {1}}, {{1, 2}, {1, 2}}, {{0, 1, 2, 0}, {0, 1.5f, 2.5f, 0}}};
    for (const Case& c : cases) {
        engine::AnimationCurve curve;
        for (size_t i = 0; i < c.Values.size(); ++i) {
            // Each key takes its index as its time and ends with 2, which is read back as
            // SlopeOut, so the loop below can tell that the offset leaves both as they were.
            curve.Keys.push_back({static_cast<float>(i), c.Values[i], 1, 2});
        }
        engine::AnimationCurve moved = VexelExtensions::OffsetInnerKeys(curve, 0.5f);
        ASSERT_EQ(moved.Keys.size(), c.Expected.size());
        for (size_t i = 0; i < c.Expected.size(); ++i) {
            EXPECT_EQ(moved.Keys[i].Value, c.Expected[i]);
            EXPECT_EQ(moved.Keys[i].Time, curve.Keys[i].Time);
            EXPECT_EQ(moved.Keys[i].SlopeOut, 2);
        }
        EXPECT_EQ(curve.Keys.size(), c.Values.size()) << "the source stays";
    }
}

// A view that keeps an effect per marker object.
class EffectTable : public engine::Component {
public:
    game::GameObjectPSDictionary Effects;
    void Fields(engine::FieldVisitor& v) override { v.Field("Effects", Effects); }
};
ZK_REGISTER_COMPONENT(EffectTable);

TEST_F(RenderExtensionsTest, AGameObjectToParticleDictionaryLoadsFromATemplateAndACopyPointsIntoItself) {
    // The dictionary is stored as two parallel lists: entry 0 maps Left to the ParticleSystem on
    // Left/Dust, entry 1 maps Right to null. The refs are paths below the template's root, and the
    // objects they name are declared under children in the same template.
    engine::Templates::Register(
        "Prefabs/Test/Effects",
        Json::parse(R"({"name": "Effects",
            "components": [{"type": "EffectTable", "fields": {"Effects": {
                "m_keys": [{"ref": "Left"}, {"ref": "Right"}],
                "m_values": [{"ref": "Left/Dust", "component": "ParticleSystem"}, null]}}}],
            "children": [{"name": "Left", "children": [{"name": "Dust", "components": [{"type": "ParticleSystem"}]}]},
                         {"name": "Right"}]})"));
    Ref<SceneObject> copy = engine::Instantiate(*engine::Templates::Load("Prefabs/Test/Effects"));
    ASSERT_TRUE(copy);
    auto& table = *copy->GetComponent<EffectTable>();
    ASSERT_EQ(table.Effects.Count(), 2u);
    // The key is the copy's own Left. The lookup succeeds only if instantiation turned the stored
    // paths into references to the copy's objects and not to those of the template.
    Ref<SceneObject> left(copy->Find("Left"));
    const Ref<engine::ParticleSystem>* dust = table.Effects.Find(left);
    ASSERT_TRUE(dust);
    EXPECT_EQ(dust->Get(), copy->Find("Left/Dust")->GetComponent<engine::ParticleSystem>());
    // A null value still makes an entry, which is why the count above is 2. Find returns a pointer
    // to an empty Ref for Right, and it is that Ref which reads as false.
    EXPECT_FALSE(*table.Effects.Find(Ref<SceneObject>(copy->Find("Right"))));
}

}  // namespace
