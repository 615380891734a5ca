// One state of an animator graph: a looping or one-shot pose cycle with its length and speed.
#pragma once

#include <string>

namespace engine {

struct AnimState {
    std::string name;
    // Seconds one cycle takes at speed 1.
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = true;
    // Optional float parameter multiplying the speed; a negative value plays the cycle backwards
    // (a climb down is the climb played in reverse).
    std::string speedParameter;
};

}  // namespace engine
