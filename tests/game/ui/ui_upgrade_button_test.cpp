// The upgrade row under a finger: a tap on a buyable card pays its price and raises its level; a
// greyed card (unaffordable, maxed, no merge possible) takes the tap and does nothing; labels,
// reminder and press follow.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/minions/minion_manager.h"
#include "tests/game/minions/small_crew.h"
#include "game/ui/ui_pello_upgrade_reminder_indicator.h"
#include "game/ui/ui_upgrade_row.h"
#include "tests/game/ui/ui_tap_fixture.h"

namespace {

using Type = PelloUpgrade::UpgradeType;

// Taps the four upgrade cards at their places on the reference screen and checks money, level and
// look together. SetUp makes the currency and upgrade managers before the row is built, as the
// cards read both. Cards redraw on a payment, while the Merge card also follows the crew from
// frame to frame; so some tests check right after CurrencyAdd and others run a Frame first. The
// crew is made only by tests that need it.
class UiUpgradeButtonTest : public UiTapTest {
protected:
    void SetUp() override {
        UiTapTest::SetUp();
        CurrencyData money{CurrencyType::Money, {Currency{}}};
        // The entry is default-made, so it must be given its type before the manager takes the
        // list.
        money.allCurrencies[0].CurrencyType = CurrencyType::Money;
        engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(std::move(money));
        std::vector<PelloUpgrade> upgrades;
        // The same order as the cards in the row: the type's number serves as index in Button and
        // as column in Centre.
        for (Type type : {Type::Income, Type::Speed, Type::Minion, Type::Merge}) upgrades.push_back(Linear(type, 10, 5));
        // Upgrades start at level 1, so a top level of 1 makes this one full from the beginning.
        upgrades[1].maxLevel = 1;  // Speed starts at its top level
        engine::GameObject::Create("PelloUpgradeManager")->AddComponent<PelloUpgradeManager>(std::move(upgrades));
        auto* canvas = engine::GameObject::Create("Interface");
        canvas->AddComponent<engine::Canvas>();
        panel = UiUpgradeRow::Build(*canvas);
        panel->Activate(true, 0.0f, 0.0f);
        Frame();
    }
    // The price is the base plus one step for each level above the first: with 10 and 5, level 1
    // costs 10, level 2 costs 15 and level 3 costs 20.
    static PelloUpgrade Linear(Type type, double base, double step) {
        PelloUpgrade upgrade;
        upgrade.type = type;
        upgrade.maxLevel = 10;
        upgrade.upgradeBasePrice = base;
        upgrade.linearPriceIncrease = step;
        return upgrade;
    }
    // The crew that the Minion and Merge cards act on.
    MinionManager* MakeCrew(int levelZeroMinions) { return MakeSmallCrew(store, levelZeroMinions); }
    UiPelloUpgradeButton& Button(Type type) { return *panel->upgradeButtons[static_cast<size_t>(type)]; }
    static PelloUpgrade& Upgrade(Type type) { return *PelloUpgradeManager::GetUpgrade(type); }
    // The middle of a card on the reference screen.
    static glm::vec2 Centre(Type type) {
        // Four cards and the three gaps between them, centred on a width of 1080. This holds only
        // while one pixel is one canvas unit, as it is without a platform. The y counts from the
        // bottom, and Tap flips it.
        const float width = 4.0f * UiUpgradeRow::kButtonWidth + 3.0f * UiUpgradeRow::kGap;
        const float left = (1080.0f - width) * 0.5f;
        const float x = left + static_cast<float>(type) * (UiUpgradeRow::kButtonWidth + UiUpgradeRow::kGap);
        return {x + UiUpgradeRow::kButtonWidth * 0.5f, UiUpgradeRow::kBottom + UiUpgradeRow::kButtonHeight * 0.5f};
    }
    // The reminder shows by its object being switched on, so the active flag is the whole answer.
    bool Reminds(Type type) { return Button(type).UpgradeReminderSc->gameObject().ActiveSelf(); }

    UiPelloUpgradePanel* panel = nullptr;
};

}  // namespace

