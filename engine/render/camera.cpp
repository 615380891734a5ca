// Camera matrices (left-handed, depth -1..1) and the conversions between screen and world.
#include "engine/render/camera.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/platform/platform.h"
#include "engine/core/component_registry.h"

namespace engine {
namespace {

// Builds view and projection matrices from the transform and lens settings, and uses them to map
// points between world and screen. Each matrix is kept with the key it was made from and rebuilt
// when the key changes, so setters need not invalidate anything. The const getters therefore write
// to mutable members. The pixel size comes from SetPixelSize, else the current platform, else the
// defaults here.
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

// Bitwise, so a matrix is reused only for the very same inputs (0 and -0 count as different).
template <typename Key>
bool SameBits(const Key& a, const Key& b) {
    // Compares raw bytes, so the key structs must stay free of padding; a gap with stray bytes
    // would defeat the reuse.
    return std::memcmp(&a, &b, sizeof(Key)) == 0;
}

}  // namespace

Camera* Camera::Main() {
    return ComponentRegistry<Camera>::First();
}

void Camera::OnEnable() {
    ComponentRegistry<Camera>::Add(this);
}

void Camera::OnDisable() {
    ComponentRegistry<Camera>::Remove(this);
}

int Camera::PixelWidth() const {
    if (pixelWidth_ > 0) return pixelWidth_;
    return Platform::Current() ? Platform::Current()->ScreenWidth() : kDefaultWidth;
}

int Camera::PixelHeight() const {
    if (pixelHeight_ > 0) return pixelHeight_;
    return Platform::Current() ? Platform::Current()->ScreenHeight() : kDefaultHeight;
}

void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
}

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const ViewKey key{t.Position(), t.Rotation()};
    if (viewKept_ && SameBits(key, viewKey_)) return view_;
    // Built from position and rotation alone, so the transform's scale does not affect the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), key.position) * glm::mat4_cast(key.rotation);
    view_ = glm::inverse(pose);
    viewKey_ = key;
    viewKept_ = true;
    return view_;
}

glm::mat4 Camera::ProjectionMatrix() const {
    // The aspect is worked out on each call, so a resized screen changes the key.
    const ProjectionKey key{fieldOfView_, Aspect(), near_, far_};
    if (projectionKept_ && SameBits(key, projectionKey_)) return projection_;
    projection_ = glm::perspectiveLH_NO(glm::radians(key.fieldOfView), key.aspect, key.nearPlane, key.farPlane);
    projectionKey_ = key;
    projectionKept_ = true;
    return projection_;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // For this projection clip.w equals view.z. Points behind the camera come out mirrored, so
    // callers should check that the returned z is positive before using x and y.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float ndcX = screen.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f;
    // Half the visible height at that distance: with 60 degrees and z 10 it is about 5.77, so a
    // pixel on the top edge lands 5.77 units above the view axis.
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f) * screen.z;
    const glm::vec3 local(ndcX * halfHeight * Aspect(), ndcY * halfHeight, screen.z);
    // Scale is ignored, as in the view matrix.
    return transform().Position() + transform().Rotation() * local;
}

}  // namespace engine
