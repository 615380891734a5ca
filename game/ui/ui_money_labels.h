// The money labels that rise from where each payment was earned, on a screen canvas of this object.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
}

class UiMoneyLabels : public engine::Behaviour {
public:
    // A payment close to one shown this recently shows no label of its own: a big crew would
    // otherwise stack its labels into one unreadable cloud.
    static constexpr float kNear = 110.0f;
    static constexpr double kRecent = 0.35;

    // Sets its object up as the canvas the labels rise on, and follows the payments.
    void Awake() override;

    // A point behind the camera or off screen, or no camera at all, shows no label. The amount
    // reads as the counter does ("1.5k").
    void Show(const glm::vec3& worldPoint, double amount);

private:
    struct Recent {
        glm::vec2 at;
        double time;
    };
    bool Crowded(const glm::vec2& at, double now);

    std::vector<Recent> recent_;
    // The object's canvas as last found; looked for again while there is none.
    engine::Ref<const engine::Canvas> canvas_;
};
