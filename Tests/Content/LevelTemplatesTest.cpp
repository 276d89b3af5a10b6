// The shipped level templates, one per background: each is a whole level that the level road, the field,
// the battle and the camera can use as they use the basic one, and every level of the table names one.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Input/Screen.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationGrid.h"
#include "Engine/Resources/Templates.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Economy/LevelBgType.h"
#include "Source/Economy/LevelEconomy.h"
#include "Source/Economy/LevelsEconomy.h"
#include "Source/Game/Levels/DynamicOrderInLayerView.h"
#include "Source/Game/Levels/EnemySpawnPriorityBounds.h"
#include "Source/Game/Levels/GateView.h"
#include "Source/Game/Levels/SpawnBounds.h"
#include "Source/Game/Logic/Grid/BoolArray2D.h"
#include "Source/Game/Logic/Grid/GridView.h"
#include "Source/Serialization/EnumNames.h"
#include "Tests/Support/FieldWorld.h"

namespace {

using engine::Vector3;

// The corners and the centre of a box, on the ground.
std::vector<Vector3> Probes(const game::SpawnBounds& bounds) {
    const Vector3 a = bounds.BottomLeft->GetTransform().Position();
    const Vector3 b = bounds.TopRight->GetTransform().Position();
    return {a, b, {a.x, 0, b.z}, {b.x, 0, a.z}, (a + b) * 0.5f};
}

// The object's path below the level's root, as template references write it.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.GetName();
    for (const engine::SceneObject* o = object.GetParent(); o && o->GetParent(); o = o->GetParent()) {
        path = o->GetName() + "/" + path;
    }
    return path;
}

bool Walkable(Vector3 point) {
    const auto hit = engine::Navigation::SamplePosition(point, 0.01f);
    return hit.has_value();
}

bool OnScreen(const engine::Camera& camera, Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::Width()) &&
           p.y <= static_cast<float>(engine::Screen::Height());
}

class LevelTemplatesTest : public zktest::FieldWorldTest, public testing::WithParamInterface<std::string> {};

