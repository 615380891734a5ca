// The "Welcome back" card: what the crew earned while the game was closed, counting up, once
// play has started; a tap on its button sends the credit into the money counter as flying coins.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/flow/game_states.h"
#include "game/flow/scene_singleton.h"

class UiCurrency;

class UiWelcomeBack : public SceneSingleton<UiWelcomeBack> {
public:
    static constexpr float kCountTime = 1.2f;  // real seconds
    static constexpr float kFadeTime = 0.25f;
    // Over the game's interface, under the lessons.
    static constexpr int kSortOrder = 5;

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> awayText;
    engine::Ref<engine::Button> collectButton;
    // The amount the label shows now, counting up to the credit.
    double shownAmount = 0.0;

    // Coins of the burst that carries the credit into the counter.
    static constexpr int kCoins = 12;

    bool IsShown() const { return shown_; }
    void Show(double amount, double secondsAway);
    // The button: the credit flies into the money counter as a burst of coins, and the card goes.
    void Collect();
    void Hide();

    // Builds the card on its own canvas.
    static UiWelcomeBack* Build();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChange(GameStates state);
    void Fade(float to);

    static UiCurrency* Counter();

    bool shown_ = false;
    // What the counter leaves out until the coins land.
    double held_ = 0.0;
    bool offered_ = false;
    engine::Tween fade_;
    engine::Tween count_;
};
