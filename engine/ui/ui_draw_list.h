// The interface's frame as the backend receives it: quads in screen pixels with texture and colour,
// grouped into as few draws as the textures allow.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/ui_texture.h"

namespace engine {

// How the fragment shader colours a quad.
enum class UiShape : uint8_t {
    // The vertex colour.
    Solid = 0,
    // A distance field in the texture: params = (edge value, softness in value units).
    Field = 1,
    // A rounded rectangle computed in place: uv = pixels from its centre, params = (half width,
    // half height, corner radius, edge softness), all in pixels.
    RoundedRect = 2,
};

struct UiVertex {
    // Pixels from the screen's lower-left corner, y up.
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    // Not premultiplied.
    Color32 color;
    glm::vec4 params{0.0f};
    float shape = 0.0f;
};

struct UiDrawCommand {
    // Null when no quad of the command samples a texture.
    const UiTexture* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UiDrawList {
public:
    void Clear();
    // Corners counter-clockwise from the lower left. A quad that samples no texture joins
    // whatever draw is open.
    void AddQuad(const std::array<UiVertex, 4>& corners, UiShape shape, const UiTexture* texture);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UiDrawCommand>& Commands() const { return commands_; }
    size_t QuadCount() const { return vertices_.size() / 4; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
};

}  // namespace engine
