// Taking and returning copies: reuse order, keys, hooks, returning all, clearing and failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"
#include "game/framework/pool/object_pooler.h"

namespace {

// Notes its hooks into a log shared by the test.
struct Brick : PoolableObject {
    // Points to a vector owned by the test. It can only be set once the copy has been handed out,
    // so the first Init is never noted.
    std::vector<std::string>* notes = nullptr;
    int inits = 0;
    // Init runs once the object is on but before the copy counts as handed out; CleanUp while
    // it is still on and where its user left it.
    bool rightOrderAtInit = true;
    bool rightOrderAtCleanUp = true;
    void Init() override {
        ++inits;
        // The old value is kept in the condition, so one wrong call leaves the flag false through
        // later good ones and a test can check it once at the end.
        rightOrderAtInit = rightOrderAtInit && gameObject().ActiveSelf() && !IsActive();
        if (notes) notes->push_back("init");
    }
    void CleanUp() override {
        rightOrderAtCleanUp = rightOrderAtCleanUp && gameObject().ActiveSelf() && !IsActive();
        if (notes) notes->push_back("cleanup");
    }
};

// One class behind three templates, so the key alone decides which kind of copy is wanted.
struct PlatformPart : PoolableObject {};

// Registered nowhere: asking for it finds no list.
struct Unlisted : PoolableObject {};

class ObjectPoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates are registered by name before the pooler is told to use those names.
        auto& templates = engine::World::Current().Templates();
        templates.Register("Brick", [](engine::GameObject& o) { o.AddComponent<Brick>(); });
        for (const char* name : {"PlatDia", "PlatTop", "PlatWood"}) {
            templates.Register(name, [](engine::GameObject& o) { o.AddComponent<PlatformPart>(); });
        }
        // The pooler sits on its own object because free copies are parked as children of it.
        poolerObject = engine::GameObject::Create("Pooler");
        pooler = poolerObject->AddComponent<ObjectPooler>();
        pooler->AddItemToPool<Brick>("Brick");
        // The order counts: PlatDia comes first, so a request with an empty key grows the pool
        // from it.
        for (const char* name : {"PlatDia", "PlatTop", "PlatWood"}) pooler->AddItemToPool<PlatformPart>(name);
    }
    // A resting copy meets three conditions at once: it is not handed out, its object is off and
    // it hangs under the pooler. One of them alone would miss a copy that was only half returned.
    bool Rests(PoolableObject* copy) const {
        return !copy->IsActive() && !copy->gameObject().ActiveSelf() &&
               copy->transform().Parent() == &poolerObject->transform();
    }
    // Finds the key by pointer in the pool's own list. The result refers to that entry, so use it
    // before the list changes.
    const std::string& KeyOf(PoolableObject* copy) const {
        for (const auto& entry : *pooler->GetList(engine::TypeName<PlatformPart>())) {
            if (entry.PooledObject.Get() == copy) return entry.Key;
        }
        // Static, because a reference to a plain local would dangle after the return.
        static const std::string none = "<none>";
        return none;
    }

    engine::Runtime runtime;
    engine::GameObject* poolerObject = nullptr;
    ObjectPooler* pooler = nullptr;
};

TEST_F(ObjectPoolerTest, CopiesAreMadeOnlyWhenNoneIsFreeAndReusedFirstInOrder) {
    Brick* a = ObjectPooler::GetPooledObject<Brick>();
    Brick* b = ObjectPooler::GetPooledObject<Brick>();
    Brick* c = ObjectPooler::GetPooledObject<Brick>();
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_TRUE(a->IsActive() && a->gameObject().ActiveSelf());
    EXPECT_EQ(a->gameObject().TemplateName(), "Brick");
    // c goes back before a, yet a is handed out first: the place in the list decides, not the time
    // of return.
    c->Deactivate();
    a->Deactivate();
    EXPECT_TRUE(Rests(a));
    EXPECT_EQ(ObjectPooler::GetPooledObject<Brick>(), a);
    // Init runs at each handing out, once for the new copy and once for its reuse.
    EXPECT_EQ(a->inits, 2);
    EXPECT_EQ(ObjectPooler::GetPooledObject<Brick>(), c);
    EXPECT_TRUE(a->rightOrderAtInit && c->rightOrderAtInit);
    EXPECT_TRUE(a->rightOrderAtCleanUp && c->rightOrderAtCleanUp);
    // Five requests made only three copies.
    EXPECT_EQ(pooler->pooledObjects.size(), 3u);
    EXPECT_EQ(pooler->GetList(engine::TypeName<Brick>())->size(), 3u);
}

