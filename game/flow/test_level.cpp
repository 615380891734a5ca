// Development hook: writes the chosen level number.
#include "game/flow/test_level.h"

#include "game/flow/save_data.h"

void TestLevel::ChangeLevel() { SaveData::SetCurrentLevel(overrideLevel); }
