// Laying out one scaffold deck from unit-cube pieces: plates, corner plates, posts and braces.
#include "tools/level_builder/scaffold.h"

#include <cmath>

namespace levelgen {

namespace {

constexpr float kPlateThickness = 0.2f;
constexpr float kPostWidth = 0.2f;
constexpr float kBraceWidth = 0.12f;
// Posts and braces stand under the plates' outer edge, so a look down from above meets a plate first.
constexpr float kPostInset = 0.1f;
constexpr float kDiagonalLength = 1.42f;

struct Side {
    glm::vec2 from, to;  // along the side, on the plate's centre line
    glm::vec2 outward;
};

// The four sides clockwise from the front (the side facing the camera, lowest z).
std::vector<Side> SidesOf(const Footprint& a) {
    return {{{a.x0, a.z0 - 0.5f}, {a.x1, a.z0 - 0.5f}, {0, -1}},
            {{a.x1 + 0.5f, a.z0}, {a.x1 + 0.5f, a.z1}, {1, 0}},
            {{a.x1, a.z1 + 0.5f}, {a.x0, a.z1 + 0.5f}, {0, 1}},
            {{a.x0 - 0.5f, a.z1}, {a.x0 - 0.5f, a.z0}, {-1, 0}}};
}

PlatformPartData Part(PlatformPartType type, glm::vec3 position, glm::vec3 rotation, glm::vec3 scale) {
    return {type, position, rotation, scale};
}

void AddPlates(PlatformFloor& deck, const Side& side) {
    const glm::vec2 along = side.to - side.from;
    const float length = glm::length(along);
    const glm::vec2 dir = along / length;
    const bool alongX = std::abs(dir.x) > 0.5f;
    for (float s = 0.0f; s < length - 1e-4f; s += Scaffold::kPlateLength) {
        const float piece = std::min(Scaffold::kPlateLength, length - s);
        const glm::vec2 c = side.from + dir * (s + 0.5f * piece);
        const glm::vec3 scale = alongX ? glm::vec3(piece, kPlateThickness, 1.0f) : glm::vec3(1.0f, kPlateThickness, piece);
        deck.Parts.push_back(Part(PlatformPartType::Normal, {c.x, deck.Height, c.y}, {0, 0, 0}, scale));
    }
}

void AddCorners(PlatformFloor& deck, const Footprint& a) {
    // Each cuts its corner square along the diagonal that faces the building.
    const struct { float x, z, turn; } corners[] = {{a.x0 - 0.5f, a.z0 - 0.5f, 45.0f},
                                                     {a.x1 + 0.5f, a.z0 - 0.5f, -45.0f},
                                                     {a.x1 + 0.5f, a.z1 + 0.5f, 45.0f},
                                                     {a.x0 - 0.5f, a.z1 + 0.5f, -45.0f}};
    for (const auto& c : corners) {
        deck.Parts.push_back(Part(PlatformPartType::Diagonal, {c.x, deck.Height, c.z}, {0, c.turn, 0},
                                  {kDiagonalLength, kPlateThickness, 1.0f}));
    }
}

// Posts along the side's outer edge from the deck below, with a brace across each bay.
void AddFrame(PlatformFloor& deck, const Side& side, float below) {
    const float height = deck.Height - below;
    const glm::vec2 edge = side.outward * (0.5f - kPostInset);
    const glm::vec2 along = side.to - side.from;
    const float length = glm::length(along);
    const int bays = std::max(1, static_cast<int>(std::ceil(length / Scaffold::kPostSpacing)));
    const float bay = length / static_cast<float>(bays);
    const bool alongX = std::abs(side.outward.y) > 0.5f;
    for (int i = 0; i < bays; ++i) {
        const glm::vec2 post = side.from + edge + along * (static_cast<float>(i) / static_cast<float>(bays));
        deck.Parts.push_back(Part(PlatformPartType::WoodColon, {post.x, below + 0.5f * height, post.y}, {0, 0, 0},
                                  {kPostWidth, height, kPostWidth}));
        const glm::vec2 mid = post + along * (0.5f / static_cast<float>(bays));
        const float tilt = glm::degrees(std::atan2(height, bay)) * (i % 2 == 0 ? 1.0f : -1.0f);
        const float brace = std::sqrt(height * height + bay * bay);
        // A box along x turned about z; for a side along z it is first turned a quarter about y.
        const glm::vec3 rotation = alongX ? glm::vec3(0, 0, tilt) : glm::vec3(0, -90, tilt);
        deck.Parts.push_back(Part(PlatformPartType::Wood, {mid.x, below + 0.5f * height, mid.y}, rotation,
                                  {brace, kBraceWidth, kBraceWidth}));
    }
}

}  // namespace

Footprint Scaffold::DeckArea(const std::vector<Footprint>& footprints, int deck) {
    const size_t first = static_cast<size_t>(4 * (deck - 1));
    const size_t last = std::min(footprints.size(), static_cast<size_t>(4 * deck + 4));
    Footprint area = footprints[first];
    for (size_t f = first; f < last; ++f) area = area.Union(footprints[f]);
    return area;
}

PlatformFloor Scaffold::Deck(const Footprint& area, int deck) {
    PlatformFloor floor;
    floor.Height = kDeckSpacing * static_cast<float>(deck);
    const float below = kDeckSpacing * static_cast<float>(deck - 1);
    for (const Side& side : SidesOf(area)) AddPlates(floor, side);
    AddCorners(floor, area);
    for (const Side& side : SidesOf(area)) AddFrame(floor, side, below);
    return floor;
}

}  // namespace levelgen
