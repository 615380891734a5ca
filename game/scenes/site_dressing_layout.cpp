// Props are tried on rings round the site and kept when they stand on free ground and no camera
// of the level, turned to any checked angle, would see them in front of the building, the pile
// or the spawn area, or so close that they fill the screen.
#include "game/scenes/site_dressing_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Layout = SiteDressingLayout;
using Kind = SiteDressingLayout::Kind;
using Box = SiteDressingLayout::Box;

// Largest share of the screen's height or width a prop may take when it is on screen.
constexpr float kMostOfScreenHigh = 0.22f;
constexpr float kMostOfScreenWide = 0.4f;
// The same above the cards for a prop nearer the camera than the building. A bush there is too
// small to read as anything but a loose block, so it may not show at all.
constexpr float kMostOfForeground = 0.07f;
constexpr float kMostOfForegroundForBush = 0.0f;
// Closer than this in front of a camera counts as touching it.
constexpr float kNearest = 0.5f;
// Ground kept free round the work area and between trees.
constexpr float kWorkAreaPad = 3.0f;
constexpr float kFencePad = 1.0f;
constexpr int kMostTrees = 150;

// Half width, height and half depth of each kind at scale 1 (see the meshes).
glm::vec3 HalfSize(Kind kind) {
    switch (kind) {
        case Kind::Tree: return {1.6f, 5.4f, 1.6f};
        case Kind::Pine: return {1.7f, 5.8f, 1.7f};
        case Kind::Bush: return {1.0f, 1.6f, 1.0f};
        case Kind::Hut: return {3.0f, 3.4f, 2.2f};
        case Kind::Fence: return {0.5f * Layout::kFenceLength, 1.3f, 0.15f};
        case Kind::Road: return {0.5f * Layout::kRoadWidth, 0.1f, 0.5f};
    }
    return glm::vec3(1.0f);
}

