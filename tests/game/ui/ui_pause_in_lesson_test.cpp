// The pause over a lesson's prompt, through the real scenes and taps: closing the pause, after
// its freeze or while it is still pending, leaves the lesson's freeze standing.
#include <gtest/gtest.h>

#include "engine/ui/ui_screen_rect.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pause_button.h"
#include "tests/game/tutorial/tutorial_session.h"

namespace {

class PauseInLesson : public TutorialSession {
protected:
    void TapThePauseButton() {
        const auto& button = UIManager::Instance()->gameObject().GetComponentInChildren<UiPauseButton>(true)->gameObject();
        const std::optional<engine::UiRect> rect = engine::ScreenRectOf(button);
        ASSERT_TRUE(rect) << "the pause button is not on screen";
        TapAt({rect->Center().x, static_cast<float>(platform.ScreenHeight()) - rect->Center().y});
    }
};

}  // namespace

TEST_F(PauseInLesson, ClosingThePauseLeavesTheLessonsFreeze) {
    StartSession();
    ASSERT_TRUE(Until([] { return Prompting(TutorialManager::kMinionText); }));
    const UiPauseButton& pause = *UIManager::Instance()->gameObject().GetComponentInChildren<UiPauseButton>(true);
    for (const float open : {0.6f, 0.2f}) {
        ASSERT_NO_FATAL_FAILURE(TapThePauseButton());
        ASSERT_TRUE(pause.isPanelActive) << "the pause button takes touches over a lesson";
        RealSeconds(open);
        ASSERT_NO_FATAL_FAILURE(TapThePauseButton());
        EXPECT_FALSE(pause.isPanelActive);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "closed after " << open << " s";
        EXPECT_TRUE(Prompting(TutorialManager::kMinionText));
    }
    // The lesson's own answer still unfreezes.
    ASSERT_NO_FATAL_FAILURE(TapTheHand());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}
