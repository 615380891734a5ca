// The money labels that rise from where each payment was earned, on a screen canvas of this object.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class UiMoneyLabels : public engine::Behaviour {
public:
    // Sets its object up as the canvas the labels rise on, and follows the payments.
    void Awake() override;

    // A point behind the camera, or no camera at all, shows no label.
    void Show(const glm::vec3& worldPoint, double amount);
};
