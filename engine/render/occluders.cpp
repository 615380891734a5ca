// The pyramid behind each occluder face and the box-inside-pyramid test.
#include "engine/render/occluders.h"

#include <cmath>

namespace engine {

namespace {

// How far beyond a face a box must start: keeps things that touch the face (or the wall's own
// chunk meshes, which end exactly there) drawn.
constexpr float kBeyond = 1e-3f;

// The dot with the absolute normal is how far the box reaches back towards the plane, so this
// passes only when even its rearmost corner is in front. For n = (1, 0, 0) and w = 0, a centre at
// x = 3 with half 2 gives 1 and passes; half 3 gives 0 and fails.
bool Inside(const glm::vec4& plane, const glm::vec3& centre, const glm::vec3& half) {
    const glm::vec3 n(plane);
    return glm::dot(n, centre) + plane.w - glm::dot(glm::abs(n), half) > 0.0f;
}

}  // namespace

void Occluders::Begin(const glm::vec3& eye, const glm::vec3& forward, float nearPlane) {
    eye_ = eye;
    forward_ = forward;
    near_ = nearPlane;
    for (auto* v : {&faceX_, &faceY_, &faceZ_, &faceW_}) v->clear();
    sides_.clear();
}

void Occluders::AddSolidBox(const glm::mat4& model, const glm::vec3& lo, const glm::vec3& hi, float inset) {
    const glm::vec3 local(glm::inverse(model) * glm::vec4(eye_, 1.0f));
    const glm::mat3 axes(model);
    const glm::vec3 extent = hi - lo;
    const glm::vec3 world(glm::length(axes[0]) * extent.x, glm::length(axes[1]) * extent.y,
                          glm::length(axes[2]) * extent.z);
    // The axis thinnest in world units is taken as the wall's thickness, ties going to the earlier
    // axis: a box measuring 4 by 3 by 0.2 picks 2, so its 4 by 3 side becomes the face.
    const int a = world.x <= world.y && world.x <= world.z ? 0 : (world.y <= world.z ? 1 : 2);
    float at;
    if (local[a] > hi[a]) {
        at = hi[a];
    } else if (local[a] < lo[a]) {
        at = lo[a];
    } else {
        return;
    }
    const int u = (a + 1) % 3, v = (a + 2) % 3;
    // An inset of 0.5 on a side 1 wide would leave no rectangle, so such a box adds nothing.
    if (hi[u] - lo[u] <= 2.0f * inset || hi[v] - lo[v] <= 2.0f * inset) return;
    glm::vec3 corners[4];
    for (int i = 0; i < 4; ++i) {
        glm::vec3 c;
        c[a] = at;
        // Around the rectangle: (lo, lo), (hi, lo), (hi, hi), (lo, hi).
        c[u] = (i == 1 || i == 2) ? hi[u] - inset : lo[u] + inset;
        c[v] = (i >= 2) ? hi[v] - inset : lo[v] + inset;
        corners[i] = glm::vec3(model * glm::vec4(c, 1.0f));
        if (glm::dot(corners[i] - eye_, forward_) <= near_) return;
    }
    AddFace(corners);
}

void Occluders::AddFace(const glm::vec3 (&corners)[4]) {
    const glm::vec3 mid = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    glm::vec3 n = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    const float area = glm::length(n);
    // Negated so that a NaN length is turned away along with zero; dividing by either would spoil
    // the plane.
    if (!(area > 0.0f)) return;
    n /= area;
    // Facing away from the eye, so that beyond the face is positive.
    if (glm::dot(n, mid - eye_) < 0.0f) n = -n;
    Sides sides;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 side = glm::cross(corners[i] - eye_, corners[(i + 1) % 4] - eye_);
        const float length = glm::length(side);
        if (!(length > 0.0f)) return;
        side /= length;
        // The corners' winding as seen from the eye can go either way, so each side is flipped
        // until the face's middle is on its positive side.
        if (glm::dot(side, mid - eye_) < 0.0f) side = -side;
        sides.planes[i] = glm::vec4(side, -glm::dot(side, eye_));
    }
    // Pushed only after the last early return, so the four component lists and sides_ keep equal
    // lengths and share one index.
    faceX_.push_back(n.x);
    faceY_.push_back(n.y);
    faceZ_.push_back(n.z);
    faceW_.push_back(-glm::dot(n, mid) - kBeyond);
    sides_.push_back(sides);
}

bool Occluders::Hides(const glm::vec3& centre, const glm::vec3& half) const {
    const size_t count = sides_.size();
    for (size_t i = 0; i < count; ++i) {
        // The same rearmost-corner test as Inside, with kBeyond already taken off in faceW_.
        const float beyond = faceX_[i] * centre.x + faceY_[i] * centre.y + faceZ_[i] * centre.z + faceW_[i] -
                             (std::abs(faceX_[i]) * half.x + std::abs(faceY_[i]) * half.y + std::abs(faceZ_[i]) * half.z);
        if (beyond <= 0.0f) continue;
        const Sides& s = sides_[i];
        if (Inside(s.planes[0], centre, half) && Inside(s.planes[1], centre, half) && Inside(s.planes[2], centre, half) &&
            Inside(s.planes[3], centre, half)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
