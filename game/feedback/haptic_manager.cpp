// Haptic calls go straight to the platform; only the sample sequence needs the instance.
#include "game/feedback/haptic_manager.h"

#include "engine/platform/platform.h"
#include "game/framework/storage/prefs_store.h"

// Sends vibration requests through one gate: the named calls pick a type, and Haptic drops it when
// the switch is off, the value is out of range or no platform exists. The type is cast by number,
// so HapticTypes and engine::HapticPattern must keep the same order.
void HapticManager::Haptic(HapticTypes type) {
    const int value = static_cast<int>(type);
    if (!HapticsEnabled || value < 0 || value > static_cast<int>(HapticTypes::HeavyImpact)) return;
    if (engine::Platform* platform = engine::Platform::Current()) platform->Vibrate(static_cast<engine::HapticPattern>(value));
}

void HapticManager::SetHaptic(bool value) {
    // Set before the confirming pulse, which Haptic would otherwise drop.
    HapticsEnabled = value;
    if (value) Haptic(HapticTypes::MediumImpact);
}

void HapticManager::ButtonHaptic() { Haptic(HapticTypes::MediumImpact); }
void HapticManager::VoxelPlaceHaptic() { Haptic(HapticTypes::MediumImpact); }
void HapticManager::DestroyPlatformHaptic() { Haptic(HapticTypes::MediumImpact); }
void HapticManager::PlayMergeHaptic() { Haptic(HapticTypes::Warning); }
void HapticManager::SampleVibration() { Haptic(HapticTypes::MediumImpact); }

void HapticManager::SampleVibrationSequence() {
    // Stops a sequence still running, so two never overlap.
    DeleteRoutine();
    _currentVibrationRoutine = StartRoutine(VibrationSequence());
}

void HapticManager::DeleteRoutine() {
    if (_currentVibrationRoutine) StopRoutine(_currentVibrationRoutine);
    _currentVibrationRoutine = {};
}

engine::Routine HapticManager::VibrationSequence() {
    for (int i = 0; i < 3; ++i) {
        // Pulses come at 0, 1 and 2 seconds, and the routine ends at 3.
        Haptic(HapticTypes::LightImpact);
        co_await engine::WaitSeconds(1.0f);
    }
    // Forgets the handle so that DeleteRoutine has no finished routine to stop.
    _currentVibrationRoutine = {};
}

void HapticManager::Awake() {
    SceneSingleton<HapticManager>::Awake();
    HapticsEnabled = Pello::Data::PrefsStore::GetBool(kHapticKey, true);
}
