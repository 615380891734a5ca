// A camera pose the real camera can take: its object's pose, a lens, and optional framing and
// noise.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/camera_input/camera_state.h"

class VirtualCamera : public engine::Behaviour {
public:
    struct LensSettings {
        // Vertical, in degrees.
        float FieldOfView = 60.0f;
    };
    LensSettings lens;

    // The one the real camera follows: of the enabled ones, the one enabled last; null for none.
    static VirtualCamera* Live();

    // One frame of its FramingTransposer and CameraNoise (sibling components), when it has them.
    // The first frame after being enabled puts it straight on its target.
    void UpdateState(float deltaTime);
    // The pose with the noise applied, and the lens.
    CameraState State() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    bool hasPreviousFrame_ = false;
    // In the order they were enabled.
    static inline std::vector<engine::Ref<VirtualCamera>> enabled_;
};
