/*
 * Checks two singleton bases for scene components: which object becomes the instance, what happens
 * to a duplicate, and when the instance is forgotten or found again. Components wake as soon as
 * they are added, so the order of creation decides the winner, while a duplicate's destruction
 * waits for the end of the frame. The fixture lends its Log to the test component through a global
 * pointer, which lets the tests check the order of initialization and subscriber callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Destroy.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Core/Singletons/MonoSingleton.h"
#include "Source/Core/Singletons/SingletonBehaviour.h"
#include "Tests/Support/EngineTest.h"

using engine::LogLevel;
using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Points to the running fixture's Log and is null between tests, so Init checks it before writing.
std::vector<std::string>* g_log = nullptr;

class Radio : public game::MonoSingleton<Radio> {
public:
    int Inits = 0;

protected:
    void Init() override {
        ++Inits;
        if (g_log) {
            g_log->push_back("Init " + GetSceneObject().Name());
        }
    }
};

class Lantern : public game::SingletonBehaviour<Lantern> {};

class MonoSingletonTest : public zktest::EngineTest {
protected:
    std::vector<std::string> Log;
    MonoSingletonTest() { g_log = &Log; }
    // The base teardown runs while g_log still points to a live Log. The pointer is cleared
    // afterwards, before the fixture and its Log are destroyed.
    void TearDown() override {
        zktest::EngineTest::TearDown();
        g_log = nullptr;
    }

    static Radio& Make(const std::string& name) { return SceneObject::Create(name)->AddComponent<Radio>(); }
};

TEST_F(MonoSingletonTest, TheSecondObjectToWakeDestroysItself) {
    Radio& first = Make("first");
    Radio& second = Make("second");
    EXPECT_EQ(Radio::Instance(), &first);
    // The duplicate is turned away before Init, so set-up done there happens for the winning
    // object alone.
    EXPECT_EQ(second.Inits, 0);
    EXPECT_TRUE(second.GetSceneObject().IsDestroyRequested());
    EXPECT_TRUE(Radio::AwakeDone());
    // Destruction was only requested so far; the frame has to end before the search can find a
    // single Radio.
    Step();
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Radio>().size(), 1u);
    EXPECT_THAT(Log, ElementsAre("Init first"));
}

TEST_F(MonoSingletonTest, ALookupThatFindsTwoObjectsLogsAnErrorAndKeepsTheFirst) {
    Radio& first = Make("first");
    Make("second");  // destroys itself at the end of the frame
    // Quitting forgets the remembered instance; both objects are still loaded.
    static_cast<engine::Component&>(first).OnApplicationQuit();
    EXPECT_FALSE(Radio::HasInstance());
    // With nothing remembered, Instance searches the loaded objects, meets both and logs the
    // error, but still returns the first.
    EXPECT_EQ(Radio::Instance(), &first);
    EXPECT_TRUE(Logs().Contains(
        LogLevel::Error, "[MonoSingleton] Something went really wrong - there should never be more than 1 "));
}

TEST_F(MonoSingletonTest, InstanceNeverCreatesAndADestroyedInstanceCountsAsNone) {
    EXPECT_EQ(Radio::Instance(), nullptr);
    // The scene's one root object is "x" itself, which shows that the Instance call above created
    // nothing.
    EXPECT_TRUE(SceneObject::Create("x")->GetScene()->GetRootObjects().size() == 1);
    Radio& radio = Make("radio");
    EXPECT_TRUE(Radio::HasInstance());
    engine::Destroy(&radio.GetSceneObject());
    Step();
    EXPECT_FALSE(Radio::HasInstance());
    EXPECT_EQ(Radio::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, SubscribeOnInstanceBeforeItExistsRunsOnceWhenItWakesAfterItsInit) {
    int calls = 0;
    Radio::SubscribeOnInstance([&](Radio* radio) {
        ++calls;
        Log.push_back("called with " + radio->GetSceneObject().Name());
    });
    EXPECT_EQ(calls, 0);
    Make("first");
    Make("duplicate");
    // The duplicate adds neither an Init line nor a second call, and the callback comes after
    // Init, so a subscriber gets an initialized instance.
    EXPECT_THAT(Log, ElementsAre("Init first", "called with first"));
    // Once an instance exists the action runs at once.
    Radio::SubscribeOnInstance([&](Radio*) { ++calls; });
    // One call from the first subscription and one from the second make 2; the first is not
    // repeated.
    EXPECT_EQ(calls, 2);
}

TEST_F(MonoSingletonTest, CreateInstanceMakesANamedObjectOrWarnsAboutTheExistingOne) {
    Radio* created = Radio::CreateInstance(true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetSceneObject().Name(), "Radio");
    EXPECT_EQ(created->Inits, 1);
    // A remembered instance is returned as it is, without the warning that the search further down
    // gives.
    EXPECT_EQ(Radio::CreateInstance(true), created);
    // Passing true put the object in the scene that is kept across loads.
    EXPECT_EQ(created->GetSceneObject().GetScene()->GetName(), engine::SceneManager::KeptSceneName);
    EXPECT_FALSE(Logs().Contains(LogLevel::Warning, "You trying to create instance"));

    // An object that exists but is not remembered yet is found, with a warning.
    static_cast<engine::Component&>(*created).OnApplicationQuit();
    EXPECT_EQ(Radio::CreateInstance(false), created);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "[MonoSingleton]: You trying to create instance of"));
}

TEST_F(MonoSingletonTest, SingletonBehaviourKeepsTheFirstAndTheDuplicateWarnsAndGoes) {
    Lantern& first = SceneObject::Create("hall")->AddComponent<Lantern>();
    Lantern& second = SceneObject::Create("porch")->AddComponent<Lantern>();
    EXPECT_EQ(Lantern::GetInstance(), &first);
    EXPECT_TRUE(second.GetSceneObject().IsDestroyRequested());
    // The message is checked in two pieces, leaving out the text between them; the second piece
    // names the object removed first and the one kept last.
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "Duplicate subclass of type ") &&
                Logs().Contains(LogLevel::Warning, "Lantern! eliminating porch while preserving hall"));
    engine::Destroy(&first.GetSceneObject());
    Step();
    EXPECT_EQ(Lantern::GetInstance(), nullptr);
}

}  // namespace
