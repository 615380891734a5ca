// Scene loading: start-up settings, permanent and initial scenes, the level swap, duplicates.
#include <gtest/gtest.h>

#include "game/flow/loading_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

// Runs the LoadingManager against small registered scenes and compares the names of the open
// scenes, oldest first, with the expected list. Permanent, Level, Other and Extra are empty, while
// Loading and SecondLoading each create a LoadingManager with its own permanent and initial scene.
// Tests open one of those two, run frames so that the manager can load the rest, and then read
// Open and currentScene.
class Loading : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        for (const char* name : {"Permanent", "Level", "Other", "Extra"}) {
            scenes().Register(name, [](engine::Scene&) {});
        }
        scenes().Register("Loading", [](engine::Scene&) {
            auto* loading = engine::GameObject::Create("loading")->AddComponent<LoadingManager>();
            loading->permanentScenes = {"Permanent"};
            loading->initialScene = "Level";
        });
        scenes().Register("SecondLoading", [](engine::Scene&) {
            auto* loading = engine::GameObject::Create("loading")->AddComponent<LoadingManager>();
            loading->permanentScenes = {"Extra"};
            loading->initialScene = "Other";
        });
    }
    static engine::SceneManager& scenes() { return engine::World::Current().Scenes(); }
    // Loaded scene names, oldest first, without the scene of loose objects.
    static std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (int i = 0; i < scenes().SceneCount(); ++i) names.push_back(scenes().GetSceneAt(i).Name());
        return names;
    }
    void BootLoading() {
        scenes().LoadScene("Loading", engine::LoadSceneMode::Additive);
        Frames(2);
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Loading, StartUpSetsTheAppUpAndLoadsPermanentScenesBeforeTheInitialOne) {
    // Both settings start opposite to the expected values, so the checks below pass only if
    // start-up really changes them.
    engine::Time::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(true);
    BootLoading();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_TRUE(platform.KeepAwake());
    EXPECT_EQ(Open(), (Names{"Loading", "Permanent", "Level"}));
    EXPECT_EQ(LoadingManager::Instance()->currentScene, "Level");
}

TEST_F(Loading, ScenesAlreadyOpenAreNotLoadedAgain) {
    scenes().LoadScene("Permanent", engine::LoadSceneMode::Additive);
    scenes().LoadScene("Level", engine::LoadSceneMode::Additive);
    Frame();
    BootLoading();
    // The scenes opened by hand keep their places ahead of Loading and appear once each.
    // currentScene still becomes Level, although the manager did not load it, so a later swap
    // knows which scene to replace.
    EXPECT_EQ(Open(), (Names{"Permanent", "Level", "Loading"}));
    EXPECT_EQ(LoadingManager::Instance()->currentScene, "Level");
}

TEST_F(Loading, LoadSceneSwapsTheCurrentSceneAndLeavesThePermanentOnes) {
    BootLoading();
    LoadingManager::LoadScene("Other");
    // The name changes at once, while the list of open scenes is checked only after a frame has
    // run.
    EXPECT_EQ(LoadingManager::Instance()->currentScene, "Other");
    Frame();
    EXPECT_EQ(Open(), (Names{"Loading", "Permanent", "Other"}));
    // Reloading the scene in play gives a fresh copy of it.
    LoadingManager::LoadScene("Other");
    Frame();
    EXPECT_EQ(Open(), (Names{"Loading", "Permanent", "Other"}));
}

TEST_F(Loading, WithNoCurrentSceneLoadSceneOnlyLoads) {
    BootLoading();
    for (const char* blank : {"", "  "}) {
        // LoadScene stores Other in currentScene, so the field is blanked again in each round.
        // Otherwise the second round would swap out the first Other and the list would end with a
        // single one.
        LoadingManager::Instance()->currentScene = blank;
        LoadingManager::LoadScene("Other");
        Frame();
    }
    // Level stays open because currentScene no longer names it when LoadScene runs; the two rounds
    // add one Other each.
    EXPECT_EQ(Open(), (Names{"Loading", "Permanent", "Level", "Other", "Other"}));
}

TEST_F(Loading, ASecondLoadingManagerIsLoggedAndDoesNotTakeOver) {
    BootLoading();
    const LoadingManager* first = LoadingManager::Instance();
    scenes().LoadScene("SecondLoading", engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate instance of LoadingManager"));
    EXPECT_EQ(LoadingManager::Instance(), first);
    EXPECT_EQ(first->currentScene, "Level");
    // Neither Extra nor Other is open: the second manager loads none of its own scenes, though the
    // scene that holds it stays.
    EXPECT_EQ(Open(), (Names{"Loading", "Permanent", "Level", "SecondLoading"}));
}
