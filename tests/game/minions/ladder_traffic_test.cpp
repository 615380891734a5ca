// Ladder turns: the bookings' rules one by one, and in the real scenes a crew on the shipped
// house's ladders that never overlaps on a ladder, in its lines or at the pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/ladder_traffic.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_file.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/site/climb_ladder.h"
#include "game/site/level_file.h"
#include "tests/game/flow/flow_fixture.h"
#include "tests/game/start_screen.h"

namespace {

using Way = LadderTraffic::Way;
// Tests ladder bookings first as plain arithmetic and then by watching a crew at work. The first
// tests ask a LadderTraffic object for turns at made-up times and compare the start, the place in
// the line and the waiting spot with values worked out by hand. The scene test boots the game with
// a prepared save, runs a minute of frames and counts pairs of minions that break a rule. It also
// counts climbers and waiters, so that zero broken rules cannot come from an idle crew.
constexpr float kGap = LadderTraffic::kGap;

// Builds an upright ladder one storey tall, with storeys 4 units high: floor 2 runs from height 8
// to 12 and joins floors 2 and 3.
ClimbPath Ladder(float x, float z, int floor) {
    ClimbPath path;
    path.StartPosition = {x, 4.0f * static_cast<float>(floor), z};
    path.EndPosition = {x, 4.0f * static_cast<float>(floor + 1), z};
    path.pathStartEndFloors = {floor, floor + 1};
    return path;
}

TEST(LadderTraffic, BookingsKeepTheGapOneWayAtATimeAndFirstComeFirstServed) {
    const ClimbPath ladder = Ladder(0.0f, -6.0f, 0);
    struct Ask {
        Way way;
        float speed;
        double now;
        double start;
        int spot;
        const char* why;
    };
    // One ladder, 4 units tall, asked in this order.
    // A waiter's start leaves it time to walk to its place in the line and back.
    const double place = LadderTraffic::kSpacing;
    // The second climber waits for the longer of two times at its speed of 2: the one ahead
    // climbing a gap, or its own walk of one spacing out to the line and one back.
    const double slow2 = std::max(10.0 + kGap / 2.0, 10.0 + 2.0 * place / 2.0);
    // The climber ahead is off 4 / 2 seconds after slow2. The faster one covers all but the last
    // gap in (4 - kGap) / 8 seconds, so starting that much before then leaves it a gap below the
    // top. Its own walk is two spacings each way at speed 8.
    const double fast3 = std::max(slow2 + 4.0 / 2.0 - (4.0 - kGap) / 8.0, 10.0 + 2.0 * 2.0 * place / 8.0);
    // The fast climber is the last one off: it ends kGap / 8 seconds after the slow one, so the
    // way down opens half a second after fast3.
    const double down4 = fast3 + 4.0 / 8.0;
    const double up5 = down4 + 4.0 / 2.0;
    // The order matters, as each booking builds on those before it. Lines are numbered for each
    // way apart: the one going down gets place 1 while two going up still hold 1 and 2, and the
    // last one up gets 3.
    const Ask asks[] = {
        {Way::Up, 2.0f, 10.0, 10.0, 0, "a free ladder: at once"},
        {Way::Up, 2.0f, 10.0, slow2, 1, "the same pace: a gap behind, from the first place in the line"},
        {Way::Up, 8.0f, 10.0, fast3, 2, "faster: still a gap behind when the one ahead steps off"},
        {Way::Down, 2.0f, 10.5, down4, 1, "the other way: once the last climber is off"},
        {Way::Up, 2.0f, 10.6, up5, 3, "after the one going down, not before it"},
    };
    LadderTraffic traffic;
    for (const Ask& ask : asks) {
        const LadderTraffic::Turn turn = traffic.Book(ladder, ask.way, ask.speed, ask.now);
        EXPECT_NEAR(turn.start, ask.start, 1e-6) << ask.why;
        EXPECT_EQ(turn.spot, ask.spot) << ask.why;
    }
    // Another ladder is free; a line's place is free again once its holder's turn has come.
    EXPECT_EQ(traffic.Book(Ladder(11.0f, -6.0f, 0), Way::Up, 2.0f, 10.6).start, 10.6);
    // By this time the earlier turns are over, so the numbering starts again: the first climber
    // goes at once from place 0 and the next takes place 1.
    const double late = 30.0;
    EXPECT_EQ(traffic.Book(ladder, Way::Up, 2.0f, late).spot, 0);
    EXPECT_EQ(traffic.Book(ladder, Way::Up, 2.0f, late).spot, 1);
}

TEST(LadderTraffic, LinesStandOutOnTheGroundAndAlongADeckOneWayEachSide) {
    const ClimbPath ground = Ladder(0.0f, -6.0f, 0), deck = Ladder(0.0f, -6.0f, 2);
    // Place 2 on the ground is two spacings from the ladder's foot, straight out along z.
    const glm::vec3 out = LadderTraffic::WaitingSpot(ground, Way::Up, 2) - ground.StartPosition;
    EXPECT_NEAR(out.z, -2.0f * LadderTraffic::kSpacing, 1e-5) << "away from the building";
    EXPECT_NEAR(out.x, 0.0f, 1e-5);
    const glm::vec3 up = LadderTraffic::WaitingSpot(deck, Way::Up, 1) - deck.StartPosition;
    // Those going down wait on the upper deck, so their place is measured from the ladder's top
    // and not from its foot.
    const glm::vec3 down = LadderTraffic::WaitingSpot(deck, Way::Down, 1) - deck.EndPosition;
    EXPECT_NEAR(up.z, 0.0f, 1e-5) << "along the deck";
    EXPECT_NEAR(up.x, -down.x, 1e-5) << "the two lines head apart";
    EXPECT_NEAR(std::abs(up.x), LadderTraffic::kSpacing, 1e-5);
    // Places past kDeckLine share the last spot, so a line of 40 does not run off the deck.
    EXPECT_EQ(LadderTraffic::WaitingSpot(deck, Way::Up, 40), LadderTraffic::WaitingSpot(deck, Way::Up, LadderTraffic::kDeckLine))
        << "a deck's line stops at its end";
}

// The shipped house half built, with a crew of slow and fast minions: the climbers of a ladder are
// a gap apart and all of one way, and no two minions at a ladder or at the pile stand in one another.
class LadderTrafficInScene : public FlowTest {
protected:
    // Returns nothing because the fatal assertions inside need a void function; a caller has to
    // wrap the call to stop when one of them fails.
    void Boot() {
        const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
        std::string error;
        auto level = LevelFile::Load(assets / "levels" / "small_house.json", error);
        ASSERT_TRUE(level) << error;
        // The save is written before the scenes are registered and booted, so the game starts past
        // the tutorial with the model at 0.45.
        SaveData::SetTutorialCompleted(true);
        SaveData::SetCurrentModelRatio(0.45f);
        // Twelve minions of level 0 and four of level 1 make the crew of 16 that the test expects.
        store.SetInt(MinionManager::MinionLevelKey(0), 12);
        store.SetInt(MinionManager::MinionLevelKey(1), 4);
        GameContent content;
        content.levels.levels.push_back(*level);
        auto economy = EconomyContent::Load(assets / "data", error);
        ASSERT_TRUE(economy) << error;
        content.economy = std::move(*economy);
        auto minions = MinionFile::Load(assets / "data" / "minions.json", error);
        ASSERT_TRUE(minions) << error;
        content.minions = std::move(*minions);
        GameScenes::Register(engine::World::Current().Scenes(), std::move(content));
        GameScenes::Boot(engine::World::Current().Scenes());
        for (int i = 0; i < 600; ++i) {
            // HasInstance is asked first, so the state is not read while there is no manager. The
            // loop gives up after 600 frames, 20 seconds, and the assertion below then fails.
            if (GameManager::HasInstance() && GameManager::CurrentState() == GameStates::Gameplay) break;
            PressStartWhenReady();
            Frame();
        }
        ASSERT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
    }
};

using States = MinionController::States;

// Both inside one storey's ladder, clear of the decks where two ladders meet.
bool SameStorey(float a, float b) {
    // Heights 5 and 7 share storey 1. Heights 3.9 and 4.1 do not match, although they are close,
    // and 4.02 counts for no storey because it is within 0.05 of a deck.
    const auto storey = [](float y) { return std::floor(y / 4.0f); };
    const auto inside = [](float y) { return std::fmod(y, 4.0f) > 0.05f && std::fmod(y, 4.0f) < 3.95f; };
    return inside(a) && inside(b) && storey(a) == storey(b);
}

bool OnLadder(States s) { return s == States::ClimbUp || s == States::ClimbDown; }
// Adds the two walking states in which a minion may also stand and wait for its turn.
bool AtLadder(States s) { return OnLadder(s) || s == States::MoveBuilding || s == States::MoveToEdge; }

}  // namespace

