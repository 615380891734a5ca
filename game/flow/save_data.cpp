// Saved progress through the typed preference store, with the defaults of a first start.
#include "game/flow/save_data.h"

#include "game/framework/storage/prefs_store.h"
#include "game/framework/storage/store_memo.h"

using Pello::Data::PrefsStore;
using Pello::Data::StoreMemo;

// The level and the lesson flags (ints in the store) are asked for on every payment, by every
// upgrade card.
int SaveData::CurrentLevel() {
    // Built on the first call and shared by all callers until exit. The setter writes to the store
    // and does not touch this memo.
    static StoreMemo<int> memo(engine::ValueKind::Int);
    // The upper bound leaves room for callers that add one: 2147483646 + 1 still fits an int.
    return memo.Get(0, [] { return PrefsStore::GetIntWithin(kCurrentLevel, 0, 0, kMaxLevel); });
}
// Stores the value unchecked; the range is applied when it is read back.
void SaveData::SetCurrentLevel(int value) { PrefsStore::SetInt(kCurrentLevel, value); }
// Returned as stored, with no range applied here, unlike the level and the model id.
float SaveData::CurrentModelRatio() { return PrefsStore::GetFloat(kCurrentModelRatio, 0.0f); }
void SaveData::SetCurrentModelRatio(float value) { PrefsStore::SetFloat(kCurrentModelRatio, value); }
int SaveData::CurrentModelId() {
    // Only negative values fall outside this range.
    return PrefsStore::GetIntWithin(kCurrentModelId, 0, 0, std::numeric_limits<int>::max());
}
void SaveData::SetCurrentModelId(int value) { PrefsStore::SetInt(kCurrentModelId, value); }
bool SaveData::BonusRoundDue() { return PrefsStore::GetBool(kBonusRoundDue, false); }
// Set to true by LevelManager::LevelCounted when the level count earns a round.
void SaveData::SetBonusRoundDue(bool value) { PrefsStore::SetBool(kBonusRoundDue, value); }

bool SaveData::TutorialCompleted() {
    // The kind names the stored form, not the result: the flag is kept as an int although the memo
    // hands out a bool.
    static StoreMemo<bool> memo(engine::ValueKind::Int);
    return memo.Get(0, [] { return PrefsStore::GetBool(kTutorialCompleted, false); });
}
void SaveData::SetTutorialCompleted(bool value) { PrefsStore::SetBool(kTutorialCompleted, value); }
// This and the flags below have no memo, so each call reads the store.
bool SaveData::TutorialMinionAddingCompleted() { return PrefsStore::GetBool(kTutorialMinionAddingCompleted, false); }
void SaveData::SetTutorialMinionAddingCompleted(bool value) {
    PrefsStore::SetBool(kTutorialMinionAddingCompleted, value);
}
bool SaveData::TutorialMergeAvailable() { return PrefsStore::GetBool(kTutorialMergeAvailable, false); }
void SaveData::SetTutorialMergeAvailable(bool value) { PrefsStore::SetBool(kTutorialMergeAvailable, value); }
bool SaveData::TutorialTapTapAvailable() { return PrefsStore::GetBool(kTutorialTapTapAvailable, false); }
void SaveData::SetTutorialTapTapAvailable(bool value) { PrefsStore::SetBool(kTutorialTapTapAvailable, value); }
bool SaveData::TutorialTapTapCompleted() { return PrefsStore::GetBool(kTutorialTapTapCompleted, false); }
void SaveData::SetTutorialTapTapCompleted(bool value) { PrefsStore::SetBool(kTutorialTapTapCompleted, value); }
// The one flag here that defaults to true, so a fresh save allows the change.
bool SaveData::TimeScaleChangeable() { return PrefsStore::GetBool(kTimeScaleChangeable, true); }
void SaveData::SetTimeScaleChangeable(bool value) { PrefsStore::SetBool(kTimeScaleChangeable, value); }