TEST_F(UiUpgradeButtonTest, ATapOnABuyableCardPaysAndRaisesTheLevel) {
    CurrencyManager::CurrencyAdd(10, CurrencyType::Money);  // exactly the price
    EXPECT_TRUE(Button(Type::Income).button->interactable);
    // Sprite 0 goes with a price that can be paid, sprite 1 with one that cannot.
    EXPECT_EQ(Button(Type::Income).priceText->text, "<sprite=0>10");
    EXPECT_EQ(Button(Type::Income).levelText->text, "LV 1");
    EXPECT_TRUE(Reminds(Type::Income));

    Tap(Centre(Type::Income));
    // 10 - 10 leaves nothing, so the next price of 15 greys the card in the same tap.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0.0);
    EXPECT_EQ(Upgrade(Type::Income).CurrentLevel(), 2);
    EXPECT_EQ(Button(Type::Income).levelText->text, "LV 2");
    EXPECT_EQ(Button(Type::Income).priceText->text, "<sprite=1>15") << "the next price, out of reach";
    EXPECT_FALSE(Button(Type::Income).button->interactable);
    EXPECT_FALSE(Reminds(Type::Income));
    EXPECT_EQ(Upgrade(Type::Speed).CurrentLevel(), 1) << "only the tapped card";
}

TEST_F(UiUpgradeButtonTest, ACardBuysFromTheUpgradeManagerThatIsThereNow) {
    // The manager that the cards first read goes, and another one takes its place.
    engine::DestroyImmediate(&PelloUpgradeManager::Instance()->gameObject());
    // Priced at 4 instead of 10: with a balance of 4, a card still using the old list could not
    // buy.
    std::vector<PelloUpgrade> upgrades{Linear(Type::Income, 4, 1)};
    engine::GameObject::Create("Upgrades")->AddComponent<PelloUpgradeManager>(std::move(upgrades));
    CurrencyManager::CurrencyAdd(4, CurrencyType::Money);
    Tap(Centre(Type::Income));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0.0);
    EXPECT_EQ(Upgrade(Type::Income).CurrentLevel(), 2);
}

TEST_F(UiUpgradeButtonTest, GreyedCardsTakeTheTapAndDoNothing) {
    // One short of the Income price.
    CurrencyManager::CurrencyAdd(9, CurrencyType::Money);
    struct Case {
        Type type;
        const char* price;
    };
    // Too little money; at the top level ("MAX" whatever the balance).
    for (const Case& c : {Case{Type::Income, "<sprite=1>10"}, Case{Type::Speed, "MAX"}}) {
        Tap(Centre(c.type));
        EXPECT_EQ(Button(c.type).priceText->text, c.price);
        EXPECT_EQ(Upgrade(c.type).CurrentLevel(), 1);
    }
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 9.0);

    // The balance is now 109, enough for any card here, so only the full level can hold Speed
    // back.
    CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    EXPECT_EQ(Button(Type::Speed).priceText->text, "MAX");
    EXPECT_FALSE(Button(Type::Speed).button->interactable);
    EXPECT_FALSE(Reminds(Type::Speed));
    Tap(Centre(Type::Speed));
    EXPECT_EQ(Upgrade(Type::Speed).CurrentLevel(), 1);
    // A greyed card must not take the money either.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 109.0);
}

TEST_F(UiUpgradeButtonTest, TheMergeCardFollowsWhetherAMergeIsPossible) {
    // Far more than the price of 10, so that only the crew decides whether the card is on.
    CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    MinionManager* crew = MakeCrew(2);
    // A change in the crew is no payment, so the card needs a frame to notice it.
    Frame();
    EXPECT_FALSE(Button(Type::Merge).button->interactable) << "affordable, but two minions do not merge";
    Tap(Centre(Type::Merge));
    EXPECT_EQ(Upgrade(Type::Merge).CurrentLevel(), 1);

    // The third minion of the same level makes the merge possible.
    crew->AddMinion();
    Frame();
    EXPECT_TRUE(Button(Type::Merge).button->interactable) << "three do, from the next frame";
    Tap(Centre(Type::Merge));
    EXPECT_EQ(Upgrade(Type::Merge).CurrentLevel(), 2);
    // One merge paid at level 1: 100 - 10. The tap on the greyed card before it cost nothing.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 90.0);
}

TEST_F(UiUpgradeButtonTest, TheMinionCardAddsAMinion) {
    CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    MinionManager* crew = MakeCrew(1);
    // No frame is needed after the crew is made, as this card depends on money and was already on.
    Tap(Centre(Type::Minion));
    EXPECT_EQ(crew->CurrentMinionCount(), 2);
    EXPECT_EQ(Upgrade(Type::Minion).CurrentLevel(), 2);
}