// A small deterministic generator: the same level always gets the same dressing, and the game's
// own random stream is left alone.
class Draws {
public:
    explicit Draws(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state_;
};

// Smooth noise over the ground, 0..1: groves where it is high, meadow where it is low.
float Hash(int x, int z, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + seed * 1442695041u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float Groves(float x, float z, uint32_t seed) {
    const float gx = x / 22.0f, gz = z / 22.0f;
    const int ix = static_cast<int>(std::floor(gx)), iz = static_cast<int>(std::floor(gz));
    float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    fx = fx * fx * (3.0f - 2.0f * fx);
    fz = fz * fz * (3.0f - 2.0f * fz);
    const float a = Hash(ix, iz, seed), b = Hash(ix + 1, iz, seed);
    const float c = Hash(ix, iz + 1, seed), d = Hash(ix + 1, iz + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fz;
}

// A camera of an eye with the pivot turned, its axes as the framing measures them.
struct Camera {
    glm::vec3 eye, forward, right, up;
    float halfHeight, aspect;
};

glm::vec3 TurnY(const glm::vec3& v, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

Camera Turned(const Layout::Eye& e, float degrees) {
    const float p = glm::radians(e.view.pitchDegrees);
    const glm::vec3 forward(0.0f, -std::sin(p), std::cos(p));
    const glm::vec3 right(1.0f, 0.0f, 0.0f);
    return {TurnY(e.view.position, degrees), TurnY(forward, degrees), TurnY(right, degrees),
            TurnY(glm::cross(forward, right), degrees), std::tan(glm::radians(e.lens.fovDegrees) * 0.5f), e.lens.aspect};
}

// Where a box lands: x from -1 to 1 across, y from 0 to 1 up; its depths; corners behind the eye.
struct Rect {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f, nearest = 1e9f, farthest = -1e9f;
    int behind = 0;
};

Rect Project(const Camera& c, const Box& b) {
    Rect r;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z);
        const glm::vec3 v = p - c.eye;
        const float depth = glm::dot(v, c.forward);
        r.nearest = std::min(r.nearest, depth);
        r.farthest = std::max(r.farthest, depth);
        if (depth <= kNearest) {
            ++r.behind;
            continue;
        }
        const float x = glm::dot(v, c.right) / (depth * c.halfHeight * c.aspect);
        const float y = 0.5f * (glm::dot(v, c.up) / (depth * c.halfHeight) + 1.0f);
        r.left = std::min(r.left, x);
        r.right = std::max(r.right, x);
        r.bottom = std::min(r.bottom, y);
        r.top = std::max(r.top, y);
    }
    return r;
}

bool OnScreen(const Rect& r) {
    return r.right >= -1.0f && r.left <= 1.0f && r.top >= 0.0f && r.bottom <= 1.0f;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Every checked camera with where the watched things land in it, worked out once.
struct Views {
    std::vector<Camera> cameras;
    std::vector<std::vector<Rect>> watched;
    // Per camera: the depth of the building's nearest corner, and the top of the card row.
    std::vector<float> siteNearest;
    std::vector<float> cardsTop;
};

Views ViewsOf(const Layout::Input& in) {
    std::vector<Box> watched = in.workArea;
    watched.push_back({{-in.footprintHalf.x, 0.0f, -in.footprintHalf.y}, {in.footprintHalf.x, in.buildingHeight, in.footprintHalf.y}});
    Views views;
    for (const Layout::Eye& eye : in.eyes) {
        for (int turn = 0; turn < 360; turn += Layout::kTurnStep) {
            views.cameras.push_back(Turned(eye, static_cast<float>(turn)));
            auto& rects = views.watched.emplace_back();
            for (const Box& b : watched) rects.push_back(Project(views.cameras.back(), b));
            views.siteNearest.push_back(rects.back().nearest);
            views.cardsTop.push_back(eye.lens.bandBottom);
        }
    }
    return views;
}

bool Blocks(const Views& views, const Box& box, float mostOfForeground = kMostOfForeground) {
    for (size_t i = 0; i < views.cameras.size(); ++i) {
        const Rect r = Project(views.cameras[i], box);
        if (r.behind == 8) continue;
        // Part behind the eye and part ahead: the camera stands in it, or beside it.
        if (r.behind > 0) {
            if (OnScreen(r)) return true;
            continue;
        }
        if (!OnScreen(r)) continue;
        // What shows above the cards: in front of the building a prop stays small, so the
        // foreground reads as the crew's.
        const float high = std::min(r.top, 1.0f) - std::max(r.bottom, views.cardsTop[i]);
        const float wide = 0.5f * (std::min(r.right, 1.0f) - std::max(r.left, -1.0f));
        const bool front = r.nearest < views.siteNearest[i];
        if (high > (front ? mostOfForeground : kMostOfScreenHigh) || wide > kMostOfScreenWide) return true;
        for (const Rect& w : views.watched[i]) {
            if (Overlap(r, w) && r.nearest < w.farthest) return true;
        }
    }
    return false;
}

// Ground rectangles (x, z) props keep off.
struct Area {
    glm::vec2 min, max;
};

bool Touches(const Area& a, const Box& b) {
    return b.min.x < a.max.x && a.min.x < b.max.x && b.min.z < a.max.y && a.min.y < b.max.z;
}

class Ground {
public:
    void Keep(const Area& area) { taken_.push_back(area); }
    void Keep(const Box& box, float pad) {
        taken_.push_back({{box.min.x - pad, box.min.z - pad}, {box.max.x + pad, box.max.z + pad}});
    }
    bool Free(const Box& box) const {
        return std::none_of(taken_.begin(), taken_.end(), [&](const Area& a) { return Touches(a, box); });
    }

private:
    std::vector<Area> taken_;
};

float FarthestEye(const Layout::Input& in) {
    float far = 0.0f;
    for (const Layout::Eye& e : in.eyes) far = std::max(far, glm::length(glm::vec2(e.view.position.x, e.view.position.z)));
    return far;
}

void PlaceFenceAndHut(const Layout::Input& in, const Views& views, float roadX, Ground& ground,
                      std::vector<Layout::Prop>& props) {
    const float fenceX = roadX + 0.5f * Layout::kRoadWidth + kFencePad;
    // The hut faces the road from behind the fence, as near the site as the cameras allow.
    Layout::Prop hut{Kind::Hut, {fenceX + kFencePad + HalfSize(Kind::Hut).z + 0.5f, 0.0f, 0.0f}, 90.0f, 1.0f, 0.0f};
    bool hutPlaced = false;
    for (int k = 0; k < 80 && !hutPlaced; ++k) {
        hut.position.z = static_cast<float>((k % 2 == 0) ? k / 2 : -(k + 1) / 2) * 4.0f;
        const Box box = Layout::Bounds(hut);
        if (ground.Free(box) && !Blocks(views, box)) hutPlaced = true;
    }
    if (hutPlaced) {
        props.push_back(hut);
        ground.Keep(Layout::Bounds(hut), kFencePad);
    }
    const float reach = std::clamp(FarthestEye(in), 60.0f, 100.0f);
    for (float z = -reach; z <= reach; z += Layout::kFenceLength) {
        // A gate where the hut's door meets the road.
        if (hutPlaced && std::abs(z - hut.position.z) < 0.6f * Layout::kFenceLength) continue;
        const Layout::Prop fence{Kind::Fence, {fenceX, 0.0f, z}, 90.0f, 1.0f, 0.0f};
        if (!Blocks(views, Layout::Bounds(fence))) props.push_back(fence);
    }
    ground.Keep(Area{{fenceX - kFencePad, -1e4f}, {fenceX + kFencePad, 1e4f}});
}

void PlaceTrees(const Layout::Input& in, const Views& views, Ground& ground, std::vector<Layout::Prop>& props) {
    Draws draws(in.seed);
    const float start = glm::length(in.footprintHalf) + Layout::kClearRing + 4.0f;
    const float end = std::clamp(1.25f * FarthestEye(in), 80.0f, 220.0f);
    int trees = 0;
    for (float r = start; r < end && trees < kMostTrees;) {
        const float step = 5.0f + 0.05f * r;
        const int count = static_cast<int>(2.0f * std::numbers::pi_v<float> * r / step);
        const float offset = draws.Between(0.0f, 6.2832f);
        for (int i = 0; i < count && trees < kMostTrees; ++i) {
            const float a = offset + 6.2832f * (static_cast<float>(i) + draws.Between(-0.3f, 0.3f)) / static_cast<float>(count);
            const float at = r + draws.Between(-0.3f, 0.3f) * step;
            const glm::vec3 p(at * std::cos(a), 0.0f, at * std::sin(a));
            const float roll = draws.Next(), size = draws.Between(0.85f, 1.3f), yaw = draws.Between(0.0f, 360.0f);
            if (Groves(p.x, p.z, in.seed) < 0.5f) continue;
            const Kind kind = roll < 0.45f ? Kind::Tree : (roll < 0.8f ? Kind::Pine : Kind::Bush);
            const Layout::Prop tree{kind, p, yaw, size, 0.0f};
            const Box box = Layout::Bounds(tree);
            const float foreground = kind == Kind::Bush ? kMostOfForegroundForBush : kMostOfForeground;
            if (!ground.Free(box) || Blocks(views, box, foreground)) continue;
            props.push_back(tree);
            ground.Keep(box, 0.5f);
            ++trees;
        }
        r += step;
    }
}

}  // namespace

float SiteDressingLayout::RoadX(const Input& in) {
    float edge = in.footprintHalf.x + kClearRing;
    for (const Box& b : in.workArea) edge = std::max(edge, b.max.x + kWorkAreaPad);
    return edge + 0.5f * kRoadWidth;
}

SiteDressingLayout::Box SiteDressingLayout::Bounds(const Prop& prop) {
    glm::vec3 half = HalfSize(prop.kind) * prop.scale;
    if (prop.kind == Kind::Road) half.z = 0.5f * prop.length;
    const float a = glm::radians(prop.yawDegrees), c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const glm::vec2 flat(c * half.x + s * half.z, s * half.x + c * half.z);
    return {prop.position - glm::vec3(flat.x, 0.0f, flat.y), prop.position + glm::vec3(flat.x, half.y, flat.y)};
}

bool SiteDressingLayout::InTheWay(const Input& in, const Box& box) {
    return Blocks(ViewsOf(in), box);
}

std::vector<SiteDressingLayout::Prop> SiteDressingLayout::Place(const Input& in) {
    const Views views = ViewsOf(in);
    Ground ground;
    // The crew's ground: the footprint's ring, the work area and what lies between them.
    Area crew{-in.footprintHalf - kClearRing, in.footprintHalf + kClearRing};
    for (const Box& b : in.workArea) {
        crew.min = glm::min(crew.min, glm::vec2(b.min.x, b.min.z) - kWorkAreaPad);
        crew.max = glm::max(crew.max, glm::vec2(b.max.x, b.max.z) + kWorkAreaPad);
    }
    ground.Keep(crew);
    std::vector<Prop> props;
    // The road runs past the site and on to the horizon; flat, it hides nothing.
    const float roadX = RoadX(in);
    props.push_back({Kind::Road, {roadX, 0.0f, 0.0f}, 0.0f, 1.0f, 900.0f});
    ground.Keep(Area{{roadX - 0.5f * kRoadWidth - 1.0f, -1e4f}, {roadX + 0.5f * kRoadWidth + 1.0f, 1e4f}});
    PlaceFenceAndHut(in, views, roadX, ground, props);
    PlaceTrees(in, views, ground, props);
    return props;
}
