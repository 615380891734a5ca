// Random picks, weighted picks, random removal, shuffling and clean-up of lists.
#include "game/framework/helpers/pello_collection_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "engine/runtime/runtime.h"

using C = PelloCollectionExtensions;

// With 200 draws over three matching values, missing one of them is practically impossible, so the
// set must be exactly the even numbers. When nothing matches, or the list is empty, the result
// holds no value.
TEST(PelloCollectionExtensions, GetRandomPicksOnlyMatchingElements) {
    engine::Random::Seed(3);
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(*C::GetRandom(list, [](int v) { return v % 2 == 0; }));
    EXPECT_EQ(seen, (std::set<int>{2, 4, 6}));
    EXPECT_FALSE(C::GetRandom(list, [](int v) { return v > 6; }).has_value());
    EXPECT_FALSE(C::GetRandom(std::vector<int>{}).has_value());
    EXPECT_EQ(C::GetRandom(std::vector<int>{9}), 9);
}

// The pick is turned into an index by looking for the first equal element: drawing the "a" at 2
// gives 0 and the "b" at 4 gives 1. Indices 2 and 4 are therefore never returned, which matters
// for lists with duplicates.
TEST(PelloCollectionExtensions, GetRandomIndexGivesTheFirstEqualElement) {
    engine::Random::Seed(5);
    const std::vector<std::string> list{"a", "b", "a", "c", "b"};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(C::GetRandomIndex(list, [](const std::string& s) { return s != "c"; }));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(C::GetRandomIndex(list, [](const std::string& s) { return s == "z"; }), -1);
}

TEST(PelloCollectionExtensions, PriorityIndexFindsWhereTheRunningSumReachesTheDraw) {
    EXPECT_EQ(C::GetPriorityRandomIndex({}), -1);
    // Only a draw of 0 can land on the first zero weight; every other draw goes to the weighted
    // one.
    engine::Random::Seed(9);
    int counts[2] = {0, 0};
    // The draw runs from 0 to the total inclusive, and the first index whose running sum reaches
    // it wins. For {0, 2} the draws 0, 1 and 2 are equally likely, so index 0 gets about 1000 of
    // 3000, and the bounds below leave wide room around that.
    for (int i = 0; i < 3000; ++i) ++counts[C::GetPriorityRandomIndex({0, 2})];
    EXPECT_GT(counts[0], 800);
    EXPECT_LT(counts[0], 1200);
    // All weights zero: the draw is 0 and the first index takes it.
    EXPECT_EQ(C::GetPriorityRandomIndex({0, 0, 0}), 0);
    // A running sum that never reaches the draw gives -1.
    EXPECT_EQ(C::GetPriorityRandomIndex({-3}), -1);
}

TEST(PelloCollectionExtensions, PriorityPickUsesTheSelectedElementsWeights) {
    engine::Random::Seed(13);
    struct Item {
        std::string name;
        int weight;
        bool usable;
    };
    // "b" is filtered out before the weights are added, so the total is 1000. "a" wins only on a
    // draw of 0, one in 1001, and more than 490 of 500 picks should be "c".
    const std::vector<Item> items{{"a", 0, true}, {"b", 5, false}, {"c", 1000, true}};
    int c = 0;
    for (int i = 0; i < 500; ++i) {
        const auto picked = C::GetRandomPriority(
            items, [](const Item& it) { return it.usable; },
            [](const Item& it) { return it.weight; });
        ASSERT_TRUE(picked.has_value());
        EXPECT_NE(picked->name, "b");
        c += picked->name == "c";
    }
    EXPECT_GT(c, 490);
    // The overload without a filter gives no value for an empty list.
    EXPECT_FALSE(C::GetRandomPriority(std::vector<Item>{}, [](const Item& it) {
                     return it.weight;
                 }).has_value());
}

TEST(PelloCollectionExtensions, RemoveRandomTakesOneOrRefusesAnEmptyList) {
    std::vector<std::string> one{"only"};
    EXPECT_EQ(C::RemoveRandom(one), "only");
    EXPECT_TRUE(one.empty());
    try {
        C::RemoveRandom(one);
        // Reached only when the call above did not throw.
        ADD_FAILURE() << "empty list accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot remove a random item from an empty list");
    }
    // A unique_ptr cannot be copied, so this compiles only while RemoveRandom moves the element
    // out of the list.
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(4));
    owned.push_back(std::make_unique<int>(5));
    const std::unique_ptr<int> taken = C::RemoveRandom(owned);
    ASSERT_EQ(owned.size(), 1u);
    // Either element may be the one taken, but 4 + 5 is 9 both ways, so no seed is needed.
    EXPECT_EQ(*taken + *owned[0], 9);
}

TEST(PelloCollectionExtensions, ShuffleSwapsFromTheEndWithTheEnginesDraws) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> expected = list;
    engine::Random::Seed(21);
    // The expected order is worked out by hand: n goes from 8 down to 2, and each step swaps entry
    // n - 1 with one drawn from the first n.
    for (size_t n = expected.size(); n >= 2; --n) {
        std::swap(expected[n - 1],
                  expected[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)))]);
    }
    // Seeding again gives Shuffle the same draws as the loop above. A change in their number,
    // order or range would alter the result and fail here.
    engine::Random::Seed(21);
    C::Shuffle(list);
    EXPECT_EQ(list, expected);
    // An unsigned size of 0 would wrap if 1 were taken from it, so the empty list gets its own
    // check.
    std::vector<int> empty;
    C::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(PelloCollectionExtensions, HasIndex) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_TRUE(C::HasIndex(list, 0));
    EXPECT_TRUE(C::HasIndex(list, 2));
    EXPECT_FALSE(C::HasIndex(list, 3));
    EXPECT_FALSE(C::HasIndex(list, -1));
}

TEST(PelloCollectionExtensions, NullEntriesAreDeadHandlesAndNullPointers) {
    engine::Runtime runtime;
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    engine::GameObject* c = engine::GameObject::Create("c");
    // The list holds a live entry, a null, another live one and one about to die.
    std::vector<engine::Ref<engine::GameObject>> list{a, nullptr, b, c};
    // Destroying c leaves its entry in the list, but the handle now reads as null.
    engine::DestroyImmediate(c);

    const auto last =
        C::FindLastWithNull(list, [](const engine::Ref<engine::GameObject>&) { return true; });
    // The filter accepts everything, so the answer is the last live entry, b, and not the dead
    // handle behind it.
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->Get(), b);
    // This filter dereferences the handle unchecked, so null entries must be skipped before it is
    // called.
    EXPECT_FALSE(
        C::FindLastWithNull(list, [](const auto& r) { return r->Name() == "z"; }).has_value());

    // The live entries keep their order.
    C::RemoveNullEntries(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), a);
    EXPECT_EQ(list[1].Get(), b);

    int x = 1;
    std::vector<int*> pointers{nullptr, &x, nullptr};
    C::RemoveNullEntries(pointers);
    EXPECT_EQ(pointers, std::vector<int*>{&x});
}
