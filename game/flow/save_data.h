// The keys of the game's own progress; every read and write goes straight to the preference store.
#pragma once

#include <limits>

class SaveData {
public:
    SaveData() = delete;

    static constexpr const char* kCurrentLevel = "CurrentLevel";
    static constexpr const char* kCurrentModelRatio = "CurrentModelRatio";
    static constexpr const char* kCurrentModelId = "CurrentModelId";
    static constexpr const char* kTutorialCompleted = "TutorialCompleted";
    static constexpr const char* kTutorialMinionAddingCompleted = "TutorialMinionAddingCompleted";
    static constexpr const char* kTutorialMergeAvailable = "TutorialMergeAvailable";
    static constexpr const char* kTutorialTapTapAvailable = "TutorialTapTapAvailable";
    static constexpr const char* kTutorialTapTapCompleted = "TutorialTapTapCompleted";
    static constexpr const char* kTimeScaleChangeable = "TimeScaleChangeable";
    static constexpr const char* kBonusRoundDue = "BonusRoundDue";

    // One below the int range, so that the level after the saved one can always be counted.
    static constexpr int kMaxLevel = std::numeric_limits<int>::max() - 1;

    // Levels finished so far, counted from 0, at most kMaxLevel.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    // Placed voxels over all voxels of the current model; the building checks what it reads.
    static float CurrentModelRatio();
    static void SetCurrentModelRatio(float value);
    // Which bonus model comes next; kept modulo the number of models when read by the bonus round.
    static int CurrentModelId();
    static void SetCurrentModelId(int value);
    // A bonus round is owed before the next ordinary level: set with the level count that earns
    // it, cleared when the round closes. Saves made before bonus rounds existed never owe one.
    static bool BonusRoundDue();
    static void SetBonusRoundDue(bool value);

    static bool TutorialCompleted();
    static void SetTutorialCompleted(bool value);
    static bool TutorialMinionAddingCompleted();
    static void SetTutorialMinionAddingCompleted(bool value);
    static bool TutorialMergeAvailable();
    static void SetTutorialMergeAvailable(bool value);
    static bool TutorialTapTapAvailable();
    static void SetTutorialTapTapAvailable(bool value);
    static bool TutorialTapTapCompleted();
    static void SetTutorialTapTapCompleted(bool value);
    // Whether a tap may change the time scale; true until the tutorial says otherwise.
    static bool TimeScaleChangeable();
    static void SetTimeScaleChangeable(bool value);
};
