// The states of one level's game scene; other areas compare against these values.
#pragma once

enum class GameStates { LoadingLevel = 0, MainMenu = 1, Gameplay = 2, GameOver = 3, LevelCompleted = 4 };
