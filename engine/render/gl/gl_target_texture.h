// Textures that passes draw into and read back: storage, filtering and clamped edges in one call.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/gl_functions.h"

namespace engine {

struct GlTargetFormat {
    GLenum internalFormat;
    GLenum format;
    GLenum type;
};

inline constexpr GlTargetFormat kColorTarget{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
inline constexpr GlTargetFormat kDepthTarget{GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};

// A new texture of that size with no data, left bound; filter is GL_LINEAR or GL_NEAREST. Edges are
// clamped so that reads at the rim see the rim.
GLuint MakeTargetTexture(const GlFunctions& gl, const GlTargetFormat& format, glm::ivec2 size, GLint filter);

}  // namespace engine
