// Where the props round a site go: trees, bushes, a road with a fence and a site hut, placed
// clear of the crew's ground and never in front of what the player watches, from any camera the
// level uses at any turn of the view.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "game/camera_input/site_framing.h"

class SiteDressingLayout {
public:
    SiteDressingLayout() = delete;

    enum class Kind { Tree, Pine, Bush, Hut, Fence, Road };
    // World-aligned, in the pivot's frame (the site's centre at the origin).
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };
    // One way the camera looks at the site before the pivot turns it: the lens and the view.
    struct Eye {
        SiteFraming::Input lens;
        SiteFraming::View view;
    };
    struct Input {
        glm::vec2 footprintHalf{8.0f};
        float buildingHeight = 10.0f;
        // The pile and the spawn area: ground the crew uses, kept clear and in sight.
        std::vector<Box> workArea;
        std::vector<Eye> eyes;
        uint32_t seed = 1;
    };
    struct Prop {
        Kind kind = Kind::Tree;
        // Where it stands on the ground; a road's middle.
        glm::vec3 position{0.0f};
        float yawDegrees = 0.0f;
        float scale = 1.0f;
        // A road's length along z.
        float length = 0.0f;
    };

    // Ground round the footprint left to the crew and the tufts.
    static constexpr float kClearRing = 6.0f;
    static constexpr float kRoadWidth = 7.0f;
    static constexpr float kFenceLength = 4.0f;
    // Degrees between the turns of the view that are checked.
    static constexpr int kTurnStep = 15;

    static std::vector<Prop> Place(const Input& in);
    // What the prop fills in the world.
    static Box Bounds(const Prop& prop);
    // Whether a thing filling box would cover the building, the pile or the spawn area, or loom
    // large over the screen, seen by any eye at any checked turn.
    static bool InTheWay(const Input& in, const Box& box);
    // The road's side: beyond the footprint's ring and the work area, at positive x.
    static float RoadX(const Input& in);
};
