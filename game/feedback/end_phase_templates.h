// Builders of the end phase's effects: the level-end confetti and the platform debris.
#pragma once

namespace engine {
class GameObject;
}

class EndPhaseTemplates {
public:
    EndPhaseTemplates() = delete;

    // A ConfettiParticle with one chip system per paper colour, turned to rain down from above
    // the view of the camera it is placed under.
    static void BuildConfetti(engine::GameObject& o);
    // A PlatformDebris: wood chips, with a dust puff on a child.
    static void BuildPlatformDebris(engine::GameObject& o);
};
