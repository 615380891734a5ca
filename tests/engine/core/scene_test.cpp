// Scene loads and unloads at the next frame's start, objects kept across loads, templates.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "tests/engine/core/recorder.h"

using engine::GameObject;
using engine::LoadSceneMode;
using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

// Drives a real runtime frame by frame with three registered scenes, so queued loads and lifecycle
// calls run in engine order. Each scene builds one root named after it with a Recorder, whose
// calls land in the shared journal. Scene requests wait for the next Frame, so tests call it
// before they look at the result. Registration order gives the build indices: Logo is 0, Loading 1
// and GameScene 2.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is static and outlives each fixture, so lines left by an earlier test would
        // show in the first Take.
        Journal().clear();
        for (const char* name : {"Logo", "Loading", "GameScene"}) {
            // The builder runs later, at load time. It captures only a pointer, which holds
            // because the names are string literals.
            scenes().Register(name, [name](engine::Scene&) {
                GameObject::Create(std::string(name) + "Root")->AddComponent<Recorder>();
            });
        }
    }
    engine::SceneManager& scenes() { return runtime.world().Scenes(); }
    // Empties the journal as it reads it, so each check sees only the calls made since the last
    // Take.
    Lines Take() { return std::exchange(Journal(), {}); }
    void Frame() { runtime.Frame(1.0 / 30.0); }
    engine::Runtime runtime;
};

TEST_F(Scenes, LoadAndUnloadTakeEffectAtTheNextFrameStart) {
    scenes().LoadScene("GameScene", LoadSceneMode::Additive);
    EXPECT_FALSE(scenes().IsSceneOpen("GameScene"));
    Frame();
    EXPECT_TRUE(scenes().IsSceneOpen("GameScene"));
    EXPECT_EQ(Take(), (Lines{"GameSceneRoot:Awake", "GameSceneRoot:OnEnable", "GameSceneRoot:Start",
                             "GameSceneRoot:Update", "GameSceneRoot:LateUpdate"}));
    // Both requests wait in the queue and run in the order made: the old root gets OnDisable and
    // OnDestroy before the new one gets Awake. The scene still counts as open until then.
    scenes().UnloadScene("GameScene");
    scenes().LoadScene("GameScene", LoadSceneMode::Additive);
    EXPECT_TRUE(scenes().IsSceneOpen("GameScene"));
    Frame();
    EXPECT_EQ(Take(), (Lines{"GameSceneRoot:OnDisable", "GameSceneRoot:OnDestroy", "GameSceneRoot:Awake",
                             "GameSceneRoot:OnEnable", "GameSceneRoot:Start", "GameSceneRoot:Update",
                             "GameSceneRoot:LateUpdate"}));
    EXPECT_EQ(scenes().SceneCount(), 1);
}

