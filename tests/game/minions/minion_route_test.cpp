// A trip through the decks, frame by frame: the ladders passed, where a climber stops and when it
// arrives, up and down, alone and behind another.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/time/time.h"
#include "tests/game/minions/minion_fixture.h"

namespace miniontest {
namespace {

// Tower(4, 4, 24): ladder k rises from deck k - 1 at x = k - 0.5, z = -1.5 to deck k at y = 4k;
// the next one stands a unit along x.
constexpr int kDecks = 5;
constexpr float kSpeed = 20.0f;
constexpr float kFrame = 1.0f / 30.0f;

struct Sample {
    double time;
    glm::vec3 at;
    States leg;
};

class MinionRoute : public MinionScene {
protected:
    void SetUp() override {
        MinionScene::SetUp();
        SaveCrew({0});
        Start(Tower(4, 4, 24), kSpeed);
        Build(4 * 4 * 20);
    }
    // A minion at the first ladder's foot, off up the decks with the next block (voxel floor 20).
    MinionController* Climber(std::vector<engine::Ref<VoxelPiece>> pieces) {
        return Spawn(0, {0.5f, 0.0f, -1.5f}, [pieces](MinionController& m) {
            m.AddMergePieces(pieces);
            m.currentState = States::MoveBuilding;
        });
    }
    // Every frame until the minion is back on the ground from its trip, or `seconds` pass.
    std::vector<Sample> Trip(MinionController* m, std::vector<Sample>* other = nullptr, MinionController* o = nullptr) {
        std::vector<Sample> samples{{engine::Time::Elapsed(), m->transform().Position(), m->CurrentState()}};
        if (other && o) other->push_back({engine::Time::Elapsed(), o->transform().Position(), o->CurrentState()});
        bool wentUp = false;
        for (int i = 0; i < 30 * 20; ++i) {
            Frame();
            const double now = engine::Time::Elapsed();
            samples.push_back({now, m->transform().Position(), m->CurrentState()});
            if (other && o) other->push_back({now, o->transform().Position(), o->CurrentState()});
            wentUp = wentUp || m->transform().Position().y > 1.0f;
            if (wentUp && m->CurrentState() == States::MoveToPile && (!o || o->CurrentState() == States::MoveToPile)) break;
        }
        return samples;
    }
    // The first sample from `from` on where pred holds.
    static std::optional<size_t> First(const std::vector<Sample>& s, size_t from, auto pred) {
        for (size_t i = from; i < s.size(); ++i) {
            if (pred(s[i])) return i;
        }
        return std::nullopt;
    }
};

// Alone, it climbs ladder after ladder with no stop, and up and down each take their distance
// (five climbs of 4 and four walks of 1) over its speed.
TEST_F(MinionRoute, AloneItPassesEveryLadderWithoutStoppingAndArrivesOnTime) {
    MinionController* m = Climber(Take(1));
    const std::vector<Sample> s = Trip(m);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back().leg, States::MoveToPile) << "back on the ground";

    // On each ladder up it stands at its foot's x and z, from that deck to the next.
    for (int k = 1; k <= kDecks; ++k) {
        const float x = static_cast<float>(k) - 0.5f;
        const float bottom = 4.0f * static_cast<float>(k - 1);
        const auto on = First(s, 0, [&](const Sample& p) {
            return p.leg == States::ClimbUp && p.at.y > bottom + 0.1f && p.at.y < bottom + 3.9f;
        });
        ASSERT_TRUE(on.has_value()) << "ladder " << k;
        EXPECT_NEAR(s[*on].at.x, x, 1e-3f) << "ladder " << k;
        EXPECT_NEAR(s[*on].at.z, -1.5f, 1e-3f) << "ladder " << k;
    }
    const auto top = First(s, 0, [](const Sample& p) { return p.leg == States::MoveToPlace; });
    ASSERT_TRUE(top.has_value());
    // Arrived within the frame of that sample.
    const double up = (4.0f * kDecks + (kDecks - 1)) / kSpeed;
    EXPECT_NEAR(s[*top].time - s.front().time, up + 0.5 * kFrame, 0.75 * kFrame);
    for (size_t i = 1; i < *top; ++i) {
        EXPECT_GT(glm::distance(s[i].at, s[i - 1].at), 0.1f) << "no stop on the way up, frame " << i;
    }

