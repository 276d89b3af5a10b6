/*
 * Checks that NotNull finds a field by name through the object's Fields method and accepts it only
 * if it refers to a live object. The component and the asset here list their fields to a visitor,
 * and Validate is given a field name together with the object to look in. The error message is
 * built from the same two, the field's name and the object's.
 */
#include "Source/Utils/Validation/NotNull.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Resources/DataAsset.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/FieldVisitor.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Utils/Validation/FieldDescription.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using game::FieldDescription;
using game::NotNull;

// Its reference is listed by its own Fields method, one level below the component's fields, so a
// search by the name Inner on the component must not find it.
struct Nested {
    Ref<SceneObject> Inner;
    void Fields(engine::FieldVisitor& v) { v.Field("Inner", Inner); }
};

class Configured : public engine::Component {
public:
    Ref<SceneObject> Target;
    Ref<engine::Component> Other;
    int Count = 3;
    Nested Group;

    void Fields(engine::FieldVisitor& v) override {
        v.Field("Count", Count);
        v.Field("Target", Target);
        v.Field("Group", Group);
        v.Field("Other", Other);
    }
};

class ConfiguredAsset : public engine::DataAsset {
public:
    Ref<SceneObject> Target;
    void Fields(engine::FieldVisitor& v) override { v.Field("Target", Target); }
};

class NotNullTest : public zktest::EngineTest {};

TEST_F(NotNullTest, AReferenceToALiveObjectPassesAndAnythingElseFails) {
    Ref<SceneObject> owner = SceneObject::Create("Owner");
    Ref<SceneObject> live = SceneObject::Create("Live");
    Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    auto& configured = owner->AddComponent<Configured>();
    configured.Group.Inner = live;
    configured.Other = &configured;

    struct Case {
        const char* field;
        Ref<SceneObject> target;
        bool valid;
    };
    // The row with Other passes although Target is null, so only the named field is judged. An
    // unknown name and a field that is not a reference, such as Count, fail even while Target is
    // live.
    const Case cases[] = {
        {"Target", live, true},
        {"Target", nullptr, false},
        {"Target", doomed, false},
        {"Other", nullptr, true},
        {"Missing", live, false},
        {"Count", live, false},
        // Only top-level fields are looked at.
        {"Inner", live, false},
        {"Group", live, false},
    };
    // Destroyed after the table has taken its reference, so that row holds a reference to a dead
    // object, which must count as null.
    engine::DestroyImmediate(doomed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        configured.Target = c.target;
        // A new check for each row, so its message cannot be left over from the row before. The
        // message is expected after a pass as well as after a failure.
        NotNull check;
        EXPECT_EQ(check.Validate(FieldDescription(c.field), configured), c.valid);
        EXPECT_EQ(check.ErrorMessage(),
                  std::string("Property: ") + c.field + "\nObject: Owner\ncannot be NULL");
    }
}

TEST_F(NotNullTest, AnAssetsFieldsAreCheckedAndAnObjectWithoutFieldsFails) {
    ConfiguredAsset asset;
    asset.SetName("Tuning");
    NotNull check;
    EXPECT_FALSE(check.Validate(FieldDescription("Target"), asset));
    // An asset is named by its own name, whereas a component above is named by the scene object
    // that owns it.
    EXPECT_EQ(check.ErrorMessage(), "Property: Target\nObject: Tuning\ncannot be NULL");

    Ref<SceneObject> live = SceneObject::Create("Live");
    asset.Target = live;
    EXPECT_TRUE(check.Validate(FieldDescription("Target"), asset));

    // The object is alive, but it has no field called Target to look at.
    EXPECT_FALSE(check.Validate(FieldDescription("Target"), *live));
}

}  // namespace
