// The main camera's view planes, taken once a frame for the whole crew.
#include "game/minions/crew_view.h"

#include <cstdint>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/view_frustum.h"
#include "engine/time/time.h"

namespace {

// Tells whether a character standing at a point could be in the main camera's view, by testing a
// padded box against the frustum. The frustum is held in a static and rebuilt when the frame or
// the camera id changes, so later calls in a frame reuse the first one's planes.
struct FrameView {
    int64_t frame = -1;
    int cameraId = 0;
    std::optional<engine::ViewFrustum> frustum;
};

const std::optional<engine::ViewFrustum>& ViewThisFrame() {
    static FrameView view;
    engine::Camera* camera = engine::Camera::Main();
    const int id = camera ? camera->InstanceId() : 0;
    const int64_t frame = engine::Time::FrameCount();
    if (frame != view.frame || id != view.cameraId) {
        view.frame = frame;
        view.cameraId = id;
        view.frustum.reset();
        if (camera) view.frustum.emplace(camera->ProjectionMatrix() * camera->ViewMatrix());
    }
    return view.frustum;
}

}  // namespace

bool CrewView::MayShow(const glm::vec3& feet, float height) {
    if (!engine::Camera::PicturesDrawn()) return false;
    const std::optional<engine::ViewFrustum>& frustum = ViewThisFrame();
    // With no main camera there is nothing to test against, so the character counts as visible.
    if (!frustum) return true;
    const glm::vec3 half(kMargin, height * 0.5f + kMargin, kMargin);
    // The box is centred half the height above the feet: height 2 puts the centre 1 up.
    return frustum->SeesBox(feet + glm::vec3(0.0f, height * 0.5f, 0.0f), half);
}
