// The card shows on the first start of play that brought a credit, over a soft backdrop.
#include "game/ui/ui_welcome_back.h"

#include <chrono>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/economy/offline_earnings.h"
#include "game/economy/pello_time_extensions.h"
#include "game/flow/game_manager.h"
#include "engine/core/world.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/ui/ui_currency.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_style.h"

namespace {

// Builds the card, offers it once when play starts and passes its credit to the money counter.
// Show has the counter leave the amount out and remembers it in held_; Collect then settles it
// with a burst of coins, or Hide with one direct call, and both set held_ back to zero. Fade
// brings the panel in and out, and switches its object off at the end of a fade to zero.
const engine::Color kBackdrop{0.04f, 0.05f, 0.16f, 0.55f};
const engine::Color kCard{0.32f, 0.22f, 0.72f, 1.0f};
const engine::Color kGold{1.0f, 0.84f, 0.2f, 1.0f};
const engine::Color kGo{0.22f, 0.8f, 0.36f, 1.0f};

}  // namespace

UiWelcomeBack* UiWelcomeBack::Build() {
    auto* root = engine::GameObject::Create("WelcomeBackCanvas");
    root->AddComponent<engine::Canvas>()->sortOrder = kSortOrder;
    engine::GameObject& panel = UiStyle::Filling(*root, "WelcomeBack")->gameObject();
    auto* group = panel.AddComponent<engine::CanvasGroup>();
    // Takes the touches under it while shown, so a tap meant for the card never speeds up play.
    panel.AddComponent<engine::Image>()->color = kBackdrop;
    auto* card = UiStyle::Element(panel, "Card", {0.5f, 0.5f}, {0.0f, 60.0f}, {860.0f, 700.0f});
    UiStyle::ShadowedCard(card->gameObject(), 70.0f, kCard)->raycastTarget = false;
    engine::GameObject& face = card->gameObject();
    UiStyle::Label(UiStyle::Element(face, "Title", {0.5f, 1.0f}, {0.0f, -70.0f}, {820.0f, 130.0f})->gameObject(),
                   "WELCOME BACK!", 100.0f);
    engine::Text* away = UiStyle::Label(
        UiStyle::Element(face, "Away", {0.5f, 1.0f}, {0.0f, -210.0f}, {820.0f, 70.0f})->gameObject(), "", 46.0f);
    engine::Text* amount = UiStyle::Label(
        UiStyle::Element(face, "Amount", {0.5f, 0.5f}, {0.0f, 10.0f}, {820.0f, 160.0f})->gameObject(), "", 130.0f);
    amount->color = kGold;
    auto* pill = UiStyle::CentredElement(face, "Collect", {0.5f, 0.0f}, {0.0f, 50.0f}, {520.0f, 150.0f});
    UiStyle::ShadowedCard(pill->gameObject(), 75.0f, kGo);
    UiStyle::Label(UiStyle::Filling(pill->gameObject(), "Text")->gameObject(), "COLLECT", 72.0f);
    auto* logic = panel.AddComponent<UiWelcomeBack>();
    logic->group = group;
    logic->amountText = amount;
    logic->awayText = away;
    logic->collectButton = pill->gameObject().AddComponent<engine::Button>();
    logic->collectButton->onClick.Subscribe(logic, [logic] { logic->Collect(); });
    return logic;
}

void UiWelcomeBack::Awake() {
    SceneSingleton<UiWelcomeBack>::Awake();
    if (group) {
        group->alpha = 0.0f;
        group->gameObject().SetActive(false);
    }
    GameManager::OnGameStateChange.Subscribe(this, [this](GameStates state) { OnGameStateChange(state); });
}

void UiWelcomeBack::OnDestroy() { GameManager::OnGameStateChange.Unsubscribe(this); }

void UiWelcomeBack::OnGameStateChange(GameStates state) {
    // Gameplay reached before OfflineEarnings exists does not use up the offer. Once it does
    // exist, the first Gameplay state uses it up even with nothing to show, so later levels do not
    // bring the card.
    if (offered_ || state != GameStates::Gameplay || !OfflineEarnings::HasInstance()) return;
    offered_ = true;
    const OfflineEarnings& earnings = *OfflineEarnings::Instance();
    if (earnings.welcomeBackAmount > 0.0) Show(earnings.welcomeBackAmount, earnings.secondsAway);
}