TEST_F(UiUpgradeButtonTest, PressShrinksTheCardUntilTheFingerLifts) {
    CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    using Kind = engine::InputEvent::Kind;
    const glm::vec2 at = Centre(Type::Income);
    engine::Transform& card = Button(Type::Income).transform();
    // Sent as single frames and not through Tap, so that the finger can be held, moved and lifted
    // elsewhere.
    Frame({{Kind::FingerDown, 1, at.x, kScreenHeight - at.y}});
    EXPECT_FLOAT_EQ(card.LocalScale().x, 0.92f);
    // Moves up to y 1000, off the card, and lifts there. The card must return to full size
    // although the finger did not end on it.
    Frame({{Kind::FingerMove, 1, at.x, kScreenHeight - 1000.0f}});
    Frame({{Kind::FingerUp, 1, at.x, kScreenHeight - 1000.0f}});
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1.0f);
    EXPECT_EQ(Upgrade(Type::Income).CurrentLevel(), 1) << "dragged off: no purchase";
}

TEST_F(UiUpgradeButtonTest, ThePanelHidesForTheEndPhaseAndComesBackInstantly) {
    // The second flag chooses an instant change. Without it the panel fades, but it must stop
    // taking touches from the first moment, or a tap during the fade would still buy.
    UiPelloUpgradePanel::SetUpgradePanelStatus(false, false);
    EXPECT_FALSE(panel->cg->interactable || panel->cg->blocksRaycasts) << "off at once";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(panel->cg->alpha, 0.0f);
    // Makes the Income card affordable, so that the tap below can fail only because the panel is
    // hidden.
    CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    Tap(Centre(Type::Income));
    EXPECT_EQ(Upgrade(Type::Income).CurrentLevel(), 1);
    UiPelloUpgradePanel::SetUpgradePanelStatus(true, true);
    // No frame has run since the call, so the alpha was set at once.
    EXPECT_FLOAT_EQ(panel->cg->alpha, 1.0f);
    Tap(Centre(Type::Income));
    EXPECT_EQ(Upgrade(Type::Income).CurrentLevel(), 2);
}

// Payments redraw a card only when something on it changes; a level set without a purchase (as a
// new level's reset does) is such a change.
TEST_F(UiUpgradeButtonTest, APaymentShowsALevelSetWithoutAPurchase) {
    // 3 is below every price, and the later payment to 4 is too: the card stays off, and the level
    // is what changes on it.
    CurrencyManager::CurrencyAdd(3, CurrencyType::Money);
    EXPECT_EQ(Button(Type::Income).levelText->text, "LV 1");
    // Sets the level with no payment and no purchase, so the card hears of it only with the next
    // payment.
    Upgrade(Type::Income).SetCurrentLevel(3);
    CurrencyManager::CurrencyAdd(1, CurrencyType::Money);
    EXPECT_EQ(Button(Type::Income).levelText->text, "LV 3");
    // 10 + 2 x 5 = 20 at level 3.
    EXPECT_EQ(Button(Type::Income).priceText->text, "<sprite=1>20");
    // 4 + 16 meets the new price exactly; the old price of 10 no longer counts.
    CurrencyManager::CurrencyAdd(16, CurrencyType::Money);
    EXPECT_TRUE(Button(Type::Income).button->interactable) << "the new price reached";
    EXPECT_TRUE(Reminds(Type::Income));
}

// With a merge possible but no money for it, the Merge card stays off from frame to frame, yet
// still shows a change made without a payment on the next frame, and turns on once paid for.
TEST_F(UiUpgradeButtonTest, AnOffMergeCardStillShowsChangesFromFrameToFrame) {
    // Three minions can merge, so the empty balance is the only thing that keeps the card off.
    MakeCrew(3);
    // Two frames, so that the card has already been through an unchanged off frame before the
    // level moves.
    Frame();
    Frame();
    UiPelloUpgradeButton& merge = Button(Type::Merge);
    EXPECT_FALSE(merge.button->interactable) << "no money yet";
    // A copy, as the label's own text is about to change.
    const std::string offPrice = merge.priceText->text;
    Upgrade(Type::Merge).SetCurrentLevel(3);
    Frame();
    EXPECT_EQ(merge.levelText->text, "LV 3");
    EXPECT_NE(merge.priceText->text, offPrice) << "the new price, with no payment in between";
    EXPECT_FALSE(merge.button->interactable);
    // Pays in exactly the current price. The card must turn on through the payment itself, with no
    // frame after it.
    CurrencyManager::CurrencyAdd(Upgrade(Type::Merge).CurrentPrice(), CurrencyType::Money);
    EXPECT_TRUE(merge.button->interactable);
    EXPECT_TRUE(Reminds(Type::Merge));
}
