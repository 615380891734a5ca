// The renderer's GLSL ES 3.00 shaders, written once for desktop GL, GLES and WebGL2.
#pragma once

#include <string>

namespace engine {

// Vertex inputs, bound by location in every shader.
enum GlAttribute { kAttrPosition = 0, kAttrNormal = 1, kAttrColor = 2, kAttrUv = 3, kAttrModel = 4 };

struct GlShaderSources {
    // The version line for the context: "#version 300 es" on GLES, "#version 330 core" on desktop.
    static std::string VersionLine(bool gles);
    // Put after the version line for the lit shader of textured materials.
    static constexpr const char* kTexturedDefine = "#define TEXTURED\n";
    // And for a frame whose sun casts shadows.
    static constexpr const char* kShadowsDefine = "#define SHADOWS\n";
    // And for voxel chunks, whose faces span many voxels: each pixel takes its voxel's grain.
    static constexpr const char* kVoxelDefine = "#define VOXEL\n";
    static const char* LitVertex();
    static const char* LitFragment();
    static const char* ShadowVertex();
    static const char* ShadowFragment();
};

}  // namespace engine