void UiWelcomeBack::Show(double amount, double secondsAway) {
    shown_ = true;
    if (awayText) {
        // The cast drops the fraction: 59.9 seconds away counts as 59.
        const auto away = std::chrono::seconds(static_cast<long long>(secondsAway));
        awayText->text = "Your crew worked for " + PelloTimeExtensions::TimeFormat(away, true);
    }
    shownAmount = 0.0;
    if (amountText) amountText->text = UiHud::MoneyText(0.0);
    if (UiCurrency* counter = Counter()) {
        // held_ is set only along with HoldBack, so a positive value means some counter is leaving
        // that amount out. Without a counter the card still shows, and collecting merely closes
        // it.
        counter->HoldBack(amount);
        held_ = amount;
    }
    if (group) group->gameObject().SetActive(true);
    Fade(1.0f);
    // The tween's callback can run after the card is gone, so it holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<UiWelcomeBack> self(this);
    if (count_.IsActive()) count_.Kill();
    // The tween runs a share from 0 to 1 and the amount is multiplied in as a double, so the last
    // step gives the credit itself, not a float rounding of it. For a credit of 500, a share of
    // 0.5 shows 250. Unscaled time keeps the count at its length when game time is sped up or
    // paused.
    count_ = engine::Tweens::Float(self, 0.0f, 1.0f, kCountTime, [self, amount](float share) {
                 if (!self) return;
                 self->shownAmount = amount * static_cast<double>(share);
                 if (self->amountText) self->amountText->text = UiHud::MoneyText(self->shownAmount);
             })
                 .SetEase(engine::Ease::OutCubic)
                 .SetUnscaled();
}

// The credit is stored already; the counter leaves it out while the card shows it.
UiCurrency* UiWelcomeBack::Counter() {
    for (UiCurrency* counter : engine::World::Current().FindObjectsOfType<UiCurrency>()) {
        // Other currency displays may exist, so the first one that both takes flying payments and
        // counts money is used. Callers must handle null.
        if (counter->flyPayments && counter->currencyType == CurrencyType::Money) return counter;
    }
    return nullptr;
}

void UiWelcomeBack::Collect() {
    if (!shown_) return;
    UiCurrency* counter = held_ > 0.0 ? Counter() : nullptr;
    const auto from = collectButton ? engine::CanvasRectOf(collectButton->gameObject()) : std::nullopt;
    // The coins start at the button's centre, or at the counter's own target when the button has
    // no canvas rectangle.
    if (counter) counter->BurstIn(from ? from->Center() : counter->FlowTarget(), held_, kCoins);
    // Must be cleared before Hide, which would otherwise hand the same credit to the counter a
    // second time, on top of the coins.
    held_ = 0.0;
    Hide();
}

void UiWelcomeBack::Hide() {
    if (!shown_) return;
    shown_ = false;
    // Put away without its coins: the counter shows the credit at once.
    if (UiCurrency* counter = held_ > 0.0 ? Counter() : nullptr) counter->OnFlowCoinShown(held_);
    held_ = 0.0;
    Fade(0.0f);
}

void UiWelcomeBack::Fade(float to) {
    if (!group) return;
    if (fade_.IsActive()) fade_.Kill();
    engine::Ref<engine::CanvasGroup> target = group;
    // Set as the fade starts, not when it ends, so a card on its way out no longer takes taps
    // meant for the game.
    group->blocksRaycasts = to > 0.0f;
    // The start value is read from the group, so a fade that reverses another goes on from the
    // alpha reached, say 0.6, without a jump.
    fade_ = engine::Tweens::Float(
                group, [target] { return target ? target->alpha : 0.0f; },
                [target](float alpha) {
                    if (target) target->alpha = alpha;
                },
                to, kFadeTime)
                .SetUnscaled()
                .OnComplete([target, to] {
                    if (target && to <= 0.0f) target->gameObject().SetActive(false);
                });
}
