#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentScenes.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Source/Utils/SceneLoader.h"
#include "Tests/Support/EngineTest.h"

using engine::LoadSceneMode;
using game::SceneLoader;
using game::Scenes;

namespace {

class SceneLoaderTest : public zktest::EngineTest {
protected:
    SceneLoaderTest() {
        // Stand-ins of the game's four scenes: each holds one object named after it.
        for (const char* name : {"Loading", "Core", "Gameplay", "Meta", "7"}) {
            engine::SceneManager::Register(name,
                                           [name](engine::Scene&) { engine::SceneObject::Create(name); });
        }
    }

    // Uses the loader's own walk, so comparisons check the order of the scenes as well as their
    // names.
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (engine::Scene* scene : SceneLoader::GetLoadedScenes()) {
            names.push_back(scene->GetName());
        }
        return names;
    }

    std::vector<std::string> Calls;
    // Holds its own copy of the label and adds it when the callback runs, so Calls shows the order
    // of the callbacks and not of the requests.
    SceneLoader::Callback Record(std::string what) {
        return [this, what] { Calls.push_back(what); };
    }
};

TEST_F(SceneLoaderTest, AValueNamesTheSceneOfItsNameAndOthersTheirNumber) {
    EXPECT_EQ(game::SceneName(Scenes::Loading), "Loading");
    EXPECT_EQ(game::SceneName(Scenes::Core), "Core");
    EXPECT_EQ(game::SceneName(Scenes::Gameplay), "Gameplay");
    EXPECT_EQ(game::SceneName(Scenes::Meta), "Meta");
    EXPECT_EQ(game::SceneName(static_cast<Scenes>(7)), "7");
    EXPECT_EQ(game::SceneName(static_cast<Scenes>(-1)), "-1");
}

TEST_F(SceneLoaderTest, TheGamesScenesAreRegisteredUnderTheNamesOfTheValues) {
    engine::SceneManager::Reset();
    content::RegisterScenes();
    for (Scenes scene : {Scenes::Loading, Scenes::Core, Scenes::Gameplay, Scenes::Meta}) {
        EXPECT_TRUE(engine::SceneManager::IsRegistered(game::SceneName(scene))) << game::SceneName(scene);
    }
}

TEST_F(SceneLoaderTest, ALoadByValueCompletesInTheNextFrame) {
    auto operation = SceneLoader::LoadSceneAsync(Scenes::Core, LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    // The operation exists at once, but neither it nor the scene may count as finished before the
    // next frame.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(Scenes::Core));
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Core));
    EXPECT_NE(engine::SceneManager::Find("Core"), nullptr);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled", "Core"}));
}

TEST_F(SceneLoaderTest, ASingleLoadByNameReplacesTheLoadedScenes) {
    SceneLoader::LoadSceneAsync(Scenes::Core, LoadSceneMode::Additive);
    Step();
    auto operation = SceneLoader::LoadSceneAsync("Gameplay", LoadSceneMode::Single);
    ASSERT_NE(operation, nullptr);
    Step();
    // A single load drops both the starting scene and Core, which was added to it, and the new
    // scene becomes the active one.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Gameplay"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Gameplay");
}

TEST_F(SceneLoaderTest, ALoadWithACallbackRunsItOnceTheSceneIsThere) {
    bool loadedAtCall = false;
    int calls = 0;
    SceneLoader::LoadSceneAsync(
        Scenes::Meta,
        [&] {
            ++calls;
            // Asked inside the callback, because a check after the steps could not tell whether
            // the scene was already there when the callback ran.
            loadedAtCall = SceneLoader::IsSceneLoaded(Scenes::Meta);
        },
        LoadSceneMode::Additive);
    EXPECT_EQ(calls, 0);
    // More frames than the load needs, so a callback that ran again in a later frame would be
    // counted.
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loadedAtCall);
}

// Two loads and an unload are under way together. Callbacks come in the order in which the
// operations were started, each with its own label.
TEST_F(SceneLoaderTest, LoadsStartedTogetherEachRunTheirOwnCallback) {
    SceneLoader::LoadSceneAsync(Scenes::Core, Record("core"), LoadSceneMode::Additive);
    SceneLoader::LoadSceneAsync("Gameplay", Record("gameplay"), LoadSceneMode::Additive);
    SceneLoader::UnloadSceneAsync("Untitled", Record("untitled"));
    Step(2);
    EXPECT_EQ(Calls, (std::vector<std::string>{"core", "gameplay", "untitled"}));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Core", "Gameplay"}));
}