    // Down from deck 4 to the ground, four climbs and four walks: steadily lower, never lifted
    // towards the decks above, and as long as the same way up.
    const auto deck4 = First(s, *top, [](const Sample& p) { return p.leg == States::ClimbDown && p.at.y <= 16.0f; });
    const auto ground = First(s, *top, [](const Sample& p) { return p.leg == States::MoveToPile; });
    ASSERT_TRUE(deck4 && ground);
    EXPECT_NEAR(s[*ground].time - s[*deck4 - 1].time, 5.0f * (kDecks - 1) / kSpeed, 1.5 * kFrame);
    for (size_t i = *deck4; i < *ground; ++i) {
        EXPECT_LE(s[i].at.y, s[i - 1].at.y + 1e-3f) << "frame " << i;
        EXPECT_GT(glm::distance(s[i].at, s[i - 1].at), 0.1f) << "no stop on the way down, frame " << i;
    }
}

// A faster minion mid-trip (what a Speed upgrade does) goes on at its new speed from the next
// walk or climb, as each leg read the speed when it began.
TEST_F(MinionRoute, ASpeedChangeMidTripTakesEffectFromTheNextLeg) {
    MinionController* m = Climber(Take(1));
    const double start = engine::Time::Elapsed();
    // 0.4 s in: on the second ladder, which it leaves 9 units (two climbs and a walk) from the start.
    for (int i = 0; i < 12; ++i) Frame();
    m->speedMultiplier = 2.0f;
    ASSERT_TRUE(Until([&] { return m->CurrentState() == States::MoveToPlace; }, 5.0f));
    const double rest = 4.0f * kDecks + (kDecks - 1) - 9.0f;
    const double expected = 9.0 / kSpeed + rest / (2.0 * kSpeed);
    EXPECT_NEAR(engine::Time::Elapsed() - start, expected + 0.5 * kFrame, 0.75 * kFrame);
}

// Two leaving together: the second waits a place down the line at the first ladder, then follows
// a body's height behind all the way up, so it arrives that much later.
TEST_F(MinionRoute, BehindAnotherItWaitsInTheLineThenFollowsAGapBehind) {
    const auto blocks = Take(2);
    MinionController* a = Climber({blocks[0]});
    MinionController* b = Climber({blocks[1]});
    std::vector<Sample> sb;
    const std::vector<Sample> sa = Trip(a, &sb, b);
    ASSERT_EQ(sa.size(), sb.size());

    const auto topA = First(sa, 0, [](const Sample& p) { return p.leg == States::MoveToPlace; });
    const auto topB = First(sb, 0, [](const Sample& p) { return p.leg == States::MoveToPlace; });
    ASSERT_TRUE(topA && topB);
    // It is there and back within a few frames, so it is seen near the place, a frame's walk at most.
    const auto spot = LadderTraffic::WaitingSpot(level->ClimbPaths[0], LadderTraffic::Way::Up, 1);
    const auto nearest = [&](const std::vector<Sample>& s, size_t end) {
        float d = 1e9f;
        for (size_t i = 0; i < end; ++i) d = std::min(d, glm::distance(s[i].at, spot));
        return d;
    };
    EXPECT_LT(nearest(sb, *topB), 0.5f * kSpeed * kFrame) << "the second went to the line";
    EXPECT_GT(nearest(sa, *topA), LadderTraffic::kSpacing - 0.01f) << "the first did not";
    // Its turn waits for the walk to the line and back: twice the spacing at its speed.
    const double late = 2.0 * LadderTraffic::kSpacing / kSpeed;
    EXPECT_NEAR(sb[*topB].time - sa[*topA].time, late, 1.01 * kFrame);
    // Never on one ladder within a body's height of the first.
    for (size_t i = 0; i < sa.size(); ++i) {
        const bool bothUp = sa[i].leg == States::ClimbUp && sb[i].leg == States::ClimbUp;
        if (bothUp && std::abs(sa[i].at.x - sb[i].at.x) < 1e-3f) {
            EXPECT_GE(sa[i].at.y - sb[i].at.y, LadderTraffic::kGap - 0.05f) << "frame " << i;
        }
    }
}

}  // namespace
}  // namespace miniontest
