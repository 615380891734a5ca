// A player for unattended runs: taps the logo away, taps the start screen's button, collects a
// resumed save's offline earnings, taps where the first-play lessons point, taps for the speed-up,
// buys upgrades, taps through the end phase, holds and sweeps the bonus cannon, and moves on,
// reporting each finished level and bonus round.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/autoplay/bot_finger.h"
#include "game/autoplay/level_report.h"

class GameManager;

namespace engine {
class Button;
}

class PlayerBot : public engine::Behaviour {
public:
    // Real seconds between the bot's looks at the game, as a person's pace.
    static constexpr float kSpeedTapMin = 1.0f, kSpeedTapMax = 1.8f;
    static constexpr float kShopLookMin = 0.4f, kShopLookMax = 1.0f;
    static constexpr float kEndTapMin = 0.2f, kEndTapMax = 0.4f;
    static constexpr float kContinueDelay = 1.0f;
    static constexpr float kStartMin = 0.4f, kStartMax = 0.9f;
    // From the hand showing to the bot's tap on it.
    static constexpr float kHandTapMin = 0.6f, kHandTapMax = 1.2f;

    // Levels to finish (bonus rounds do not count); once that many reached the level-complete
    // screen the bot stops there and raises OnFinished. 0 plays on for ever.
    int untilLevel = 0;
    // Receives one report per finished level.
    std::function<void(const LevelReport&)> onLevelReport;
    // Where the taps go (see BotFinger).
    BotFinger finger;

    engine::Event<> OnFinished;
    bool Finished() const { return finished_; }
    int LevelsFinished() const { return levelsFinished_; }

    // A bot on an object kept across scene loads; its report lines go to writeLine.
    static PlayerBot* Create(int untilLevel, std::function<void(const std::string&)> writeLine);

    void Update() override;

private:
    void StartLevel(GameManager& game);
    // Taps the start screen's button once it takes touches.
    void PressStart();
    void Play();
    void PlayBuilding();
    void PlayTutorial();
    void PlayEndPhase();
    // Keeps the finger down while the cannon can fire, sweeping the aim over the model.
    void PlayBonus();
    void CompleteLevel();
    void Report();
    // The screen's middle, clear of the interface's bars.
    static glm::vec2 TapPoint();
    // Taps the "Welcome back" card's button a moment after it shows; true while the card is up.
    bool CollectWelcomeBack();
    // Where the start button stands (pixels from the top-left), while it would take a touch.
    static std::optional<glm::vec2> StartPoint();
    // Where a button stands (pixels from the top-left), while it would take a touch there.
    static std::optional<glm::vec2> TapPointOf(const engine::Button* button);
    // Counts real time down; true (and restarted within [min, max]) when it runs out.
    static bool Due(float& timer, float min, float max);

    // The game scene being played; a new one starts a new level.
    engine::Ref<GameManager> level_;
    LevelReport report_;
    double levelStart_ = 0.0;
    bool reported_ = false;
    bool continued_ = false;
    float continueTimer_ = 0.0f;
    float startTimer_ = 0.0f;
    // Drawn when the card is first seen, so runs that never show it draw the same numbers.
    std::optional<float> collectTimer_;
    float speedTapTimer_ = 0.0f;
    float shopTimer_ = 0.0f;
    float endTapTimer_ = 0.0f;
    // Real seconds the finger has swept the cannon; set while it is held down this frame.
    float sweep_ = 0.0f;
    bool holding_ = false;
    float handTimer_ = 0.0f;
    bool lookedAtLogo_ = false;
    int levelsFinished_ = 0;
    bool finished_ = false;
};
