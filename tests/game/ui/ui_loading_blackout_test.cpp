// The loading blackout: covered from creation, callbacks once the cover is closed (at once when
// instant or when there is no interface), held a second before it clears, and input let through
// only once it has cleared.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_raycaster.h"
#include "game/ui/ui_interface.h"
#include "tests/game/ui/ui_tap_fixture.h"

namespace {

class UiLoadingBlackoutTest : public UiTapTest {
protected:
    void SetUp() override {
        UiTapTest::SetUp();
        manager = UiInterface::Build();
        cover = &manager->loadingBlackout->Group();
        Frame();
    }
    UIManager* manager = nullptr;
    engine::CanvasGroup* cover = nullptr;
};

}  // namespace

TEST_F(UiLoadingBlackoutTest, CoversFromTheStartAndClearsASecondAfterTheGameStarts) {
    EXPECT_FLOAT_EQ(cover->alpha, 1.0f);
    EXPECT_TRUE(cover->blocksRaycasts);
    engine::Time::SetTimeScale(0.0f);  // on the real clock
    UIManager::HideLoading({}, false);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(cover->alpha, 1.0f) << "held for a second";
    Seconds(0.35f);
    EXPECT_GT(cover->alpha, 0.0f);
    EXPECT_LT(cover->alpha, 1.0f);
    EXPECT_TRUE(cover->blocksRaycasts) << "touches stay off the game until it clears";
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(cover->alpha, 0.0f);
    EXPECT_FALSE(cover->blocksRaycasts || cover->interactable);
}

TEST_F(UiLoadingBlackoutTest, ShowLoadingCallsBackOnceTheCoverIsClosed) {
    UIManager::HideLoading({}, true);
    ASSERT_FLOAT_EQ(cover->alpha, 0.0f);
    float alphaAtCallback = -1.0f;
    int calls = 0;
    UIManager::ShowLoading([&] { alphaAtCallback = cover->alpha, ++calls; }, false);
    EXPECT_TRUE(cover->blocksRaycasts) << "taps are held off from the start";
    Seconds(0.4f);
    EXPECT_EQ(calls, 0);
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(alphaAtCallback, 1.0f);
}

TEST_F(UiLoadingBlackoutTest, InstantFadesCallBackBeforeReturning) {
    int calls = 0;
    UIManager::HideLoading([&] { ++calls; }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(cover->alpha, 0.0f);
    EXPECT_FALSE(cover->blocksRaycasts || cover->interactable) << "an invisible cover takes no touches";
    EXPECT_FALSE(engine::UiRaycaster::Raycast({540.0f, 960.0f}, {1080.0f, 1920.0f}).graphic);
    UIManager::ShowLoading([&] { ++calls; }, true);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(cover->alpha, 1.0f);
}

TEST_F(UiLoadingBlackoutTest, AFadeOutDoesNotCancelTheSwapOfAFadeIn) {
    // A reload asked while the level is still starting: its start hides the cover.
    UIManager::HideLoading({}, true);
    int swaps = 0;
    UIManager::ShowLoading([&] { ++swaps; }, false);
    UIManager::HideLoading({}, false);
    Seconds(0.6f);
    EXPECT_EQ(swaps, 1);
    // The other way round a pending fade-out must not clear a cover asked for after it.
    UIManager::HideLoading({}, false);
    UIManager::ShowLoading({}, false);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(cover->alpha, 1.0f);
}

TEST_F(UiLoadingBlackoutTest, WithoutAnInterfaceTheCallbackRunsAtOnce) {
    engine::Destroy(&manager->gameObject());
    Frame();
    int calls = 0;
    UIManager::ShowLoading([&] { ++calls; }, false);
    UIManager::HideLoading([&] { ++calls; }, false);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Error, "UIManager"));
}