TEST_F(ObjectPoolerTest, KeysPickTheTemplateAndAnEmptyKeyTakesAnyFreeCopy) {
    PlatformPart* dia = ObjectPooler::GetPooledObject<PlatformPart>("PlatDia");
    PlatformPart* top = ObjectPooler::GetPooledObject<PlatformPart>("PlatTop");
    ASSERT_TRUE(dia && top);
    EXPECT_EQ(KeyOf(dia), "PlatDia");
    EXPECT_EQ(KeyOf(top), "PlatTop");
    dia->Deactivate();
    // Only copies made from PlatTop count for PlatTop: the free PlatDia copy is not taken.
    PlatformPart* top2 = ObjectPooler::GetPooledObject<PlatformPart>("PlatTop");
    ASSERT_NE(top2, nullptr);
    EXPECT_NE(top2, dia);
    EXPECT_EQ(KeyOf(top2), "PlatTop");
    top->Deactivate();
    // Blanks and tabs around a key are trimmed, so this finds the returned PlatTop copy.
    EXPECT_EQ(ObjectPooler::GetPooledObject<PlatformPart>("  PlatTop \t"), top);
    // top is in use again and so is top2, which leaves dia as the only free copy.
    EXPECT_EQ(ObjectPooler::GetPooledObject<PlatformPart>(""), dia);
    // Nothing free: an empty key grows from the first listed template.
    PlatformPart* grown = ObjectPooler::GetPooledObject<PlatformPart>();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(KeyOf(grown), "PlatDia");
}

TEST_F(ObjectPoolerTest, OnDeactivateRunsOnceBeforeCleanUpWithTheCopy) {
    std::vector<std::string> notes;
    Brick* brick = ObjectPooler::GetPooledObject<Brick>();
    ASSERT_NE(brick, nullptr);
    brick->notes = &notes;
    // The hook refers to locals of this test. It runs when the copy already counts as returned,
    // but before CleanUp.
    brick->OnDeactivate = [&](PoolableObject& copy) {
        notes.push_back(&copy == brick ? "hook with copy" : "hook with other");
        EXPECT_FALSE(copy.IsActive());
    };
    brick->Deactivate();
    // There is no "init" here, because notes was connected after the copy had been handed out.
    EXPECT_EQ(notes, (std::vector<std::string>{"hook with copy", "cleanup"}));
    // The hook is dropped once it has run. Without that, the next user of the copy would set off a
    // hook left by the previous one, as the second round below checks.
    EXPECT_FALSE(brick->OnDeactivate);
    notes.clear();
    ASSERT_EQ(ObjectPooler::GetPooledObject<Brick>(), brick);
    brick->Deactivate();
    EXPECT_EQ(notes, (std::vector<std::string>{"init", "cleanup"}));
}

TEST_F(ObjectPoolerTest, CallAllPooledObjectsLeavesEveryCopyRestingForReuse) {
    engine::GameObject* site = engine::GameObject::Create("Site");
    site->transform().SetPosition({5.0f, 0.0f, 0.0f});
    std::vector<PoolableObject*> taken;
    // The copies are put in different states: 0 is simply in use, 1 is in use under another
    // parent, 2 is returned and then moved away, and the last belongs to another class.
    for (int i = 0; i < 3; ++i) taken.push_back(ObjectPooler::GetPooledObject<Brick>());
    taken.push_back(ObjectPooler::GetPooledObject<PlatformPart>("PlatWood"));
    taken[1]->transform().SetParent(&site->transform(), false);
    taken[2]->Deactivate();
    // Already returned but no longer under the pooler, so skipping every inactive copy would leave
    // this one behind.
    taken[2]->transform().SetParent(&site->transform(), false);
    ObjectPooler::CallAllPooledObjects(true);
    for (PoolableObject* copy : taken) EXPECT_TRUE(Rests(copy));
    // The copy is parked under the pooler again without moving in the world, so it keeps the 5 it
    // got from Site.
    EXPECT_FLOAT_EQ(taken[2]->transform().Position().x, 5.0f);
    EXPECT_EQ(ObjectPooler::GetPooledObject<Brick>(), taken[0]);
    EXPECT_EQ(pooler->pooledObjects.size(), 4u);
}

