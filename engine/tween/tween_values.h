// Reading start values and writing eased values for each kind of tween.
#pragma once

#include "engine/tween/tween_record.h"

namespace engine {

// Captures the start values (relative ends become absolute); the target must be alive.
void CaptureTweenStart(TweenRecord& record);
// How far a speed-based tween travels, in its own units (world units, degrees, value units).
float TweenDistance(const TweenRecord& record);
// Writes the value at eased progress; does nothing once the target is gone.
void ApplyTweenValue(TweenRecord& record, float eased);

}  // namespace engine
