// How AddForce and AddTorque read their vector.
#pragma once

namespace engine {

enum class ForceMode {
    Force,           // newtons (or newton-metres), spread over the next physics step
    Impulse,         // a kick, divided by mass (or inertia), applied at once
    VelocityChange,  // added straight to the velocity, whatever the mass
};

}  // namespace engine
