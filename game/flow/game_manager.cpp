// Game scene start, state writes and the level transitions, each step in its fixed order.
#include "game/flow/game_manager.h"

#include "engine/tween/tween_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/loading_cover.h"
#include "game/flow/loading_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/framework/analytics/pello_analytics.h"
#include "game/framework/wait/pello_wait.h"

using Pello::Analytics::PelloAnalytics;

void GameManager::Awake() {
    SceneSingleton<GameManager>::Awake();
    // A duplicate must not set the site up a second time.
    if (Instance() != this) return;
    OnGameSceneLoad.Invoke();
    // The bonus yard has no level to set up, so no level manager.
    if (LevelManager::HasInstance()) LevelManager::Instance()->Create();
}

void GameManager::Start() {
    if (Instance() == this) StartRoutine(EnterMainMenu());
}

engine::Routine GameManager::EnterMainMenu() {
    co_await engine::NextFrame();
    SetCurrentState(GameStates::MainMenu);
    PelloAnalytics::MainMenuLoadedEvent();
}

GameStates GameManager::CurrentState() {
    const GameManager* self = Instance();
    return self ? self->currentState : GameStates::LoadingLevel;
}

void GameManager::SetCurrentState(GameStates state) {
    GameManager* self = Instance();
    if (!self) return;
    self->currentState = state;
    OnGameStateChange.Invoke(state);
}

void GameManager::SiteReady() {
    OnSiteReady.Invoke();
    if (OnShowStartScreen.Count() > 0) {
        OnShowStartScreen.Invoke();
    } else {
        GameStarted();
    }
}

void GameManager::GameStarted() {
    EnterPlay();
    PelloAnalytics::LevelStartEvent(SaveData::CurrentLevel() + 1);
}

void GameManager::BonusRoundStarted() { EnterPlay(); }

void GameManager::EnterPlay() {
    LoadingCover::Hide({}, false);
    OnGameStarted.Invoke();
    SetCurrentState(GameStates::Gameplay);
}

void GameManager::GameOver() {
    if (GameManager* self = Instance()) self->SaveGains();
    OnGameOver.Invoke();
    SetCurrentState(GameStates::GameOver);
    PelloAnalytics::LevelFailEvent(SaveData::CurrentLevel() + 1);
}

void GameManager::LevelCompleted() {
    if (GameManager* self = Instance()) self->SaveGains();
    OnLevelComplete.Invoke();
    SetCurrentState(GameStates::LevelCompleted);
}

void GameManager::ReloadLevel() {
    if (TimeManager* time = TimeManager::Instance()) time->ResumeTapSpeed();
    // Nothing started for the old level may call back into it once the reload has begun.
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().KillAll();
    Pello::WaitSystem::PelloWait::KillAll();
    // The scene is swapped once the blackout covers the screen.
    LoadingCover::Show([] { LoadingManager::LoadScene(kGameScene); }, false);
}

void GameManager::NextLevel() { ReloadLevel(); }