TEST_F(LadderTrafficInScene, ClimbersKeepApartAndTheLinesDoNotPileUp) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const auto& crew = MinionManager::Instance()->currentMinions;
    ASSERT_EQ(crew.size(), 16u);
    std::map<const MinionController*, glm::vec3> last;
    int climbing = 0, standingTogether = 0, tooClose = 0, bothWays = 0, waitedApart = 0, pileCrowded = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        Frame();
        std::vector<const MinionController*> still, atPile;
        for (const auto& ref : crew) {
            if (ref && ref->CurrentState() == States::TakeBlock) atPile.push_back(ref.Get());
        }
        for (size_t i = 0; i < atPile.size(); ++i) {
            for (size_t j = i + 1; j < atPile.size(); ++j) {
                // The comparison adds 1 or 0, so the total counts crowded pairs over all frames; a
                // single one fails the test.
                pileCrowded += glm::length(atPile[i]->transform().Position() - atPile[j]->transform().Position()) < 0.5f;
            }
        }
        for (size_t i = 0; i < crew.size(); ++i) {
            const MinionController* a = crew[i].Get();
            if (!a || !AtLadder(a->CurrentState())) continue;
            const glm::vec3 pa = a->transform().Position();
            // The map is asked with count first, because last[a] would insert a zero position for
            // a minion not seen before. Such a minion counts as moved.
            const bool moved = !last.count(a) || glm::length(pa - last[a]) > 1e-3f;
            last[a] = pa;
            if (OnLadder(a->CurrentState())) ++climbing;
            if (!moved) still.push_back(a);
            // Starting past i takes each pair once.
            for (size_t j = i + 1; j < crew.size(); ++j) {
                const MinionController* b = crew[j].Get();
                if (!b || !OnLadder(a->CurrentState()) || !OnLadder(b->CurrentState())) continue;
                const glm::vec3 pb = b->transform().Position();
                // Ladders stacked above one another share x and z, so climbers within 0.3 from
                // above are on the same stack.
                if (glm::length(glm::vec2(pa.x - pb.x, pa.z - pb.z)) > 0.3f) continue;
                // On one ladder: the same storey of a stack of them.
                if (!SameStorey(pa.y, pb.y)) continue;
                // The 0.05 allows for movement in whole frames, which can bring two climbers
                // slightly closer than the booked gap.
                if (std::abs(pa.y - pb.y) < kGap - 0.05f) ++tooClose;
                if (a->CurrentState() != b->CurrentState()) ++bothWays;
            }
        }
        // Runs after the crew loop, once the list of those standing still this frame is complete.
        for (size_t i = 0; i < still.size(); ++i) {
            for (size_t j = i + 1; j < still.size(); ++j) {
                const float d = glm::length(still[i]->transform().Position() - still[j]->transform().Position());
                if (d < 0.5f) ++standingTogether;
                // Two still minions about one spacing apart are neighbours in a line, which shows
                // that waiting did take place.
                if (std::abs(d - LadderTraffic::kSpacing) < 0.25f) ++waitedApart;
            }
        }
    }
    // Counts one for each climber in each frame, so ten minions climbing for 30 frames would not
    // yet be enough.
    EXPECT_GT(climbing, 300) << "the crew climbs";
    EXPECT_GT(waitedApart, 0) << "some waited in a line";
    EXPECT_EQ(tooClose, 0) << "climbers of one ladder a gap apart";
    EXPECT_EQ(bothWays, 0) << "one way at a time";
    EXPECT_EQ(standingTogether, 0) << "nobody waits inside another";
    EXPECT_EQ(pileCrowded, 0) << "those taking blocks stand apart at the pile";
}
