// The roster: restoring the saved crew, hostile counts, adding, merging three into one, resets, spawn points.
#include <climits>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "game/feedback/merge_particle.h"
#include "game/feedback/merge_text.h"
#include "tests/game/minions/minion_fixture.h"

namespace miniontest {
namespace {

using Pello::Data::PrefsStore;

// Tests the list of playing minions together with the counts kept in the save, which do not always
// agree. A merge takes three minions out of the list at once and adds the new one later, while the
// save goes on counting the three until then. A reset changes the save and leaves the list alone.
// The helpers read both sides, so a test can compare them at each moment of such a change.
class MinionRoster : public MinionScene {
protected:
    // In the order of the list, so the tests also fix where a new minion is put: at the end.
    std::vector<int> Levels() const { return crew->GetHookerLevels(); }
    // Every level's stored count; -1 where nothing is stored.
    std::vector<int> Stored() const {
        std::vector<int> counts;
        for (int i = 0; i < static_cast<int>(TestLevels().size()); ++i) {
            // The default of -1 tells a level that was never stored from one stored as 0.
            counts.push_back(PrefsStore::GetInt(MinionManager::MinionLevelKey(i), -1));
        }
        return counts;
    }
    MinionController* At(size_t i) const { return crew->currentMinions[i].Get(); }
    static int ActiveCopies(const std::string& type) {
        const auto* list = ObjectPooler::Instance()->GetList(type);
        int n = 0;
        // A type without a pool list counts as zero copies; entries whose object is gone or
        // inactive are skipped.
        for (const auto& entry : list ? *list : std::vector<PoolObject>{}) n += entry.PooledObject && entry.PooledObject->IsActive();
        return n;
    }
};

TEST_F(MinionRoster, AFreshPlayerStartsWithOneLevelZeroMinion) {
    Start(Tower(4, 4, 4));
    // Nothing was saved, so this one minion comes from the roster's own starting crew.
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
    // Only one level changed, yet the levels with no minions are written as 0 too; before the call
    // nothing was stored.
    EXPECT_EQ(Stored(), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(MinionRoster, TheLowestLevelWithThreeMinionsMergesAndTheTopLevelNever) {
    SaveCrew({0});
    Start(Tower(4, 4, 4));
    struct Case {
        std::vector<int> crew;
        int expected;
    };
    // The order in the list must not matter: in {3, 3, 3, 2, 2, 2} the top level comes first but
    // cannot merge, so the answer is 2. With no level holding three, or with an empty crew, it is
    // -1.
    const Case cases[] = {
        {{0, 0, 1, 1, 1, 0}, 0},
        {{1, 0, 1, 1}, 1},
        {{0, 0, 1, 1, 2, 2}, -1},
        {{3, 3, 3}, -1},
        {{3, 3, 3, 2, 2, 2}, 2},
        {{}, -1},
    };
    for (const Case& c : cases) {
        // Empties the list between cases, as IsMergeAvailable is to judge only the crew spawned
        // for this case.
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
    // All five are fetched before the merge, because positions in the list shift as soon as three
    // of them leave it.
    const auto blocks = Take(3);
    // Each of the three merging minions gets a different block, so the order in which the new one
    // receives them can be checked.
    a->pieces = {blocks[0]};
    b->pieces = {blocks[1]};
    e->pieces = {blocks[2]};
    crew->MergeMinions();

    // The three leave the list during the call itself; the two that stay keep their order.
    ASSERT_EQ(crew->CurrentMinionCount(), 2);
    EXPECT_EQ(At(0), c);
    EXPECT_EQ(At(1), d);
    for (MinionController* merged : {a, b, e}) {
        EXPECT_TRUE(merged->IsMerging());
        // Their blocks are taken from them right away, before the new minion exists.
        EXPECT_TRUE(merged->pieces.empty());
    }
    Seconds(0.5f);
    EXPECT_EQ(Stored(), (std::vector<int>{5, -1, -1, -1})) << "a save taken now still holds the five";

    // Half a second has passed, so the new minion must appear between 0.5 and 0.8 seconds after
    // the merge began.
    ASSERT_TRUE(Until([&] { return crew->CurrentMinionCount() == 3; }, 0.3f));
    MinionController* merged = At(2);
    EXPECT_EQ(merged->Level(), 1);
    EXPECT_EQ(merged->pieces, blocks);
    // It carries three blocks and level 1 has a stack limit of 3, so every stack is shown.
    for (size_t i = 0; i < merged->stacks.size(); ++i) EXPECT_TRUE(merged->stacks[i]->gameObject().ActiveSelf());
    for (MinionController* gone : {a, b, e}) EXPECT_FALSE(gone->gameObject().ActiveSelf());
    // Five of level 0 less three gives 2, plus one of level 1: the save changes together with the
    // list.
    EXPECT_EQ(Stored(), (std::vector<int>{2, 1, 0, 0}));
    // Read before another frame runs, while the new minion is still at the height where it
    // appears.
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
    // The list holds only the bought minion now; the three that are merging are added to it, 3 + 1
    // = 4, so quitting here would lose none.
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
    // The merge still ends in play: one level 0 is left of four, then comes the saved level 1,
    // then the merged one at the end.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 0, 0})) << "a merge ending after the reset stores nothing";
}

TEST_F(MinionRoster, TheEndPhaseStoresTheStartingCrewForTheNextLevel) {
    SaveCrew({2, 1});
    Start(Tower(4, 4, 4));
    Build(64);
    Seconds(0.5f);
    // Placing the last voxel does not store a new crew by itself; the old counts stay until the
    // end phase begins.
    EXPECT_EQ(Stored(), (std::vector<int>{2, 1, -1, -1}));
    Seconds(0.6f);
    EXPECT_EQ(SaveData::CurrentLevel(), 1) << "the end phase has begun";
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 0, 0}));
    // Only the save was set back; the two level 0 minions and the level 1 minion are still on the
    // site.
    EXPECT_EQ(crew->CurrentMinionCount(), 3);
}

TEST_F(MinionRoster, SpawnPointsLieOnTheGroundInsideTheCornersWhicheverComesFirst) {
    SaveCrew({0});
    Start(Tower(4, 4, 4));
    for (int swap = 0; swap < 2; ++swap) {
        // Swapping the bounds puts the larger corner first. InSpawnArea uses the fixed corners, so
        // the same area is expected in both rounds.
        if (swap) std::swap(crew->spawnBounds[0], crew->spawnBounds[1]);
        for (int i = 0; i < 200; ++i) EXPECT_TRUE(InSpawnArea(crew->GetSpawnPoint()));
    }
}

}  // namespace
}  // namespace miniontest

