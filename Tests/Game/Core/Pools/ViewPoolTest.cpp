/*
 * Tests a pool that hands out UI views built from a template and remembers the ones it has given
 * out. The fixture registers a small template with a view that counts its releases. The views come
 * from ViewGenerator's shared store, so one can be returned there or destroyed without the pool
 * being called, and the tests check that the pool copes with both.
 */
#include "Source/Core/Pools/ViewPool.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Pools/AbstractBaseViewUI.h"
#include "Source/Core/Pools/ViewGenerator.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::SceneObject;
using game::ViewGenerator;
using Json = nlohmann::ordered_json;

class CostWidgetView : public game::AbstractBaseViewUI {
public:
    // A view released twice by mistake would show 2 here.
    int Releases = 0;
    void OnReleased() override { ++Releases; }
};

ZK_REGISTER_COMPONENT(CostWidgetView);

class ViewPoolTest : public zktest::EngineTest {
protected:
    static constexpr const char* Path = "Prefabs/UI/CostWidget";

    // Pool gets the path before the template is registered, which works because no view is
    // requested until the test body runs.
    ViewPoolTest() : Panel(*SceneObject::CreateWithRect("Panel")), Pool(&Panel.GetTransform(), Path) {
        engine::Templates::Register(Path,
                                    Json{{"name", "CostWidget"},
                                         {"rect", true},
                                         {"components", Json::array({Json{{"type", "CostWidgetView"}}})}});
    }

    // Must stay declared before Pool: members are initialised in declaration order, and Pool's
    // initializer reads Panel.
    SceneObject& Panel;
    game::ViewPool<CostWidgetView> Pool;
};

TEST_F(ViewPoolTest, GetViewParentsUnderTheContainerAndRemembersTheOrder) {
    CostWidgetView* a = Pool.GetView();
    CostWidgetView* b = Pool.GetViewWithoutParent();
    EXPECT_EQ(a->GetSceneObject().GetParent(), &Panel);
    EXPECT_EQ(b->GetSceneObject().GetParent(), nullptr);
    EXPECT_EQ(Pool.SpawnedList(), (std::vector<CostWidgetView*>{a, b}));
}

TEST_F(ViewPoolTest, ReleaseAllReleasesEachHeldViewOnceAndSkipsOnesReleasedElsewhere) {
    CostWidgetView* a = Pool.GetView();
    CostWidgetView* b = Pool.GetView();
    CostWidgetView* c = Pool.GetView();
    // Goes past Pool, which handed b out and gets no call about it. This also makes b the oldest
    // release in the store, ahead of a and c.
    ViewGenerator::ReleaseItemView(b);
    Pool.ReleaseAll();
    EXPECT_TRUE(Pool.SpawnedList().empty());
    for (CostWidgetView* view : {a, b, c}) {
        EXPECT_EQ(view->Releases, 1);
        EXPECT_FALSE(view->IsActive());
    }
    EXPECT_EQ(ViewGenerator::Pool().Count("CostWidget"), 3u);
    // The next request reuses the oldest release.
    EXPECT_EQ(Pool.GetView(), b);
}

TEST_F(ViewPoolTest, ReleaseViewOfAViewNotHeldDoesNothing) {
    CostWidgetView* held = Pool.GetView();
    // Same template, but taken straight from the generator, so Pool does not hold it.
    auto* stranger = ViewGenerator::GetOrCreateItemView<CostWidgetView>(Path);
    Pool.ReleaseView(stranger);
    EXPECT_TRUE(stranger->IsActive());
    EXPECT_EQ(stranger->Releases, 0);
    Pool.ReleaseView(held);
    // Has no effect, as the first call already took the view off the list.
    Pool.ReleaseView(held);
    EXPECT_EQ(held->Releases, 1);
    EXPECT_TRUE(Pool.SpawnedList().empty());
}

TEST_F(ViewPoolTest, AHeldViewDestroyedFromOutsideIsSkipped) {
    CostWidgetView* gone = Pool.GetViewWithoutParent();
    CostWidgetView* kept = Pool.GetView();
    engine::Destroy(&gone->GetSceneObject());
    Step();
    EXPECT_EQ(Pool.SpawnedList(), (std::vector<CostWidgetView*>{kept}));
    Pool.ReleaseView(gone);
    Pool.ReleaseAll();
    EXPECT_EQ(kept->Releases, 1);
}

TEST_F(ViewPoolTest, AMissingTemplateThrowsAndHoldsNothing) {
    // Construction accepts an unknown path; the failure comes with the first GetView.
    game::ViewPool<CostWidgetView> missing(&Panel.GetTransform(), "Prefabs/UI/Nowhere");
    EXPECT_THROW(missing.GetView(), engine::MissingObjectError);
    EXPECT_TRUE(missing.SpawnedList().empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Nowhere in absence"));
}

}  // namespace
