// How a surface looks: a colour, an optional texture with an offset, and whether it is lit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material", const Color& color = Color(1.0f));

    // A new material with every setting of the template; later changes to either stay apart.
    static std::shared_ptr<Material> CopyOf(const Material& source);

    uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Multiplies the texture and the mesh's vertex colours.
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    const std::shared_ptr<Texture>& MainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // Added to the mesh's uvs; textures repeat, so scrolling wraps around.
    glm::vec2 MainTextureOffset() const { return textureOffset_; }
    void SetMainTextureOffset(const glm::vec2& offset) { textureOffset_ = offset; }

    // Unlit surfaces show their colour as is (still fogged), for effects and labels.
    bool Lit() const { return lit_; }
    void SetLit(bool on) { lit_ = on; }
    // Blended over what is behind, without writing depth; also when the colour's alpha is below 1.
    bool Transparent() const { return transparent_ || color_.w < 1.0f; }
    void SetTransparent(bool on) { transparent_ = on; }
    // A light edge where the surface turns away from the eye, so a small figure stands out from a
    // busy background; the alpha is its strength (0: none).
    Color Rim() const { return rim_; }
    void SetRim(const Color& rim) { rim_ = rim; }
    // Whether the surface throws a shadow from the sun.
    bool CastsShadows() const { return castsShadows_; }
    void SetCastsShadows(bool on) { castsShadows_ = on; }

private:
    uint64_t id_;
    std::string name_;
    Color color_;
    std::shared_ptr<Texture> texture_;
    glm::vec2 textureOffset_{0.0f};
    Color rim_{0.0f};
    bool lit_ = true;
    bool castsShadows_ = true;
    bool transparent_ = false;
};

}  // namespace engine
