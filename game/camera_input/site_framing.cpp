// Two nested searches: for each distance the height that centres the points in the band, then
// the nearest distance at which they fit.
#include "game/camera_input/site_framing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kLowPitch = 6.0f;
constexpr float kHighPitch = 15.0f;
constexpr int kRingPoints = 12;
// Halvings of each search: far finer than a pixel.
constexpr int kSteps = 26;

struct Extent {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f, nearest = 1e9f;
};

glm::vec3 Forward(float pitchDegrees);

// The camera's axes and lens, worked out once for the many points measured through them.
struct Lens {
    glm::vec3 forward, up;
    float halfHeight, aspect;
};

Lens LensOf(float pitch, const SiteFraming::Input& in) {
    const glm::vec3 forward = Forward(pitch);
    return {forward, glm::cross(forward, glm::vec3(1.0f, 0.0f, 0.0f)), std::tan(glm::radians(in.fovDegrees) * 0.5f), in.aspect};
}

Extent Measure(const glm::vec3& eye, const Lens& lens, const std::vector<glm::vec3>& points) {
    Extent e;
    for (const glm::vec3& p : points) {
        const glm::vec3 v = p - eye;
        const float depth = glm::dot(v, lens.forward);
        e.nearest = std::min(e.nearest, depth);
        if (depth <= 1e-4f) continue;
        const float x = v.x / (depth * lens.halfHeight * lens.aspect);
        const float y = 0.5f * (glm::dot(v, lens.up) / (depth * lens.halfHeight) + 1.0f);
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.bottom = std::min(e.bottom, y);
        e.top = std::max(e.top, y);
    }
    return e;
}

glm::vec3 Forward(float pitchDegrees) {
    const float a = glm::radians(pitchDegrees);
    return {0.0f, -std::sin(a), std::cos(a)};
}

// A point of the centring search at one distance: the camera then only moves up and down, so the
// products of the point's x and z with the camera's axes stay the same from step to step.
struct Profile {
    float y, xForward, zForward, xUp, zUp;
};

std::vector<Profile> ProfilesAt(const glm::vec3& back, const Lens& lens, const std::vector<glm::vec3>& points) {
    // The eye's x and z as a step of the search has them: back + (0, focus, 0).
    const float eyeX = back.x + 0.0f, eyeZ = back.z + 0.0f;
    std::vector<Profile> profiles;
    profiles.reserve(points.size());
    for (const glm::vec3& p : points) {
        const float x = p.x - eyeX, z = p.z - eyeZ;
        profiles.push_back({p.y, x * lens.forward.x, z * lens.forward.z, x * lens.up.x, z * lens.up.z});
    }
    return profiles;
}

// Only how high the points land, by the same sums as Measure (a dot product adds x, then y, then z).
Extent MeasureHeights(float eyeY, const Lens& lens, const std::vector<Profile>& profiles) {
    Extent e;
    for (const Profile& p : profiles) {
        const float y = p.y - eyeY;
        const float depth = (p.xForward + y * lens.forward.y) + p.zForward;
        if (depth <= 1e-4f) continue;
        const float height = 0.5f * (((p.xUp + y * lens.up.y) + p.zUp) / (depth * lens.halfHeight) + 1.0f);
        e.bottom = std::min(e.bottom, height);
        e.top = std::max(e.top, height);
    }
    return e;
}

// The camera turns about x only, so forward and up have no x and a point's x adds an exact zero to
// its depth and height on screen: for the heights, one point per distinct (y, z) is enough.
std::vector<glm::vec3> OnePerProfile(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec3> kept;
    for (const glm::vec3& p : points) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const glm::vec3& k) { return k.y == p.y && k.z == p.z; });
        if (!seen) kept.push_back(p);
    }
    return kept;
}

// At this distance, the view whose points sit as far above the band's bottom as below its top.
SiteFraming::View Centred(float distance, const Lens& lens, float pitch, const SiteFraming::Input& in,
                          const std::vector<glm::vec3>& points, const std::vector<glm::vec3>& profiles,
                          Extent& extent) {
    const glm::vec3 back = -lens.forward * distance;
    const std::vector<Profile> steps = ProfilesAt(back, lens, profiles);
    float low = -distance, high = in.workingHeight + distance;
    SiteFraming::View view{back, pitch};
    for (int i = 0; i < kSteps; ++i) {
        const float focus = 0.5f * (low + high);
        view.position = back + glm::vec3(0.0f, focus, 0.0f);
        const Extent heights = MeasureHeights(view.position.y, lens, steps);
        // Raising the camera moves every point down the screen.
        if ((heights.bottom - in.bandBottom) > (in.bandTop - heights.top)) {
            low = focus;
        } else {
            high = focus;
        }
    }
    extent = Measure(view.position, lens, points);
    return view;
}

bool Fits(const Extent& e, const SiteFraming::Input& in) {
    const float side = 1.0f - 2.0f * in.sideMargin;
    return e.nearest > 1.0f && e.left >= -side && e.right <= side && e.bottom >= in.bandBottom && e.top <= in.bandTop;
}

}  // namespace

float SiteFraming::PitchFor(const Input& in) {
    const float width = 2.0f * std::max(in.footprintHalf.x, in.footprintHalf.y);
    const float tallness = in.buildingHeight / std::max(width, 1.0f);
    const float t = std::clamp((tallness - 0.8f) / 2.2f, 0.0f, 1.0f);
    return kHighPitch + (kLowPitch - kHighPitch) * t;
}

std::vector<glm::vec3> SiteFraming::PointsOfInterest(const Input& in) {
    std::vector<glm::vec3> points;
    const float radius = glm::length(in.footprintHalf);
    for (float height : {0.0f, in.workingHeight}) {
        for (int i = 0; i < kRingPoints; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
            points.emplace_back(radius * std::cos(a), height, radius * std::sin(a));
        }
    }
    points.insert(points.end(), in.groundPoints.begin(), in.groundPoints.end());
    return points;
}

glm::vec3 SiteFraming::Project(const View& view, const Input& in, const glm::vec3& point) {
    const glm::vec3 forward = Forward(view.pitchDegrees);
    const glm::vec3 up = glm::cross(forward, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 v = point - view.position;
    const float depth = glm::dot(v, forward);
    const float halfHeight = std::tan(glm::radians(in.fovDegrees) * 0.5f);
    if (depth <= 1e-4f) return {0.0f, 0.0f, depth};
    const float x = v.x / (depth * halfHeight * in.aspect);
    const float y = glm::dot(v, up) / (depth * halfHeight);
    return {x, 0.5f * (y + 1.0f), depth};
}

SiteFraming::View SiteFraming::Fit(const Input& in) {
    const std::vector<glm::vec3> points = PointsOfInterest(in);
    const std::vector<glm::vec3> profiles = OnePerProfile(points);
    const float pitch = PitchFor(in);
    const Lens lens = LensOf(pitch, in);
    float near = 1.0f, far = 4000.0f;
    Extent extent;
    for (int i = 0; i < kSteps; ++i) {
        const float distance = 0.5f * (near + far);
        Centred(distance, lens, pitch, in, points, profiles, extent);
        if (Fits(extent, in)) {
            far = distance;
        } else {
            near = distance;
        }
    }
    return Centred(far, lens, pitch, in, points, profiles, extent);
}
