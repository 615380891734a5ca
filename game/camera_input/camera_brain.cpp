// Posing the real camera from the live virtual camera, with the blend between two of them.
#include "game/camera_input/camera_brain.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace {

CameraState Current(const engine::Camera& camera) {
    return {camera.transform().Position(), camera.transform().Rotation(), camera.FieldOfView()};
}

void Apply(engine::Camera& camera, const CameraState& state) {
    camera.transform().SetPosition(state.position);
    camera.transform().SetRotation(state.rotation);
    camera.SetFieldOfView(state.fieldOfView);
}

// Slow out of the old view, slow into the new one.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void CameraBrain::Start() {
    if (!gameObject().GetComponent<engine::Camera>()) {
        engine::Log::Error("CameraBrain on '" + gameObject().Name() + "' has no Camera to drive");
    }
}

// After every Update, so this frame's drags and zooms show; on real time, so that speed-ups and
// freezes of the game clock leave the view's motion alone.
void CameraBrain::LateUpdate() {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    VirtualCamera* live = VirtualCamera::Live();
    if (!camera || !live) return;
    if (live_.Get() != live) {
        // The first camera ever seen is taken as it is: there is no earlier view to leave.
        if (posed_) BeginBlend(Current(*camera));
        live_ = live;
    }
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    live->UpdateState(deltaTime);
    CameraState state = live->State();
    if (blending_) {
        blendElapsed_ += deltaTime;
        if (blendElapsed_ >= blendTime) {
            blending_ = false;
        } else {
            state = BlendStates(blendFrom_, state, Smooth(blendElapsed_ / blendTime));
        }
    }
    Apply(*camera, state);
    posed_ = true;
}

void CameraBrain::BeginBlend(const CameraState& from) {
    blendFrom_ = from;
    blendElapsed_ = 0.0f;
    blending_ = blendTime > 0.0f;
}
