// Sequences: group order, timing, retirement, killing a whole sequence or one part of it.
#include <string>
#include <vector>

#include "tests/game/framework/wait/wait_fixture.h"

using Pello::WaitSystem::PelloWait;
using Pello::WaitSystem::Wait;
using Pello::WaitSystem::WaitAction;
using Pello::WaitSystem::WaitSequence;
using wait_test::WaitFixture;

namespace {

// Checks how a sequence plays its numbered groups of waits. Append opens a new group, Join adds to
// the latest one and Insert to the one named; a group starts once no part of the group before it
// is left, whether its parts ended or were killed. The sequence is itself a live wait that starts
// its parts, and it does nothing until Run or Play is called. The tests let callbacks note the
// frame they ran in, which shows order and timing together, so frames must be advanced through
// this class's Run to keep the count right.
class WaitSequenceTest : public WaitFixture {
protected:
    // Each callback notes the frame it ran in.
    WaitAction Note(const std::string& name) {
        // The name is copied because the callback outlives the argument, while the frame is read
        // through this when the callback fires, not when it is made.
        return [this, name] { notes.push_back(name + "@" + std::to_string(frame)); };
    }
    // The counter moves before the engine does, so callbacks in the first frame note 1.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            runtime.Frame(wait_test::kFrame);
        }
    }
    std::vector<std::string> notes;
    int frame = 0;
};

// The group of b and c lasts as long as its longest part: c runs from 2 s to 8 s, so d starts
// after 8 s although b ended at 5 s. The sequence retires one pass after its last part, and its
// own completion callback does not run.
TEST_F(WaitSequenceTest, GroupsRunInOrderAndJoinedPartsRunTogether) {
    bool ownEnd = false;
    auto sequence = PelloWait::WaitSequence()
                        ->Append(2.0f, Note("a"))
                        ->Append(3.0f, Note("b"))
                        ->Join(6.0f, Note("c"))
                        ->Append(3.0f, Note("d"));
    sequence->OnComplete([&] { ownEnd = true; });
    sequence->Play();
    Run(704);
    // 2 s, 5 s, 8 s and 11 s at 64 frames a second.
    EXPECT_EQ(notes, (std::vector<std::string>{"a@128", "b@320", "c@512", "d@704"}));
    EXPECT_TRUE(IsLive(sequence));
    Run(1);
    EXPECT_FALSE(IsLive(sequence));
    EXPECT_FALSE(ownEnd);
}

// The 100 idle frames count for nothing: the part begins after Run and ends one frame later, on
// frame 101.
TEST_F(WaitSequenceTest, NeverStartsWithoutRunOrPlay) {
    auto sequence = PelloWait::WaitSequence()->Append(1.0f / 64.0f, Note("a"));
    Run(100);
    EXPECT_TRUE(notes.empty());
    sequence->Run();
    Run(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"a@101"}));
}

// Before any Append the current group is 0, so the joined part goes there. Append then opens group
// 1, and Insert with id 1 shares it without moving lastID.
TEST_F(WaitSequenceTest, InsertAndJoinBeforeAnyAppendPlaceIntoTheirGroups) {
    auto sequence = PelloWait::WaitSequence()
                        ->Join(1.0f / 64.0f, Note("zero"))
                        ->Append(1.0f / 64.0f, Note("one"))
                        ->Insert(1.0f / 64.0f, 1, Note("alsoOne"));
    EXPECT_EQ(sequence->lastID, 1);
    sequence->Run();
    Run(4);
    EXPECT_EQ(notes, (std::vector<std::string>{"zero@1", "one@2", "alsoOne@2"}));
}

TEST_F(WaitSequenceTest, OnlyAppendOfAReadyWaitTakesTheSequencesFixedStepFlag) {
    auto sequence = PelloWait::WaitSequence();
    sequence->RunOnFixedUpdate();
    auto appended = Wait::JustWait(1.0f);
    auto joined = Wait::JustWait(1.0f);
    // Three ways to add a part: a ready wait by Append takes over the fixed-step flag, while a
    // ready wait by Join and a part built from a duration do not.
    sequence->Append(appended)->Join(joined)->Append(1.0f, nullptr);
    EXPECT_TRUE(appended->IsFixedUpdate);
    EXPECT_FALSE(joined->IsFixedUpdate);
    EXPECT_FALSE(sequence->sequencedWaits.back()->IsFixedUpdate);
}

TEST_F(WaitSequenceTest, KillingTheSequenceStopsItsCurrentAndLaterGroups) {
    auto sequence = PelloWait::WaitSequence()
                        ->Append(0.5f, Note("a"))
                        ->Append(0.5f, Note("b"));
    sequence->Run();
    // Keeps a handle on the running part, to show that killing the sequence also takes its part
    // off the live list.
    const auto first = sequence->sequencedWaits.front();
    Run(10);
    PelloWait::Kill(sequence);
    Run(200);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(IsLive(sequence));
    EXPECT_FALSE(IsLive(first));
}

TEST_F(WaitSequenceTest, KillingOnePartLetsTheSequenceGoOn) {
    auto sequence = PelloWait::WaitSequence()
                        ->Append(0.5f, Note("a"))
                        ->Join(1.0f, Note("slow"))
                        ->Append(0.5f, Note("b"));
    sequence->Run();
    // Parts are listed in the order they were added, so index 1 is the joined one.
    const auto slow = sequence->sequencedWaits[1];
    Run(10);
    // With slow gone, the group ends with a on frame 32. Had it stayed, the group would have
    // lasted until frame 64 and b would have ended on frame 96.
    PelloWait::Kill(slow);
    Run(200);
    // a ends at frame 32; b starts on the next pass and ends 32 passes later.
    EXPECT_EQ(notes, (std::vector<std::string>{"a@32", "b@64"}));
    EXPECT_FALSE(IsLive(slow));
    EXPECT_FALSE(IsLive(sequence));
}

// The kill comes after frame 5. The pass of frame 6 finds the group empty, starts the next one and
// ticks it at once, so a part of one frame ends on frame 6. The callback of the killed part does
// not run.
TEST_F(WaitSequenceTest, KillingTheOnlyPartOfTheCurrentGroupAdvancesOnTheNextPass) {
    auto sequence = PelloWait::WaitSequence()
                        ->Append(10.0f, Note("long"))
                        ->Append(1.0f / 64.0f, Note("next"));
    sequence->Run();
    Run(5);
    PelloWait::Kill(sequence->sequencedWaits.front());
    Run(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"next@6"}));
}

// The sequence is never run here, so Reset is tested on parts that are still waiting for their
// turn.
TEST_F(WaitSequenceTest, ResettingASequenceResetsItsParts) {
    auto sequence = PelloWait::WaitSequence()->Append(1.0f, Note("a"))->Append(1.0f, Note("b"));
    sequence->Reset();
    for (const auto& part : sequence->sequencedWaits) {
        EXPECT_FALSE(part->OnEndAction);
        EXPECT_FALSE(part->IsSequencePart);
    }
    EXPECT_FALSE(sequence->IsSequence);
}

}  // namespace
