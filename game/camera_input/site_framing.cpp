// Two nested searches: for each distance the height that centres the points in the band, then
// the nearest distance at which they fit.
#include "game/camera_input/site_framing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

// The points of the centring search at one distance, by columns. The camera then only moves up
// and down, so each point's depth and height on screen are a fixed part plus its height above the
// eye times the camera's axes. The camera turns about x only, so a point's x adds an exact zero to
// both and is left out. The columns are padded with copies of the first point to whole groups.
struct Columns {
    std::vector<float> y, zForward, zUp;
};

// Four points at a time, in the vector type GCC and Clang share; each lane does the same float
// operations in the same order as one point alone would, so the results are the same.
typedef float Four __attribute__((vector_size(16)));
constexpr size_t kLanes = 4;

Four Load(const std::vector<float>& column, size_t i) {
    Four v;
    std::memcpy(&v, column.data() + i, sizeof v);
    return v;
}

void ColumnsAt(const glm::vec3& back, const Lens& lens, const std::vector<glm::vec3>& points, Columns& out) {
    out.y.clear();
    out.zForward.clear();
    out.zUp.clear();
    const size_t padded = (points.size() + kLanes - 1) / kLanes * kLanes;
    for (size_t i = 0; i < padded; ++i) {
        const glm::vec3& p = points[i < points.size() ? i : 0];
        // The eye's z as a step of the search has it: back + (0, focus, 0).
        const float z = p.z - (back.z + 0.0f);
        out.y.push_back(p.y);
        out.zForward.push_back(z * lens.forward.z);
        out.zUp.push_back(z * lens.up.z);
    }
}

// Only how high the points land, by the same sums as Measure. Each lane keeps its own lowest and
// highest; a minimum does not depend on the order it is taken in.
Extent MeasureHeights(float eyeY, const Lens& lens, const Columns& columns) {
    Four low = {1e9f, 1e9f, 1e9f, 1e9f};
    Four high = -low;
    for (size_t i = 0; i < columns.y.size(); i += kLanes) {
        const Four y = Load(columns.y, i) - eyeY;
        const Four depth = y * lens.forward.y + Load(columns.zForward, i);
        const Four height = 0.5f * ((y * lens.up.y + Load(columns.zUp, i)) / (depth * lens.halfHeight) + 1.0f);
        const auto ahead = depth > 1e-4f;
        low = (ahead && height < low) ? height : low;
        high = (ahead && height > high) ? height : high;
    }
    Extent e;
    for (size_t k = 0; k < kLanes; ++k) {
        e.bottom = std::min(e.bottom, low[k]);
        e.top = std::max(e.top, high[k]);
    }
    return e;
}

// For the heights, one point per distinct (y, z) is enough.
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
                          Columns& steps, Extent& extent) {
    const glm::vec3 back = -lens.forward * distance;
    ColumnsAt(back, lens, profiles, steps);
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
    Columns steps;
    for (int i = 0; i < kSteps; ++i) {
        const float distance = 0.5f * (near + far);
        Centred(distance, lens, pitch, in, points, profiles, steps, extent);
        if (Fits(extent, in)) {
            far = distance;
        } else {
            near = distance;
        }
    }
    return Centred(far, lens, pitch, in, points, profiles, steps, extent);
}
