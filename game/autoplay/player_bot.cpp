// The bot's round: what it does in each state of the game, at a person's pace in real time.
#include "game/autoplay/player_bot.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/autoplay/bot_shopping.h"
#include "game/bonus/bonus_area_controller.h"
#include "game/bonus/bonus_manager.h"
#include "game/economy/currency_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"
#include "game/site/platform_manager.h"
#include "game/ui/score_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_level_complete.h"
#include "game/ui/ui_panel_main_menu.h"
#include "game/ui/ui_welcome_back.h"
#include "game/tutorial/tutorial_manager.h"

namespace {

// From the last block to the end phase the upgrade panel is hidden and a tap does nothing.
bool AllPlaced(const BuildingManager* building) {
    return building && building->totalVoxelCount > 0 && building->openedVoxelCount >= building->totalVoxelCount;
}

}  // namespace

PlayerBot* PlayerBot::Create(int untilLevel, std::function<void(const std::string&)> writeLine) {
    engine::GameObject* object = engine::GameObject::Create("PlayerBot");
    engine::World::Current().Scenes().DontDestroyOnLoad(*object);
    auto* bot = object->AddComponent<PlayerBot>();
    bot->untilLevel = untilLevel;
    if (writeLine) bot->onLevelReport = [write = std::move(writeLine)](const LevelReport& r) { write(r.Line()); };
    return bot;
}

void PlayerBot::Update() {
    if (!holding_) finger.Lift();
    holding_ = false;
    // As a returning player does, the bot taps the logo away on its first look at the game.
    if (!lookedAtLogo_) {
        lookedAtLogo_ = true;
        finger.Down(TapPoint());
        return;
    }
    // Between two game scenes there is no game manager: nothing to play.
    if (finished_ || !GameManager::HasInstance()) return;
    GameManager& game = *GameManager::Instance();
    if (level_.Get() != &game) StartLevel(game);
    if (game.currentState == GameStates::MainMenu) PressStart();
    if (game.currentState == GameStates::Gameplay) Play();
    if (game.currentState == GameStates::LevelCompleted) CompleteLevel();
}

void PlayerBot::StartLevel(GameManager& game) {
    level_ = &game;
    report_ = {};
    // The saved level is raised during the end phase, so it is read while the level loads.
    report_.level = SaveData::CurrentLevel() + 1;
    // The bonus manager is made before the game manager, so a bonus yard is known by now.
    report_.bonus = BonusManager::HasInstance();
    sweep_ = 0.0f;
    levelStart_ = engine::Time::Elapsed();
    reported_ = continued_ = false;
    collectTimer_.reset();
    startTimer_ = engine::Random::Range(kStartMin, kStartMax);
    speedTapTimer_ = engine::Random::Range(kSpeedTapMin, kSpeedTapMax);
    shopTimer_ = engine::Random::Range(kShopLookMin, kShopLookMax);
    endTapTimer_ = engine::Random::Range(kEndTapMin, kEndTapMax);
}

void PlayerBot::PressStart() {
    const std::optional<glm::vec2> point = StartPoint();
    // A person looks at the screen a moment before tapping it.
    if (!point) return;
    if (Due(startTimer_, kStartMin, kStartMax)) finger.Down(*point);
}

std::optional<glm::vec2> PlayerBot::StartPoint() {
    if (!UIManager::HasInstance()) return std::nullopt;
    const UiPanelMainMenu* menu = UIManager::Instance()->Panel<UiPanelMainMenu>();
    return TapPointOf(menu ? menu->startButton.Get() : nullptr);
}

std::optional<glm::vec2> PlayerBot::TapPointOf(const engine::Button* button) {
    const engine::Platform* platform = engine::Platform::Current();
    if (!platform || !button) return std::nullopt;
    const std::optional<engine::UiRect> rect = engine::ScreenRectOf(button->gameObject());
    if (!rect || !button->IsInteractable() || !button->IsUnder(rect->Center())) return std::nullopt;
    return glm::vec2(rect->Center().x, static_cast<float>(platform->ScreenHeight()) - rect->Center().y);
}

void PlayerBot::Play() {
    if (CollectWelcomeBack()) return;
    if (report_.bonus) return PlayBonus();
    const BuildingManager* building = BuildingManager::HasInstance() ? BuildingManager::Instance() : nullptr;
    if (building && building->didLevelEndRoutineStart) {
        PlayEndPhase();
    } else if (!AllPlaced(building)) {
        PlayBuilding();
    }
}

void PlayerBot::PlayBuilding() {
    if (!SaveData::TutorialCompleted()) {
        PlayTutorial();
        return;
    }
    if (Due(speedTapTimer_, kSpeedTapMin, kSpeedTapMax)) finger.Down(TapPoint());
    if (Due(shopTimer_, kShopLookMin, kShopLookMax)) BotShopping::BuyOne();
}

