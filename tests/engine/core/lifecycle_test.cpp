// Lifecycle order of components across creation, activation, frames, destroy and quit.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "tests/engine/core/recorder.h"

using engine::GameObject;
using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

// Compares the order of lifecycle calls with lists of lines such as "a:Awake", which Recorder
// components write to a shared Journal. The journal lives outside the fixture, so SetUp clears it.
// Take moves the lines out and leaves it empty, so a check sees just what happened since the last
// Take. Frame runs the runtime for one thirtieth of a second.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    Lines Take() { return std::exchange(Journal(), {}); }
    void Frame() { runtime.Frame(1.0 / 30.0); }
    engine::Runtime runtime;
};

TEST_F(Lifecycle, ActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    GameObject* a = GameObject::Create("a");
    a->SetActive(false);
    // Added to an inactive object, the component gets no call at all, not even from a frame.
    a->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(Take().empty());
    a->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a:OnDisable", "a:OnEnable"}));
    Frame();
    // Start is still owed after being switched off and on, and comes with the first frame.
    EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, ChildUnderInactiveParentFollowsTheParent) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->AddComponent<Recorder>();
    // Drops the Awake and OnEnable lines from the set-up.
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    Frame();
    EXPECT_EQ(Take(), (Lines{"c:OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c:OnEnable"}));
}

// A panel deactivates itself in its own Awake; the caller then shows it again.
class SelfHiding : public Recorder {
public:
    // Runs inside the SetActive(true) that woke the object, so that outer call must notice the
    // change before it goes on to OnEnable.
    void Awake() override {
        Recorder::Awake();
        gameObject().SetActive(false);
    }
};

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectSkipsOnEnable) {
    GameObject* panel = GameObject::Create("panel");
    panel->SetActive(false);
    panel->AddComponent<SelfHiding>();
    panel->SetActive(true);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(Take(), (Lines{"panel:Awake"}));
    panel->SetActive(true);
    // Awake is not repeated; OnEnable comes for the first time.
    EXPECT_EQ(Take(), (Lines{"panel:OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* a = GameObject::Create("a");
    // The child's recorder is added before the parent's, so that update order and destroy order
    // can be told apart.
    GameObject::Create("child", &a->transform())->AddComponent<Recorder>();
    a->AddComponent<Recorder>();
    Frame();
    Take();
    engine::Ref<GameObject> ref(a);
    engine::Destroy(a);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(Take().empty());
    Frame();
    EXPECT_FALSE(ref);
    // Updates follow the order in which components were added, child first, and the whole frame
    // still runs. The teardown goes parent first, with every OnDisable ahead of the first
    // OnDestroy.
    EXPECT_EQ(Take(), (Lines{"child:Update", "a:Update", "child:LateUpdate", "a:LateUpdate",
                             "a:OnDisable", "child:OnDisable", "a:OnDestroy", "child:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateFromInsideUpdateIsSafe) {
    struct Suicide : engine::Behaviour {
        // The component is gone when this call returns, so nothing after it may touch a member.
        void Update() override { engine::DestroyImmediate(&gameObject()); }
    };
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Suicide>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>();
    engine::Ref<GameObject> ref(a);
    Take();
    Frame();
    EXPECT_FALSE(ref);
    // The pass goes on to the next object in the same frame.
    EXPECT_EQ(Take(), (Lines{"b:Start", "b:Update", "b:LateUpdate"}));
}

TEST_F(Lifecycle, NeverAwokenComponentGetsNoOnDestroy) {
    GameObject* a = GameObject::Create("a");
    a->SetActive(false);
    a->AddComponent<Recorder>();
    engine::DestroyImmediate(a);
    // OnDestroy is paired with Awake, which an object that was never active has not had.
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, QuitTellsEveryoneThenDestroys) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Take();
    runtime.Quit();
    EXPECT_EQ(Take(), (Lines{"a:OnApplicationQuit", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(Lifecycle, DisablingAComponentStopsItsUpdatesOnly) {
    GameObject* a = GameObject::Create("a");
    auto* r = a->AddComponent<Recorder>();
    Frame();
    Take();
    r->SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Lines{"a:OnDisable"}));
    r->SetEnabled(true);
    Frame();
    // No second Start: it is given once in a component's life, not once per enabling.
    EXPECT_EQ(Take(), (Lines{"a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, ComponentsWithoutUpdateAreNotListed) {
    for (int i = 0; i < 100; ++i) GameObject::Create("q")->AddComponent<test::Quiet>();
    GameObject::Create("r")->AddComponent<Recorder>();
    Frame();
    // Only the Recorder counts, so the hundred quiet components cost the update pass nothing.
    EXPECT_EQ(runtime.world().UpdateListSize(), 1u);
}

TEST_F(Lifecycle, PrivateOverrideIsStillCalled) {
    class Hidden : public engine::Behaviour {
        void Update() override { Journal().push_back("hidden"); }
    };
    class HiddenNone : public engine::Behaviour {
        void Awake() override {}
    };
    GameObject::Create("h")->AddComponent<Hidden>();
    GameObject::Create("n")->AddComponent<HiddenNone>();
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Lines{"hidden", "hidden"}));
    // The private Update is recognised, and a class that overrides only Awake stays off the list.
    EXPECT_EQ(runtime.world().UpdateListSize(), 1u);
}

// Switches the two objects on in its Update: one made before it, one after.
class Switcher : public engine::Behaviour {
public:
    // Both must be set before the first frame, since Update uses them unchecked.
    GameObject* before = nullptr;
    GameObject* after = nullptr;
    void Update() override {
        Journal().push_back("switcher:Update");
        before->SetActive(true);
        after->SetActive(true);
    }
};

TEST_F(Lifecycle, ComponentSwitchedOnDuringAPassRunsInItOnlyIfItComesLater) {
    GameObject* before = GameObject::Create("before");
    before->AddComponent<Recorder>();
    GameObject* switcher = GameObject::Create("switcher");
    auto* s = switcher->AddComponent<Switcher>();
    GameObject* after = GameObject::Create("after");
    after->AddComponent<Recorder>();
    s->before = before;
    s->after = after;
    // Uses up the Start calls, so they do not appear in the lists below.
    Frame();
    before->SetActive(false);
    after->SetActive(false);
    Take();
    Frame();
    // The update pass is already beyond "before", which misses this Update but is enabled in time
    // for the LateUpdate pass. "after" lies ahead and gets both.
    EXPECT_EQ(Take(), (Lines{"switcher:Update", "before:OnEnable", "after:OnEnable", "after:Update", "before:LateUpdate",
                             "after:LateUpdate"}));
    Frame();
    // "before" has its old place at the front again: switching off and on does not send it to the
    // back.
    EXPECT_EQ(Take(), (Lines{"before:Update", "switcher:Update", "after:Update", "before:LateUpdate", "after:LateUpdate"}));
}

TEST_F(Lifecycle, ComponentInTheSlotOfADestroyedOneRunsOncePerFrame) {
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<Recorder>();
    Frame();
    // Destroyed after it had joined the update list, so the newcomer may land in its slot while an
    // old entry remains. That entry must not run the newcomer a second time.
    runtime.world().DestroyImmediate(gone);
    GameObject::Create("new")->AddComponent<Recorder>();
    Take();
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Lines{"new:Start", "new:Update", "new:LateUpdate", "new:Update", "new:LateUpdate"}));
    EXPECT_EQ(runtime.world().UpdateListSize(), 1u);
}
