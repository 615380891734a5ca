// The game scene's state and flow events, and the transitions between levels.
#pragma once

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "game/flow/game_states.h"
#include "game/flow/scene_singleton.h"

class GameManager : public SceneSingleton<GameManager> {
public:
    static constexpr const char* kGameScene = "GameScene";

    static inline engine::Event<> OnGameSceneLoad;
    static inline engine::Event<> OnGameStarted;
    static inline engine::Event<> OnGameOver;
    static inline engine::Event<> OnLevelComplete;
    static inline engine::Event<GameStates> OnGameStateChange;
    // SaveGains: the score keeper keeps the best score (it sits above this folder).
    static inline engine::Event<> OnSaveGains;
    // The site of the level is set up (fired by SiteReady, whoever takes the start).
    static inline engine::Event<> OnSiteReady;
    // Taken by an interface with a start screen: it lifts the cover onto it and its button starts
    // the level. With no subscriber the level starts as soon as the site is ready.
    static inline engine::Event<> OnShowStartScreen;

    GameStates currentState = GameStates::LoadingLevel;

    // LoadingLevel while there is no game scene.
    static GameStates CurrentState();
    // Fires OnGameStateChange on every write, the same state included.
    static void SetCurrentState(GameStates state);

    // The building is set up: the start screen is shown, or the level starts at once.
    static void SiteReady();
    // The start button was pressed (or there is no start screen): the level is in play.
    static void GameStarted();
    // The bonus round is ready: in play like a level, but it is no level of the count, so it
    // sends no level event.
    static void BonusRoundStarted();
    static void GameOver();
    // Asks the score keeper to keep the best score; the first step of a level's end either way.
    void SaveGains() { OnSaveGains.Invoke(); }
    static void LevelCompleted();
    // A new game scene for the saved progress; NextLevel is the same, since the level number
    // was already advanced when the building was finished.
    static void ReloadLevel();
    static void NextLevel();

    void Awake() override;
    void Start() override;

private:
    engine::Routine EnterMainMenu();
    static void EnterPlay();
};
