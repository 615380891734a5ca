// The roster: restoring the saved crew, adding, merging three into one, resets and spawn points.
#include <vector>

#include "engine/core/type_name.h"
#include "game/feedback/merge_particle.h"
#include "game/feedback/merge_text.h"
#include "tests/game/minions/minion_fixture.h"

namespace miniontest {
namespace {

using Pello::Data::PrefsStore;

class MinionRoster : public MinionScene {
protected:
    std::vector<int> Levels() const { return crew->GetHookerLevels(); }
    // Every level's stored count; -1 where nothing is stored.
    std::vector<int> Stored() const {
        std::vector<int> counts;
        for (int i = 0; i < static_cast<int>(TestLevels().size()); ++i) {
            counts.push_back(PrefsStore::GetInt(MinionManager::MinionLevelKey(i), -1));
        }
        return counts;
    }
    MinionController* At(size_t i) const { return crew->currentMinions[i].Get(); }
    static int ActiveCopies(const std::string& type) {
        const auto* list = ObjectPooler::Instance()->GetList(type);
        int n = 0;
        for (const auto& entry : list ? *list : std::vector<PoolObject>{}) n += entry.PooledObject && entry.PooledObject->IsActive();
        return n;
    }
};

TEST_F(MinionRoster, AFreshPlayerStartsWithOneLevelZeroMinion) {
    Start(Tower(4, 4, 4));
    EXPECT_EQ(Levels(), (std::vector<int>{0}));
    EXPECT_EQ(crew->CurrentMinionCount(), 1);
}

TEST_F(MinionRoster, TheSavedCountsAreRestoredLevelByLevel) {
    SaveCrew({2, 0, 1, 0});
    Start(Tower(4, 4, 4));
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 2}));
    for (const auto& ref : crew->currentMinions) EXPECT_TRUE(ref->pieces.empty());
}

TEST_F(MinionRoster, AddMinionStoresEveryLevelsCountAtOnce) {
    Start(Tower(4, 4, 4));
    crew->AddMinion();
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0}));
    EXPECT_EQ(Stored(), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(MinionRoster, TheLowestLevelWithThreeMinionsMergesAndTheTopLevelNever) {
    SaveCrew({0});
    Start(Tower(4, 4, 4));
    struct Case {
        std::vector<int> crew;
        int expected;
    };
    const Case cases[] = {
        {{0, 0, 1, 1, 1, 0}, 0},
        {{1, 0, 1, 1}, 1},
        {{0, 0, 1, 1, 2, 2}, -1},
        {{3, 3, 3}, -1},
        {{3, 3, 3, 2, 2, 2}, 2},
        {{}, -1},
    };
    for (const Case& c : cases) {
        crew->currentMinions.clear();
        for (int level : c.crew) Spawn(level, crew->GetSpawnPoint());
        EXPECT_EQ(crew->IsMergeAvailable(), c.expected) << testing::PrintToString(c.crew);
    }
}

TEST_F(MinionRoster, MergingFiveTakesTheFirstTwoAndTheLastAndTheNewOneCarriesAllTheirBlocks) {
    SaveCrew({5});
    Start(Tower(4, 4, 4));
    MinionController* a = At(0);
    MinionController* b = At(1);
    MinionController* c = At(2);
    MinionController* d = At(3);
    MinionController* e = At(4);
    const auto blocks = Take(3);
    a->pieces = {blocks[0]};
    b->pieces = {blocks[1]};
    e->pieces = {blocks[2]};
    crew->MergeMinions();

    ASSERT_EQ(crew->CurrentMinionCount(), 2);
    EXPECT_EQ(At(0), c);
    EXPECT_EQ(At(1), d);
    for (MinionController* merged : {a, b, e}) {
        EXPECT_TRUE(merged->IsMerging());
        EXPECT_TRUE(merged->pieces.empty());
    }
    Seconds(0.5f);
    EXPECT_EQ(Stored(), (std::vector<int>{5, -1, -1, -1})) << "a save taken now still holds the five";

    ASSERT_TRUE(Until([&] { return crew->CurrentMinionCount() == 3; }, 0.3f));
    MinionController* merged = At(2);
    EXPECT_EQ(merged->Level(), 1);
    EXPECT_EQ(merged->pieces, blocks);
    for (size_t i = 0; i < merged->stacks.size(); ++i) EXPECT_TRUE(merged->stacks[i]->gameObject().ActiveSelf());
    for (MinionController* gone : {a, b, e}) EXPECT_FALSE(gone->gameObject().ActiveSelf());
    EXPECT_EQ(Stored(), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_FLOAT_EQ(merged->transform().Position().y, MinionManager::kMergeHeight);

    Frame();
    EXPECT_EQ(ActiveCopies(engine::TypeName<MergeText>()), 1) << "the merge label shows where it lands";
    EXPECT_EQ(ActiveCopies(engine::TypeName<MergeParticle>()), 1);
    ASSERT_TRUE(Until([&] { return Running(*merged) == States::MoveToPlace; }, 2.0f));
    EXPECT_NEAR(merged->transform().Position().y, 0.0f, 0.05f) << "landed before going back to work";
}

TEST_F(MinionRoster, AMinionBoughtDuringAMergeKeepsTheMergingThreeInTheSave) {
    SaveCrew({3});
    Start(Tower(4, 4, 4));
    crew->MergeMinions();
    crew->AddMinion();
    EXPECT_EQ(Stored(), (std::vector<int>{4, 0, 0, 0}));
    Seconds(1.0f);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Stored(), (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(MinionRoster, ResetMinionsDataStoresTheStartingCrewAndLeavesThePlayingOne) {
    SaveCrew({4, 1});
    Start(Tower(4, 4, 4));
    crew->MergeMinions();
    crew->ResetMinionsData();
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 0, 0}));
    Seconds(1.0f);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 0, 0})) << "a merge ending after the reset stores nothing";
}

TEST_F(MinionRoster, TheEndPhaseStoresTheStartingCrewForTheNextLevel) {
    SaveCrew({2, 1});
    Start(Tower(4, 4, 4));
    Build(64);
    Seconds(0.5f);
    EXPECT_EQ(Stored(), (std::vector<int>{2, 1, -1, -1}));
    Seconds(0.6f);
    EXPECT_EQ(SaveData::CurrentLevel(), 1) << "the end phase has begun";
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(crew->CurrentMinionCount(), 3);
}

TEST_F(MinionRoster, SpawnPointsLieOnTheGroundInsideTheCornersWhicheverComesFirst) {
    SaveCrew({0});
    Start(Tower(4, 4, 4));
    for (int swap = 0; swap < 2; ++swap) {
        if (swap) std::swap(crew->spawnBounds[0], crew->spawnBounds[1]);
        for (int i = 0; i < 200; ++i) EXPECT_TRUE(InSpawnArea(crew->GetSpawnPoint()));
    }
}

}  // namespace
}  // namespace miniontest
