// Development hook: level number writes and forced level ends.
#include "game/flow/test_game_states.h"

#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"

void TestGameStates::ChangeLevelOnEditor() { SaveData::SetCurrentLevel(level); }
void TestGameStates::LevelComplete() { GameManager::LevelCompleted(); }
void TestGameStates::LevelFail() { GameManager::GameOver(); }
