// Patterns as pulse trains: impacts are one pulse by strength, notifications two or three.
#include "engine/platform/haptic_pattern.h"

namespace engine {

// Turns a pattern into its name or its pulse times, both without any state that changes.
const char* HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return "Selection";
        case HapticPattern::Success: return "Success";
        case HapticPattern::Warning: return "Warning";
        case HapticPattern::Failure: return "Failure";
        case HapticPattern::LightImpact: return "LightImpact";
        case HapticPattern::MediumImpact: return "MediumImpact";
        case HapticPattern::HeavyImpact: return "HeavyImpact";
    }
    return "?";
}

const std::vector<int>& HapticPulses(HapticPattern pattern) {
    // Rows follow the order of the enum, whose value is the index, so both must change together.
    // Success is 1 and gets {15, 60, 25}: 15 ms on, 60 off, 25 on.
    static const std::vector<int> kPulses[] = {
        {8}, {15, 60, 25}, {25, 80, 25}, {30, 60, 30, 60, 40}, {12}, {20}, {35},
    };
    return kPulses[static_cast<int>(pattern)];
}

}  // namespace engine
