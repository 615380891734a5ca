// A pose layered over every state (carrying, say), faded in and out by a bool parameter.
#pragma once

#include <string>

namespace engine {

struct AnimLayer {
    std::string name;
    std::string boolParameter;
    // Seconds a full fade in or out takes.
    float fade = 0.2f;
};

}  // namespace engine
