// The registry's order through leaves and returns, and that a dead member is never handed out.
#include "engine/core/component_registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/runtime/runtime.h"

namespace {

// Joins when enabled and never leaves by itself, so only the handles keep the dead out.
class Listed : public engine::Behaviour {
public:
    void OnEnable() override { engine::ComponentRegistry<Listed>::Add(this); }
};

using Registry = engine::ComponentRegistry<Listed>;
using Members = std::vector<Listed*>;

class ComponentRegistryTest : public ::testing::Test {
protected:
    Listed* Make(const char* name) { return engine::GameObject::Create(name)->AddComponent<Listed>(); }

    engine::Runtime runtime_;
};

TEST_F(ComponentRegistryTest, KeepsTheOrderOfJoiningThroughLeavesAndReturns) {
    Listed* a = Make("A");
    Listed* b = Make("B");
    Listed* c = Make("C");
    Registry::Add(a);
    EXPECT_EQ(Registry::Items(), (Members{a, b, c})) << "joining twice lists once";
    Registry::Remove(b);
    EXPECT_EQ(Registry::Items(), (Members{a, c}));
    Registry::Add(b);
    EXPECT_EQ(Registry::Items(), (Members{a, c, b})) << "a returning member goes last";
    Registry::Remove(a);
    Registry::Remove(a);
    EXPECT_EQ(Registry::Items(), (Members{c, b}));
    EXPECT_EQ(Registry::First(), c);
}

TEST_F(ComponentRegistryTest, DestroyedMemberIsNeverVisited) {
    Listed* a = Make("A");
    Listed* b = Make("B");
    Listed* c = Make("C");
    const uint32_t bSlot = b->Slot();
    engine::World::Current().DestroyImmediate(b);
    EXPECT_EQ(Registry::Items(), (Members{a, c}));

    // The newcomer takes the dead member's slot: it must be listed once, as itself.
    Listed* d = a->gameObject().AddComponent<Listed>();
    ASSERT_EQ(d->Slot(), bSlot);
    Registry::Add(d);
    EXPECT_EQ(Registry::Items(), (Members{a, c, d}));

    engine::DestroyImmediate(&a->gameObject());
    EXPECT_EQ(Registry::First(), c);
    EXPECT_EQ(Registry::Items(), (Members{c}));
}

TEST_F(ComponentRegistryTest, MembersMayLeaveWhileTheListIsWalked) {
    Members visited;
    Make("A");
    Make("B");
    Make("C");
    for (Listed* m : Registry::Items()) {
        visited.push_back(m);
        Registry::Remove(m);
    }
    EXPECT_EQ(visited.size(), 3u);
    EXPECT_TRUE(Registry::Items().empty());
    EXPECT_EQ(Registry::First(), nullptr);
}

}  // namespace
