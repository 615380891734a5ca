// The lessons' completion as the speed-up and the prices see it.
#include "game/flow/tutorial_presence.h"

#include "game/flow/save_data.h"

bool TutorialPresence::Completed() { return !inGame_ || SaveData::TutorialCompleted(); }