TEST_F(Scenes, LoadByBuildIndexReplacesTheActiveScene) {
    scenes().LoadScene(0);
    Frame();
    EXPECT_EQ(scenes().ActiveScene()->Name(), "Logo");
    scenes().LoadScene(scenes().ActiveScene()->BuildIndex() + 1);
    Frame();
    EXPECT_FALSE(scenes().IsSceneOpen("Logo"));
    EXPECT_EQ(scenes().ActiveScene()->Name(), "Loading");
    EXPECT_EQ(scenes().ActiveScene()->BuildIndex(), 1);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndNewObjectsGoThere) {
    scenes().LoadScene("Loading");
    Frame();
    scenes().LoadScene("GameScene", LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(scenes().SceneCount(), 2);
    EXPECT_EQ(scenes().ActiveScene()->Name(), "Loading");
    // An object made without a parent goes to the active scene, not to the one loaded last.
    EXPECT_EQ(GameObject::Create("late")->GetScene()->Name(), "Loading");
}

TEST_F(Scenes, KeptObjectsSurviveASingleLoad) {
    scenes().LoadScene("GameScene");
    Frame();
    GameObject* keeper = GameObject::Create("keeper");
    GameObject::Create("child", &keeper->transform());
    scenes().DontDestroyOnLoad(*keeper);
    // The Ref turns false if the object is destroyed, which the raw pointer cannot tell. It is
    // asserted before keeper is used again.
    engine::Ref<GameObject> ref(keeper);
    scenes().LoadScene("Logo");
    Frame();
    ASSERT_TRUE(ref);
    // Only the root was marked as kept, so its child must have moved with it.
    EXPECT_EQ(keeper->transform().GetChild(0)->gameObject().GetScene(), keeper->GetScene());
    EXPECT_FALSE(scenes().IsSceneOpen("GameScene"));
}

TEST_F(Scenes, UnknownScenesAreRefusedWithAnError) {
    engine::LogCapture log;
    scenes().LoadScene("Nowhere");
    scenes().LoadScene(7);
    // GameScene is registered but was never loaded, so the unload is refused too.
    scenes().UnloadScene("GameScene");
    Frame();
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "'Nowhere'"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "build index 7"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "'GameScene' cannot be unloaded"));
}

TEST_F(Scenes, FindObjectOfTypeSearchesEveryLoadedSceneForActiveOnes) {
    scenes().LoadScene("Loading");
    // The single load runs first and the additive one joins it, so one frame leaves both open,
    // with Loading searched first.
    scenes().LoadScene("GameScene", LoadSceneMode::Additive);
    Frame();
    auto* first = engine::FindObjectOfType<Recorder>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "LoadingRoot");
    first->gameObject().SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>()->gameObject().Name(), "GameSceneRoot");
    EXPECT_EQ(runtime.world().FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(Scenes, TemplateCopiesAwakeOncePlaced) {
    struct Placed : engine::Behaviour {
        void Awake() override { Journal().push_back("y=" + std::to_string(int(transform().Position().y))); }
    };
    auto& templates = runtime.world().Templates();
    templates.Register("platformFab", [](GameObject& o) {
        o.AddComponent<Placed>();
        GameObject::Create("part", &o.transform());
    });
    GameObject* parent = GameObject::Create("platforms");
    parent->transform().SetPosition({0, 10, 0});
    // The position is in world space even with a parent: 12 under a parent at 10 gives a local y
    // of 2.
    GameObject* copy = engine::Instantiate("platformFab", {0, 12, 0}, {1, 0, 0, 0}, &parent->transform());
    ASSERT_NE(copy, nullptr);
    // Awake already reads 12, so place and parent are set before it runs. The single line also
    // shows that building the template itself wakes nothing.
    EXPECT_EQ(Take(), (Lines{"y=12"}));
    EXPECT_EQ(copy->TemplateName(), "platformFab");
    EXPECT_EQ(copy->transform().LocalPosition().y, 2.0f);
    EXPECT_EQ(copy->transform().ChildCount(), 1);

    engine::LogCapture log;
    EXPECT_EQ(engine::Instantiate("missing"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "'missing'"));
}

TEST_F(Scenes, ComponentLookupInChildrenKeepsTreeOrderAndCanIncludeInactive) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    // Added in an order unlike the tree's, so the expected a, a1, b cannot come from the order of
    // adding.
    for (GameObject* o : {b, a1, a}) o->AddComponent<test::Quiet>();
    a->SetActive(false);
    auto names = [](const std::vector<test::Quiet*>& found) {
        Lines out;
        for (auto* q : found) out.push_back(q->gameObject().Name());
        return out;
    };
    EXPECT_EQ(names(root->GetComponentsInChildren<test::Quiet>(true)), (Lines{"a", "a1", "b"}));
    // Switching a off also hides a1 below it, though a1 was not switched off itself.
    EXPECT_EQ(names(root->GetComponentsInChildren<test::Quiet>(false)), (Lines{"b"}));
}