// As a new player: a tap where the hand points, a moment after it shows; no shopping of its own.
void PlayerBot::PlayTutorial() {
    const TutorialManager* tutorial = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr;
    const std::optional<glm::vec2> pointed = tutorial ? tutorial->PointedScreenPoint() : std::nullopt;
    if (!pointed) {
        handTimer_ = engine::Random::Range(kHandTapMin, kHandTapMax);
        if (Due(speedTapTimer_, kSpeedTapMin, kSpeedTapMax)) finger.Down(TapPoint());
        return;
    }
    if (Due(handTimer_, kHandTapMin, kHandTapMax)) finger.Down(*pointed);
}

// As a returning player: the card's backdrop takes every other touch, so its button comes first.
bool PlayerBot::CollectWelcomeBack() {
    const UiWelcomeBack* card = UiWelcomeBack::HasInstance() ? UiWelcomeBack::Instance() : nullptr;
    if (!card || !card->IsShown()) return false;
    const std::optional<glm::vec2> point = TapPointOf(card->collectButton.Get());
    if (!point) return true;
    if (!collectTimer_) collectTimer_ = engine::Random::Range(kStartMin, kStartMax);
    if (Due(*collectTimer_, kStartMin, kStartMax)) finger.Down(*point);
    return true;
}

// Each touch blows up one platform; the pace keeps to one touch per platform still standing.
void PlayerBot::PlayEndPhase() {
    const PlatformManager* platforms = PlatformManager::HasInstance() ? PlatformManager::Instance() : nullptr;
    if (!platforms || platforms->IsLevelCompleted()) return;
    if (Due(endTapTimer_, kEndTapMin, kEndTapMax)) finger.Down(TapPoint());
}

void PlayerBot::PlayBonus() {
    const BonusAreaController* area = BonusAreaController::HasInstance() ? BonusAreaController::Instance() : nullptr;
    const engine::Platform* platform = engine::Platform::Current();
    if (!area || !area->canRun || !platform) return;
    holding_ = true;
    sweep_ += engine::Time::UnscaledDeltaTime();
    const glm::vec2 size(static_cast<float>(platform->ScreenWidth()), static_cast<float>(platform->ScreenHeight()));
    const glm::vec2 at = TapPoint() + size * glm::vec2(0.25f * std::sin(1.3f * sweep_), 0.1f * std::sin(0.8f * sweep_));
    if (finger.IsDown()) {
        finger.Move(at);
    } else {
        finger.Down(at);
    }
}

void PlayerBot::CompleteLevel() {
    if (!reported_) Report();
    if (finished_ || continued_) return;
    continueTimer_ -= engine::Time::UnscaledDeltaTime();
    if (continueTimer_ > 0.0f) return;
    // Through the panel, as a player's tap: it keeps the panel's first moments and sends the card
    // off before the cover closes.
    UiPanelLevelComplete* panel = UIManager::HasInstance() ? UIManager::Instance()->Panel<UiPanelLevelComplete>() : nullptr;
    if (!panel) {
        continued_ = true;
        GameManager::NextLevel();
        return;
    }
    panel->OnTapToContinueClick();
    continued_ = panel->isTapToContinueClicked;
}

void PlayerBot::Report() {
    reported_ = true;
    report_.gameSeconds = engine::Time::Elapsed() - levelStart_;
    if (CurrencyManager::HasInstance()) report_.money = CurrencyManager::GetAmount(CurrencyType::Money);
    if (MinionManager::HasInstance()) {
        const MinionManager* minions = MinionManager::Instance();
        report_.crew.assign(minions->minionFabs.size(), 0);
        for (int level : minions->GetHookerLevels()) {
            if (level >= 0 && level < static_cast<int>(report_.crew.size())) ++report_.crew[static_cast<size_t>(level)];
        }
    }
    if (ScoreManager::HasInstance()) {
        report_.gains = ScoreManager::Score();
        report_.best = ScoreManager::BestScore();
    }
    if (!report_.bonus) ++levelsFinished_;
    if (onLevelReport) onLevelReport(report_);
    continueTimer_ = kContinueDelay;
    if (!report_.bonus && untilLevel > 0 && levelsFinished_ >= untilLevel) {
        finished_ = true;
        OnFinished();
    }
}

glm::vec2 PlayerBot::TapPoint() {
    const engine::Platform* platform = engine::Platform::Current();
    if (!platform) return {0.0f, 0.0f};
    return {0.5f * static_cast<float>(platform->ScreenWidth()), 0.45f * static_cast<float>(platform->ScreenHeight())};
}

bool PlayerBot::Due(float& timer, float min, float max) {
    timer -= engine::Time::UnscaledDeltaTime();
    if (timer > 0.0f) return false;
    timer = engine::Random::Range(min, max);
    return true;
}
