/*
 * Checks that a LogicRef follows the life of a LogicObject without owning it. A unique_ptr or a
 * local variable holds the object, handles are taken from it, and once the owner destroys the
 * object its handles read as none and throw MissingObjectError when used. Further tests cover
 * moves, copies, conversion to a base type and Reset.
 */
#include "Source/Core/Liveness/LogicObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Tests/Support/EngineTest.h"

namespace {

using game::LogicObject;
using game::LogicRef;

struct Unit : LogicObject {
    int Health = 10;
};

struct Boss : Unit {
    int Phase = 1;
};

class LogicObjectTest : public zktest::StaticsTest {};

TEST_F(LogicObjectTest, AHandleReadsAsNoneOnceTheOwnerLetsGo) {
    auto owned = std::make_unique<Unit>();
    LogicRef<Unit> handle = owned.get();
    LogicRef<Unit> copy = handle;
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->Health, 10);
    EXPECT_EQ(handle.Get(), owned.get());

    owned.reset();

    EXPECT_FALSE(handle);
    EXPECT_FALSE(copy);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW((void)handle->Health, engine::MissingObjectError);
    EXPECT_THROW((void)*copy, engine::MissingObjectError);
}

TEST_F(LogicObjectTest, AnUnsetHandleIsNoneAndSaysSoWhenUsed) {
    LogicRef<Unit> handle;
    EXPECT_FALSE(handle);
    try {
        (void)*handle;
        FAIL() << "no throw";
    } catch (const engine::MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("is not assigned"), std::string::npos) << e.what();
    }
}

TEST_F(LogicObjectTest, MovingTheOwnershipKeepsTheHandlesAlive) {
    std::vector<std::unique_ptr<Unit>> first;
    first.push_back(std::make_unique<Unit>());
    LogicRef<Unit> handle = first.back().get();
    // Moving the vector hands over the pointers while the Unit stays at its address, so the handle
    // must not notice; only the clear below destroys it.
    std::vector<std::unique_ptr<Unit>> second = std::move(first);
    EXPECT_TRUE(handle);
    second.clear();
    EXPECT_FALSE(handle);
}

TEST_F(LogicObjectTest, ACopyIsANewObjectWithHandlesOfItsOwn) {
    auto original = std::make_unique<Unit>();
    original->Health = 3;
    LogicRef<Unit> toOriginal = original.get();
    auto copy = std::make_unique<Unit>(*original);
    LogicRef<Unit> toCopy = copy.get();
    EXPECT_EQ(copy->Health, 3);
    EXPECT_FALSE(toOriginal == toCopy);

    *copy = *original;  // assignment copies the values, never the identity
    // If the assignment had tied the copy to the original's identity, toCopy would read as none
    // after this.
    original.reset();
    EXPECT_FALSE(toOriginal);
    EXPECT_TRUE(toCopy);
}

TEST_F(LogicObjectTest, AHandleToADerivedObjectConvertsToItsBase) {
    auto boss = std::make_unique<Boss>();
    LogicRef<Boss> toBoss = boss.get();
    LogicRef<Unit> toUnit = toBoss;
    EXPECT_TRUE(toUnit == toBoss);
    EXPECT_TRUE(toUnit == boss.get());
    boss.reset();
    EXPECT_FALSE(toUnit);
    // Converting a handle whose object is gone must give another handle that reads as none, not
    // throw.
    LogicRef<Unit> fromDead = toBoss;
    EXPECT_FALSE(fromDead);
}

TEST_F(LogicObjectTest, ResetForgetsTheObjectWithoutEndingIt) {
    Unit unit;
    LogicRef<Unit> handle = unit;
    LogicRef<Unit> other = unit;
    // Reset acts on this one handle; the unit is a local that is still alive, so other keeps
    // reading it.
    handle.Reset();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(other);
}

}  // namespace
