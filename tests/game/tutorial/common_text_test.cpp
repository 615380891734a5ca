// The hint text's pops: a hint opened while the last one is still closing is shown, a close stops
// an opening, and both run while the game is frozen.
#include <gtest/gtest.h>

#include "game/flow/save_data.h"
#include "game/flow/tutorial_hooks.h"
#include "tests/game/tutorial/tutorial_session.h"

namespace {

class CommonText : public TutorialSession {
protected:
    void SetUp() override {
        TutorialSession::SetUp();
        SaveData::SetTutorialCompleted(true);
        StartSession();
        ASSERT_TRUE(UntilPlay());
        // The in-game panel clears the text as it appears.
        RealSeconds(2.0f);
        text = UICommonText::Instance();
        ASSERT_NE(text, nullptr);
    }
    bool Shown() const { return text->visual->gameObject().ActiveInHierarchy(); }
    float Size() const { return text->visual->LocalScale().x; }

    UICommonText* text = nullptr;
};

}  // namespace

TEST_F(CommonText, AHintOpenedWhileTheLastOneClosesIsShown) {
    engine::Time::SetTimeScale(0.0f);
    TutorialHooks::WriteText("Tap To Merge!");
    TutorialHooks::OpenText(false);
    RealSeconds(0.5f);
    ASSERT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Size(), 1.0f);
    TutorialHooks::CloseText(false);
    Frame(2);
    ASSERT_TRUE(text->IsClosing());
    TutorialHooks::WriteText("Tap Tap!");
    TutorialHooks::OpenText(false);
    RealSeconds(1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Size(), 1.0f);
    EXPECT_EQ(Hint(), "Tap Tap!");
}

TEST_F(CommonText, ACloseStopsAnOpeningAndOpensAreNotRepeated) {
    TutorialHooks::OpenText(false);
    Frame(3);
    ASSERT_TRUE(text->IsOpening());
    TutorialHooks::CloseText(false);
    EXPECT_FALSE(text->IsOpening());
    RealSeconds(0.6f);
    EXPECT_FALSE(Shown());
    // Shown and still: a second open changes nothing.
    TutorialHooks::OpenText(true);
    TutorialHooks::OpenText(false);
    EXPECT_FALSE(text->IsOpening());
    EXPECT_FLOAT_EQ(Size(), 1.0f);
    TutorialHooks::CloseText(true);
    EXPECT_FALSE(Shown());
}