namespace miniontest {
namespace {

// One damaged save: the counts written, those expected in the store after loading, and the exact
// error lines in order. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct HostileCrew {
    const char* name;
    std::vector<int> saved;
    std::vector<int> stored;
    std::vector<std::string> lines;
};

class HostileCrewRoster : public MinionRoster, public ::testing::WithParamInterface<HostileCrew> {};

// The fixture's Minion upgrade stops at level 10, so no crew is ever larger than ten.
TEST_P(HostileCrewRoster, CountsBeyondTheCrewLimitAreCutWithOneLineEach) {
    const HostileCrew& c = GetParam();
    int i = 0;
    for (int count : c.saved) PrefsStore::SetInt(MinionManager::MinionLevelKey(i++), count);
    // An unrelated saved value, checked at the end to show that mending the crew leaves the rest
    // of the save alone.
    SaveData::SetCurrentLevel(3);
    // Must exist before Start, since the lines are logged while the crew is restored.
    engine::LogCapture log;
    Start(Tower(4, 4, 4));
    EXPECT_EQ(MinionManager::CrewLimit(), 10);
    EXPECT_EQ(Stored(), c.stored);
    int total = 0;
    for (int count : c.stored) total += count;
    EXPECT_EQ(crew->CurrentMinionCount(), total);
    // The scene's own missing singletons log too; only the save's lines are of interest here.
    std::vector<std::string> saveLines;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Error && line.text.starts_with("Saved ")) saveLines.push_back(line.text);
    }
    EXPECT_EQ(saveLines, c.lines);
    EXPECT_EQ(SaveData::CurrentLevel(), 3);
}

// The upper bound in each line is what the lower levels left of the ten. In TooManyTogether level
// 0 keeps 6, level 1 is cut to 10 - 6 = 4, and level 2 gets 0. A negative count becomes 0 and uses
// up nothing. INT_MAX at two levels would overflow a plain sum of the counts.
INSTANTIATE_TEST_SUITE_P(
    Saves, HostileCrewRoster,
    ::testing::Values(
        HostileCrew{"AHundredThousand", {100000, 0, 0, 0}, {10, 0, 0, 0},
                    {"Saved minionLevel0 is 100000, outside 0..10; using 10 instead"}},
        HostileCrew{"TheLastInt", {INT_MAX, 0, 0, INT_MAX}, {10, 0, 0, 0},
                    {"Saved minionLevel0 is 2147483647, outside 0..10; using 10 instead",
                     "Saved minionLevel3 is 2147483647, outside 0..0; using 0 instead"}},
        HostileCrew{"Negative", {-5, 2, 0, 0}, {0, 2, 0, 0},
                    {"Saved minionLevel0 is -5, outside 0..10; using 0 instead"}},
        HostileCrew{"TooManyTogether", {6, 6, 1, 0}, {6, 4, 0, 0},
                    {"Saved minionLevel1 is 6, outside 0..4; using 4 instead",
                     "Saved minionLevel2 is 1, outside 0..0; using 0 instead"}}),
    [](const ::testing::TestParamInfo<HostileCrew>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace miniontest