TEST_F(ObjectPoolerTest, ADestroyedCopyIsNeverHandedOutAgain) {
    Brick* first = ObjectPooler::GetPooledObject<Brick>();
    ASSERT_NE(first, nullptr);
    first->Deactivate();
    // Destroyed while free, so its entry is still in the list and would be the first candidate.
    engine::DestroyImmediate(&first->gameObject());
    Brick* next = ObjectPooler::GetPooledObject<Brick>();
    ASSERT_NE(next, nullptr);
    // The dead entry stays and the new copy is added behind it, which makes two.
    EXPECT_EQ(pooler->GetList(engine::TypeName<Brick>())->size(), 2u);
    EXPECT_TRUE(next->IsActive());
}

TEST_F(ObjectPoolerTest, ClearObjectWithTypeDestroysByKeyOrAll) {
    // Handles read as false once their object is destroyed, where raw pointers would dangle and
    // could not be tested.
    engine::Ref<PoolableObject> dia(ObjectPooler::GetPooledObject<PlatformPart>("PlatDia"));
    engine::Ref<PoolableObject> top(ObjectPooler::GetPooledObject<PlatformPart>("PlatTop"));
    engine::Ref<PoolableObject> brick(ObjectPooler::GetPooledObject<Brick>());
    // Copies still in use are destroyed too; dia was never returned.
    ObjectPooler::ClearObjectWithType<PlatformPart>("PlatDia");
    EXPECT_FALSE(dia);
    EXPECT_TRUE(top);
    // Clearing removes the entry as well, unlike destroying a copy from outside, which leaves a
    // dead one.
    EXPECT_EQ(pooler->GetList(engine::TypeName<PlatformPart>())->size(), 1u);
    // pooledObjects spans all classes, so top and brick remain.
    EXPECT_EQ(pooler->pooledObjects.size(), 2u);
    // A key of blanks counts as empty and clears every copy of this class, but the Brick is left
    // alone.
    ObjectPooler::ClearObjectWithType<PlatformPart>("   ");
    EXPECT_FALSE(top);
    EXPECT_TRUE(brick);
    EXPECT_EQ(pooler->pooledObjects.size(), 1u);
    // The pool still grows afterwards and its search still finds the right copies.
    PlatformPart* again = ObjectPooler::GetPooledObject<PlatformPart>("PlatTop");
    ASSERT_NE(again, nullptr);
    again->Deactivate();
    EXPECT_EQ(ObjectPooler::GetPooledObject<PlatformPart>(), again);
}

TEST_F(ObjectPoolerTest, AClassWithoutAListIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(ObjectPooler::GetPooledObject<Unlisted>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Component: " + engine::TypeName<Unlisted>() +
                                 " does not exist in PooledObject."));
    // The overload that takes the class as text fails the same way, with null and no list created.
    EXPECT_EQ(ObjectPooler::GetPooledObject("NoSuchClass", ""), nullptr);
    EXPECT_EQ(pooler->GetList("NoSuchClass"), nullptr);
}

// The class has a list here, but no template under this key. The request must not fall back to
// another template, so nothing is made.
TEST_F(ObjectPoolerTest, AKeyWithoutATemplateIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(ObjectPooler::GetPooledObject<PlatformPart>("PlatGold"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "does not exist in PooledObject."));
    EXPECT_TRUE(pooler->pooledObjects.empty());
}

TEST_F(ObjectPoolerTest, ATemplateWithoutItsPooledClassMakesNoCopy) {
    // This template builds an object without adding the component that the pool needs to track it.
    engine::World::Current().Templates().Register("Empty", [](engine::GameObject&) {});
    pooler->AddItemToPool<Unlisted>("Empty");
    engine::LogCapture log;
    EXPECT_EQ(ObjectPooler::GetPooledObject<Unlisted>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Template 'Empty' has no " +
                                                          engine::TypeName<Unlisted>() +
                                                          " component to pool"));
    EXPECT_TRUE(pooler->pooledObjects.empty());
    // The object built from the template must not be left behind under the pooler.
    EXPECT_EQ(poolerObject->transform().ChildCount(), 0);
}

