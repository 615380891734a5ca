// The vibration patterns a phone offers, and how long the motor runs for each.
#pragma once

#include <vector>

namespace engine {

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

const char* HapticPatternName(HapticPattern pattern);
// Milliseconds on, off, on...: the form a browser's vibrate call takes.
const std::vector<int>& HapticPulses(HapticPattern pattern);

}  // namespace engine
