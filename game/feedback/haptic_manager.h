// The game's one door to vibration: named calls mapped to the phone's patterns, behind one switch.
#pragma once

#include "engine/time/routine.h"
#include "game/flow/scene_singleton.h"

enum class HapticTypes {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

class HapticManager : public SceneSingleton<HapticManager> {
public:
    static constexpr const char* kHapticKey = "IsHapticOn";

    // The global switch; while off, nothing vibrates.
    static inline bool HapticsEnabled = true;

    // Plays the pattern on the platform; a value outside the seven does nothing.
    static void Haptic(HapticTypes type);
    // Sets the switch; turning it on confirms with a MediumImpact.
    static void SetHaptic(bool value);

    static void ButtonHaptic();
    static void VoxelPlaceHaptic();
    static void DestroyPlatformHaptic();
    static void PlayMergeHaptic();
    static void SampleVibration();
    // Three LightImpacts a second apart (game time); a second call starts over.
    void SampleVibrationSequence();
    void DeleteRoutine();

    // The switch follows the saved "IsHapticOn" (default on) from the first frame.
    void Awake() override;

private:
    engine::Routine VibrationSequence();

    engine::RoutineHandle _currentVibrationRoutine;
};