// The pool's search must hand out what a plain scan from the front would, whatever the history.
TEST_F(ObjectPoolerTest, HandsOutTheFirstFreeCopyInOrderOverAMixedHistory) {
    const std::string type = engine::TypeName<PlatformPart>();
    const std::vector<std::string> keys = {"", "PlatDia", "PlatTop", "PlatWood"};
    std::vector<engine::Ref<PoolableObject>> out;
    // A small generator of its own with a fixed start gives the same history on each run,
    // independent of the engine's random numbers. The unsigned arithmetic wraps at 32 bits by
    // design.
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after few steps, so they are shifted out before
        // the remainder is taken.
        return (seed >> 8) % n;
    };
    for (int step = 0; step < 2000; ++step) {
        // Of ten values, 0 to 4 take a copy, 5 to 8 return one and 9 destroys one. With nothing
        // held, the last two kinds do nothing.
        const uint32_t action = next(10);
        if (action < 5) {
            const std::string& key = keys[next(4)];
            PoolableObject* expected = nullptr;
            // The plain scan has to come before the request, since the request marks the chosen
            // copy as active. Destroyed copies read as null and are passed over.
            for (const auto& entry : *pooler->GetList(type)) {
                PoolableObject* copy = entry.PooledObject.Get();
                if (copy && !copy->IsActive() && (key.empty() || entry.Key == key)) {
                    expected = copy;
                    break;
                }
            }
            PoolableObject* got = ObjectPooler::GetPooledObject<PlatformPart>(key);
            ASSERT_NE(got, nullptr);
            // When the scan finds nothing free, the pool has to grow, and all that can be asked is
            // that a copy comes back.
            if (expected) {
                ASSERT_EQ(got, expected) << "step " << step;
            }
            out.emplace_back(got);
        } else if (action < 9 && !out.empty()) {
            const size_t i = next(static_cast<uint32_t>(out.size()));
            if (PoolableObject* copy = out[i].Get()) copy->Deactivate();
            // A returned copy leaves the list at once, so a later step cannot return it again
            // after it has gone to another user.
            out.erase(out.begin() + static_cast<long>(i));
        } else if (!out.empty()) {
            const size_t i = next(static_cast<uint32_t>(out.size()));
            // Destroyed while handed out, which leaves a dead entry somewhere in the pool's list
            // for later requests to step over.
            if (PoolableObject* copy = out[i].Get()) engine::DestroyImmediate(&copy->gameObject());
            out.erase(out.begin() + static_cast<long>(i));
        }
    }
}

// Pool lists are looked up by these names, so the namespace keeps classes with the same short name
// apart.
TEST_F(ObjectPoolerTest, ClassNamesIncludeTheirNamespaces) {
    EXPECT_EQ(engine::TypeName<ObjectPooler>(), "ObjectPooler");
    EXPECT_EQ(engine::TypeName<Brick>(), "(anonymous namespace)::Brick");
}

using ObjectPoolerInstanceTest = ::testing::Test;

// Uses the bare gtest fixture because ObjectPoolerTest would already have made a pooler, and the
// first check needs a world without one.
TEST_F(ObjectPoolerInstanceTest, AMissingPoolerIsLoggedAndASecondOneIsNotRegistered) {
    engine::Runtime runtime;
    {
        // The inner block ends this capture before the second one starts.
        engine::LogCapture log;
        EXPECT_EQ(ObjectPooler::GetPooledObject<Brick>(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of ObjectPooler"));
    }
    ObjectPooler* first = engine::GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    engine::LogCapture log;
    engine::GameObject::Create("Pooler 2")->AddComponent<ObjectPooler>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate instance of ObjectPooler"));
    // The second pooler reports itself as a duplicate and leaves the first in place, so copies
    // already pooled there stay reachable through the static calls.
    EXPECT_EQ(ObjectPooler::Instance(), first);
}

}  // namespace
