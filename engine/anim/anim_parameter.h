// One named animator parameter: a trigger, a bool or a float, with its starting value.
#pragma once

#include <string>

namespace engine {

enum class AnimParameterKind { Trigger, Bool, Float };

struct AnimParameter {
    std::string name;
    AnimParameterKind kind = AnimParameterKind::Trigger;
    // Start value; a bool or trigger reads it as "not zero".
    float defaultValue = 0.0f;
};

}  // namespace engine