TEST_P(LevelTemplatesTest, TheBackgroundsTemplateIsAWholeLevel) {
    Boot();
    LoadLevel(GetParam());
    ASSERT_TRUE(LevelObject);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    const game::LevelView& view = *Level().LevelView;
    ASSERT_TRUE(view.Gate && view.Grid && view.HighlightZone && view.GateWanderBounds && view.EnemySpawnBounds &&
                view.BottomLeftEdge && view.TopRightEdge)
        << "every field of the level view is set";
    ASSERT_NE(view.Gate->DamageReceiverTransform(), nullptr);

    // The sorted scenery is listed whole, as the authoring step would list it.
    std::set<std::string> listed;
    for (const auto& entry : view.DynamicOrderInLayerViews) {
        ASSERT_TRUE(entry);
        listed.insert(PathOf(entry->GetSceneObject()));
    }
    std::set<std::string> found;
    for (const auto* sorted : LevelObject->GetComponentsInChildren<game::DynamicOrderInLayerView>(true)) {
        found.insert(PathOf(sorted->GetSceneObject()));
    }
    EXPECT_EQ(listed, found);
    EXPECT_GE(listed.size(), 4u) << "the gate's three sprites and some scenery";

    // The walkable surface spans the level's width and reaches its far corner; the near corner lies further
    // back than the surface, to leave the camera room below the grid for the HUD's framing.
    const Vector3 low = view.BottomLeftEdge->GetTransform().Position();
    const Vector3 high = view.TopRightEdge->GetTransform().Position();
    const auto surface = engine::Navigation::Grid();
    ASSERT_TRUE(surface);
    EXPECT_FLOAT_EQ(surface->Origin().x, low.x);
    EXPECT_GE(surface->Origin().z, low.z);
    EXPECT_FLOAT_EQ(static_cast<float>(surface->Columns()) * surface->CellSize(), high.x - low.x);
    EXPECT_FLOAT_EQ(surface->Origin().z + static_cast<float>(surface->Rows()) * surface->CellSize(), high.z);

    // The camera's band leaves room for the framings on a 9:16 screen: preparation sets the camera 0.104 view
    // half-heights below the grid, battle 0.25 above it, and the band ends a half-height inside each corner.
    const float gridZ = view.Grid->GetTransform().Position().z;
    const float halfHeight = (high.x - low.x) / 2 / (1080.0f / 1920.0f);
    EXPECT_LE(low.z, gridZ - 1.104f * halfHeight) << "room for the preparation framing above the card strip";
    EXPECT_GE(high.z, gridZ + 1.25f * halfHeight) << "room for the battle framing";

    // From near to far: the grid, the gate, the wander area, the enemies' areas, all inside the level.
    const float gateZ = view.Gate->GetTransform().Position().z;
    const Vector3 gridMin = Grid().MinPositionWorld();
    const Vector3 gridMax = Grid().MaxPositionWorld();
    EXPECT_EQ(Grid().GetCell(6, 7) != nullptr && Grid().GetCell(7, 0) == nullptr, true) << "7 x 8 cells";
    EXPECT_GT(gridMin.x, low.x);
    EXPECT_LT(gridMax.x, high.x);
    EXPECT_GT(gridMin.z, low.z);
    EXPECT_LT(gridMax.z, gateZ);
    const Vector3 receiver = view.Gate->DamageReceiverTransform()->Position();
    std::vector<const game::SpawnBounds*> areas{view.GateWanderBounds.Get()};
    for (const auto& bounds : view.EnemySpawnBounds->Bounds()) {
        ASSERT_TRUE(bounds && bounds->HasCorners());
        EXPECT_GT(bounds->BottomLeft->GetTransform().Position().z, gateZ + 5) << "enemies come from afar";
        areas.push_back(bounds.Get());
    }
    EXPECT_EQ(areas.size(), 4u) << "the wander area and three priorities of enemy areas";
    ASSERT_TRUE(view.GateWanderBounds->HasCorners());
    EXPECT_GT(view.GateWanderBounds->BottomLeft->GetTransform().Position().z, gateZ) << "in front of the gate";
    for (const game::SpawnBounds* area : areas) {
        SCOPED_TRACE(area->GetSceneObject().GetName());
        for (const Vector3 probe : Probes(*area)) {
            EXPECT_TRUE(probe.x > low.x && probe.x < high.x && probe.z > low.z && probe.z < high.z);
            EXPECT_TRUE(Walkable(probe)) << probe.x << ", " << probe.z;
            EXPECT_TRUE(engine::Navigation::PathLength(probe, receiver).has_value()) << "reaches the gate";
        }
    }
    // Heroes are born on the grid and walk out through the gate to the wander area.
    const Vector3 wander = Probes(*view.GateWanderBounds).back();
    for (const Vector3 cell : {gridMin, gridMax, (gridMin + gridMax) * 0.5f}) {
        EXPECT_TRUE(engine::Navigation::PathLength(cell, wander).has_value());
    }

    // The zone stands on the grid's first cell and every cell of its shape is a grid cell.
    ASSERT_NE(Zone().View(), nullptr);
    EXPECT_EQ(Zone().Origin().PivotCell.Get(), Grid().GetCell(0, 0));
    EXPECT_EQ(static_cast<int32_t>(Zone().CurrentCells().size()), Zone().Origin().Shape.To2DArray().CountSet());

    // The level camera starts at the near end of its band: the whole grid and the gate are on screen.
    SpawnCamera();
    Step(2);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(OnScreen(*camera, gridMin));
    EXPECT_TRUE(OnScreen(*camera, gridMax));
    EXPECT_TRUE(OnScreen(*camera, receiver));

    // The gate shows its health.
    Level().GateHealth.SetValue(150);
    Step();
    const auto* label = view.Gate->GetComponentInChildren<engine::TextLabel>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text, "150");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

std::vector<std::string> Backgrounds() {
    std::vector<std::string> names;
    for (const auto& [member, name] : game::EnumNames<game::LevelBgType>::Entries) {
        names.emplace_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelTemplatesTest, testing::ValuesIn(Backgrounds()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

class LevelTableTemplatesTest : public zktest::FieldWorldTest {};

TEST_F(LevelTableTemplatesTest, EveryLevelOfTheTableNamesATemplateThatLoadsAndEveryTemplateIsPlayed) {
    Boot();
    std::set<std::string> played;
    for (const game::LevelEconomy& level : game::Get::LevelsEconomy().Levels) {
        const std::string path = "Prefabs/Levels/Level_" + game::EnumToName(level.LevelBg);
        SCOPED_TRACE(path);
        engine::Ref<engine::SceneObject> prototype = engine::Templates::Load(path);
        ASSERT_TRUE(prototype) << "level " << level.LevelId;
        EXPECT_NE(prototype->GetComponent<game::LevelView>(), nullptr);
        played.insert(game::EnumToName(level.LevelBg));
    }
    EXPECT_EQ(played.size(), Backgrounds().size());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
