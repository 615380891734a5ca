// Puts the first-play lessons into the game for one test, so the rules that wait for them apply.
#pragma once

#include "game/flow/tutorial_presence.h"

struct LessonsInGame {
    LessonsInGame() { TutorialPresence::SetInGame(true); }
    ~LessonsInGame() { TutorialPresence::SetInGame(false); }
    LessonsInGame(const LessonsInGame&) = delete;
    LessonsInGame& operator=(const LessonsInGame&) = delete;
};