TEST_F(SceneLoaderTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    // The throwing callback belongs to the first load, so the second one shows that the error does
    // not stop the callbacks after it. The scene of the failing callback stays loaded.
    SceneLoader::LoadSceneAsync(
        Scenes::Core, [] { throw std::runtime_error("boom"); }, LoadSceneMode::Additive);
    SceneLoader::LoadSceneAsync(Scenes::Meta, Record("meta"), LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(Calls, (std::vector<std::string>{"meta"}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Core));
}

TEST_F(SceneLoaderTest, AValueOutsideTheEnumerationLoadsTheSceneNamedByItsNumber) {
    auto operation = SceneLoader::LoadSceneAsync(static_cast<Scenes>(7), LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    Step();
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("7"));
    EXPECT_TRUE(SceneLoader::IsSceneLoaded(static_cast<Scenes>(7)));
}

TEST_F(SceneLoaderTest, ASceneThatIsNotRegisteredIsLoggedAndItsCallbackNeverRuns) {
    // The number 8 has no registered scene, so no operation comes back and the error names the
    // scene in quotes.
    EXPECT_EQ(SceneLoader::LoadSceneAsync(static_cast<Scenes>(8), LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'8'"));
    // Even a single load, which would replace everything, must leave the current scene alone when
    // its name is unknown, and the callback is dropped rather than called with a failure.
    SceneLoader::LoadSceneAsync("Nowhere", Record("nowhere"), LoadSceneMode::Single);
    Step(2);
    EXPECT_TRUE(Calls.empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "'Nowhere'"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled"}));
}

TEST_F(SceneLoaderTest, UnloadingALoadedSceneByValueOrName) {
    engine::SceneManager::LoadScene("Core", LoadSceneMode::Additive);
    engine::SceneManager::LoadScene("Meta", LoadSceneMode::Additive);
    auto operation = SceneLoader::UnloadSceneAsync(Scenes::Core);
    ASSERT_NE(operation, nullptr);
    // Still loaded: the unload, like a load, takes effect only in the next frame.
    EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Core));
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(Scenes::Core));
    EXPECT_EQ(engine::SceneManager::Find("Core"), nullptr);

    SceneLoader::UnloadSceneAsync(Scenes::Meta, Record("meta"));
    EXPECT_TRUE(Calls.empty());
    Step();
    EXPECT_EQ(Calls, (std::vector<std::string>{"meta"}));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("Meta"));
}

// A scene that is not loaded gives a null operation and no logged error. With a callback the two
// overloads differ: by value the callback is dropped, by name it still runs after one step.
TEST_F(SceneLoaderTest, UnloadingASceneThatIsNotLoadedStartsNothing) {
    EXPECT_EQ(SceneLoader::UnloadSceneAsync(Scenes::Gameplay), nullptr);
    EXPECT_EQ(SceneLoader::UnloadSceneAsync("Gameplay"), nullptr);
    SceneLoader::UnloadSceneAsync(Scenes::Gameplay, Record("by value"));
    Step(2);
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0u);
    // By name with a callback nothing is asked first: the empty operation completes and calls back.
    SceneLoader::UnloadSceneAsync("Gameplay", Record("by name"));
    Step();
    EXPECT_EQ(Calls, (std::vector<std::string>{"by name"}));
}

// Case and a trailing space count, and the empty name matches nothing here, although scenes are
// loaded.
TEST_F(SceneLoaderTest, IsSceneLoadedComparesNamesExactly) {
    engine::SceneManager::LoadScene("Gameplay", LoadSceneMode::Additive);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("Gameplay"));
    EXPECT_TRUE(SceneLoader::IsSceneLoaded(Scenes::Gameplay));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("gameplay"));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("Gameplay "));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(""));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded(Scenes::Meta));
}

TEST_F(SceneLoaderTest, OnlyALoadedSceneBecomesTheActiveOne) {
    engine::SceneManager::LoadScene("Core", LoadSceneMode::Additive);
    engine::SceneManager::LoadScene("Meta", LoadSceneMode::Additive);
    engine::Scene* first = engine::SceneManager::GetActiveScene();
    // Gameplay is registered but not loaded, and 9 is not even registered; both requests leave the
    // active scene as it was.
    SceneLoader::SetActiveScene("Gameplay");
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), first);
    SceneLoader::SetActiveScene(static_cast<Scenes>(9));
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), first);
    SceneLoader::SetActiveScene(Scenes::Meta);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Meta");
    SceneLoader::SetActiveScene("Core");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Core");
    // The overload that takes a scene itself ends in the same state as the others. A null scene,
    // tried last, is ignored, so Meta stays active.
    SceneLoader::SetActiveScene(engine::SceneManager::GetSceneByName("Meta"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Meta");
    SceneLoader::SetActiveScene(nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->GetName(), "Meta");
}

// The walk fixes its count when it begins but looks up scenes as it goes. With two scenes at the
// start, Meta, loaded during the first step, is not visited.
TEST_F(SceneLoaderTest, TheLoadedScenesAreCountedWhenAWalkBegins) {
    engine::SceneManager::LoadScene("Core", LoadSceneMode::Additive);
    std::vector<std::string> walked;
    for (engine::Scene* scene : SceneLoader::GetLoadedScenes()) {
        walked.push_back(scene->GetName());
        if (walked.size() == 1) {
            engine::SceneManager::LoadScene("Meta", LoadSceneMode::Additive);
        }
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Untitled", "Core"}));
    // A new walk counts again.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled", "Core", "Meta"}));

    // Scenes that go during a walk end it early.
    walked.clear();
    for (engine::Scene* scene : SceneLoader::GetLoadedScenes()) {
        walked.push_back(scene->GetName());
        if (walked.size() == 1) {
            // The count is 3 here. With Meta and Core gone after the first step there is no second
            // scene left to look up, so the walk stops instead of handing out a missing one.
            engine::SceneManager::UnloadScene("Meta");
            engine::SceneManager::UnloadScene("Core");
        }
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Untitled"}));
}

}  // namespace
