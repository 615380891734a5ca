// The list of enabled virtual cameras, and a camera's per-frame state.
#include "game/camera_input/virtual_camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/camera_input/camera_noise.h"
#include "game/camera_input/framing_transposer.h"

// Keeps one shared list of enabled cameras, newest last, and gives a camera's pose for the frame.
// OnEnable and OnDisable edit the list and Live reads its end, so disabling the newest camera
// hands over to the one enabled before it. UpdateState advances framing and noise; State then adds
// the noise to a copy of the transform's pose, so offsets do not pile up from frame to frame.
VirtualCamera* VirtualCamera::Live() {
    // Destroyed cameras read as null; drop them as they are met.
    while (!enabled_.empty()) {
        if (VirtualCamera* last = enabled_.back().Get()) return last;
        enabled_.pop_back();
    }
    return nullptr;
}

void VirtualCamera::UpdateState(float deltaTime) {
    FramingTransposer* framing = gameObject().GetComponent<FramingTransposer>();
    if (framing && framing->Enabled()) {
        if (hasPreviousFrame_) {
            framing->Follow(deltaTime);
        } else {
            framing->SnapToTarget();
        }
    }
    if (CameraNoise* noise = gameObject().GetComponent<CameraNoise>(); noise && noise->Enabled()) {
        noise->Advance(deltaTime);
    }
    hasPreviousFrame_ = true;
}

CameraState VirtualCamera::State() const {
    const engine::Transform& t = transform();
    CameraState state{t.Position(), t.Rotation(), lens.FieldOfView};
    if (const CameraNoise* noise = gameObject().GetComponent<CameraNoise>();
        noise && noise->Enabled()) {
        // Position goes first, while the rotation is still free of noise, so the offset follows
        // the unshaken camera's axes.
        state.position += state.rotation * noise->PositionOffset();
        state.rotation = state.rotation * noise->RotationOffset();
    }
    return state;
}

void VirtualCamera::OnEnable() {
    // Removing it first keeps one entry per camera.
    Unlist();
    enabled_.emplace_back(this);
    hasPreviousFrame_ = false;
}

void VirtualCamera::OnDisable() {
    Unlist();
}

void VirtualCamera::Unlist() {
    std::erase_if(enabled_,
                  [this](const engine::Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
}
