// Sits on the real camera and gives it the live virtual camera's pose, blending briefly on a
// switch.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/camera_input/camera_state.h"
#include "game/camera_input/virtual_camera.h"

class CameraBrain : public engine::Behaviour {
public:
    // Seconds of real time from the old view to the new one; 0 cuts.
    float blendTime = 0.5f;

    bool IsBlending() const { return blending_; }

    void Start() override;
    void LateUpdate() override;

private:
    void BeginBlend(const CameraState& from);

    engine::Ref<VirtualCamera> live_;
    bool posed_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    CameraState blendFrom_;
};
