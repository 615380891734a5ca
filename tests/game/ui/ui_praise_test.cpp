// The praise banner in the real interface: escalating words for the merges of a level, starting
// again with each level; a random praise for a blank text and at the finale; a new show
// restarts the slide.
#include <algorithm>

#include "engine/core/game_object.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/ui/perfect_text.h"
#include "game/ui/ui_interface.h"
#include "game/ui/upgrade_purchase.h"
#include "tests/game/minions/small_crew.h"
#include "tests/game/ui/ui_tap_fixture.h"

namespace {

// Drives the praise banner inside the interface that UiInterface::Build makes, in frames of 1/30 s
// from the tap fixture. Words reach the banner by a Merge purchase, by a direct Show call or by a
// game event, and the tests read them back from its text. SetUp stops a test early if the build
// left no banner, since the test bodies go through the one praise pointer.
class UiPraise : public UiTapTest {
protected:
    void SetUp() override {
        UiTapTest::SetUp();
        UiInterface::Build();
        Frame();
        praise = PerfectText::Instance();
        ASSERT_NE(praise, nullptr);
    }
    void TearDown() override {
        // Static events that the base fixture does not clear; what the interface subscribed would
        // otherwise outlast this test's world.
        GameManager::OnGameSceneLoad.Clear();
        GameManager::OnLevelComplete.Clear();
        UiTapTest::TearDown();
    }
    std::string Shown() const { return praise->text->text; }

    PerfectText* praise = nullptr;
};

}  // namespace

TEST_F(UiPraise, MergesEscalateUntilTheLastWordAndANewLevelStartsAgain) {
    CurrencyData money{CurrencyType::Money, {Currency{}}};
    money.allCurrencies[0].CurrencyType = CurrencyType::Money;
    engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(std::move(money));
    PelloUpgrade merge;
    merge.type = PelloUpgrade::UpgradeType::Merge;
    // Five purchases stay far below this cap, so none is refused for a full level. No money is
    // added, so they rest on the default prices.
    merge.maxLevel = 20;
    engine::GameObject::Create("PelloUpgradeManager")->AddComponent<PelloUpgradeManager>(std::vector<PelloUpgrade>{merge});
    MinionManager* crew = MakeSmallCrew(store, 0);
    std::vector<std::string> words;
    for (int i = 0; i < 5; ++i) {
        // Each round brings its own three minions, so a merge is possible every time.
        for (int m = 0; m < 3; ++m) crew->AddMinion();
        ASSERT_TRUE(UpgradePurchase::Buy(*PelloUpgradeManager::GetUpgrade(PelloUpgrade::UpgradeType::Merge), {}));
        // Read before the next frame: the purchase itself has to set the word.
        words.push_back(Shown());
        EXPECT_TRUE(praise->Showing());
        Frame();
    }
    // The fifth merge repeats the fourth word, as the list of words ends there.
    EXPECT_EQ(words, (std::vector<std::string>{"GOOD!", "GREAT!", "AWESOME!", "PERFECT!", "PERFECT!"}));
    Seconds(1.2f);
    EXPECT_FALSE(praise->Showing()) << "the banner goes once its glow has faded";
    // Raised by hand in place of a real load. Without the restart the next word would be
    // "PERFECT!" again.
    GameManager::OnGameSceneLoad();
    PerfectText::ShowIncremental();
    EXPECT_EQ(Shown(), "GOOD!");
}

TEST_F(UiPraise, ABlankTextAndTheFinaleShowARandomPraise) {
    // The pick is random, so only its membership of the pool can be checked.
    const auto random = [this] {
        const auto& pool = praise->data.randomPool;
        return std::find(pool.begin(), pool.end(), Shown()) != pool.end();
    };
    for (const char* blank : {"", "   "}) {
        PerfectText::Show(blank);
        EXPECT_TRUE(random()) << "'" << blank << "' gave " << Shown();
    }
    // Emptied first, or the praise left by the loop above would pass for the finale's.
    praise->text->text.clear();
    GameManager::OnLevelComplete();
    EXPECT_TRUE(random());
}

TEST_F(UiPraise, AShowDuringAShowRestartsTheSlideFromTheStart) {
    PerfectText::Show("ONE");
    Seconds(0.25f);
    ASSERT_NE(praise->textGroup->anchoredPosition, praise->startPoint);
    PerfectText::Show("TWO");
    Frame();
    // The slide runs towards greater x. One frame after a restart it must still be over 100 units
    // short of the end, which a slide carried on from "ONE" would have passed.
    EXPECT_LT(praise->textGroup->anchoredPosition.x, praise->endPoint.x - 100.0f) << "back near the start";
    Seconds(0.4f);
    EXPECT_NEAR(praise->textGroup->anchoredPosition.x, praise->endPoint.x, 1.0f);
    EXPECT_EQ(Shown(), "TWO");
}
