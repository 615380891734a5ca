// Handles to destroyed objects read null; events drop subscribers whose owner is gone.
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/runtime/runtime.h"

using engine::GameObject;

// Checks that nothing reaches an object after it is destroyed, whether through a Ref or through an
// event subscription. A Ref is tested against a new object made after the old one is gone, and an
// owned subscription against its owner's end. The other event tests fix the calling order, and
// what happens when handlers come and go during a firing.
TEST(Handles, RefReadsNullOnceDestroyedEvenWhenTheSlotIsReused) {
    engine::Runtime runtime;
    GameObject* a = GameObject::Create("a");
    engine::Ref<GameObject> ref(a);
    engine::Ref<engine::Transform> transform(&a->transform());
    engine::DestroyImmediate(a);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transform);
    GameObject* b = GameObject::Create("b");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(engine::Ref<GameObject>(b));
    EXPECT_NE(ref.Get(), b);
}

TEST(Events, FiringWithNoSubscriberDoesNothingAndOrderIsSubscriptionOrder) {
    engine::Event<int> event;
    event.Invoke(1);
    std::vector<int> seen;
    event.Subscribe([&](int v) { seen.push_back(v); });
    // The factor of ten tells the two handlers apart in the list.
    const auto second = event.Subscribe([&](int v) { seen.push_back(v * 10); });
    event(2);
    event.Unsubscribe(second);
    event(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 20, 3}));
}

TEST(Events, OwnedSubscriptionNeverRunsAfterItsOwnerIsDestroyed) {
    engine::Runtime runtime;
    struct Listener : engine::Behaviour {
        int calls = 0;
    };
    engine::Event<> event;
    GameObject* a = GameObject::Create("a");
    auto* listener = a->AddComponent<Listener>();
    // Points into the listener, so it may be read only before the destroy; afterwards Count is
    // checked instead.
    int* calls = &listener->calls;
    event.Subscribe(listener, [listener] { ++listener->calls; });
    event();
    EXPECT_EQ(*calls, 1);
    engine::DestroyImmediate(a);
    event();
    EXPECT_EQ(event.Count(), 0);
}

TEST(Events, HandlerRemovedWhileFiringDoesNotRunAndAddedOneWaits) {
    engine::Event<> event;
    std::vector<std::string> seen;
    engine::Event<>::Id later = 0;
    // Captures by reference, because the second handler's id is assigned only after this lambda is
    // made.
    event.Subscribe([&] {
        seen.push_back("first");
        event.Unsubscribe(later);
        event.Subscribe([&] { seen.push_back("added"); });
    });
    later = event.Subscribe([&] { seen.push_back("removed"); });
    event();
    // The second firing runs "first" and the handler added in the first one; the handler added now
    // waits in turn.
    event();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "added"}));
}
