// Shader text: hemisphere ambient, one sun with soft shadow-map edges, an optional rim light,
// linear fog; the lit shader is built with and without TEXTURED, SHADOWS and VOXEL, so each
// surface pays only for what it uses.
#include "engine/render/gl/gl_shader_sources.h"

namespace engine {

// Holds the GLSL text of two programs: the lit surface shader and a depth-only one for shadow
// casters. The bodies carry no version line, so a build puts VersionLine first, then the defines,
// then the body. Both stages of a lit program need the same defines, because the varyings inside
// each #ifdef must match for the program to link. The vertex stage works out ambient, sun and rim
// light, and the fragment stage weighs the sun by the shadow map, then applies grain, texture and
// fog.
std::string GlShaderSources::VersionLine(bool gles) {
    return gles ? "#version 300 es\n" : "#version 330 core\n";
}

// Normals survive uneven scaling: with x scaled by 2, scale2.x is 4, so a normal's x comes out as
// 2 / 4 = 1/2 of itself, as the inverse-transpose gives. Each axis therefore needs a nonzero scale
// and the matrix no shear. For vCell, take voxels of 0.5 from origin 0 and an upward face at y =
// 1: 1 / 0.5 - 0.5 = 1.5, whose floor is cell 1, the voxel just below that face.
const char* GlShaderSources::LitVertex() {
    return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uCameraPos;
uniform vec4 uColor;
uniform float uLit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec4 uRim;
#ifdef TEXTURED
out vec2 vUv;
#endif
// Each varying costs a software rasteriser set-up and interpolation work per triangle and
// pixel, so the alpha rides with the ambient term and the view depth is left to gl_FragCoord.
out vec4 vAmbientAlpha;
out vec3 vSun;
#ifdef SHADOWS
out vec3 vShadowPos;
#endif
#ifdef VOXEL
// The grid's origin and voxel size in the chunk's space.
uniform vec4 uVoxelGrid;
out vec3 vCell;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Dividing by the squared axis scales gives the inverse-transpose for rotate-and-scale models.
    vec3 scale2 = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                       dot(aModel[2].xyz, aModel[2].xyz));
    vec3 n = normalize(mat3(aModel) * (aNormal / scale2));
    // Lighting and colours per vertex: the meshes are low-poly and flat, and the software
    // rasteriser of headless machines is bound by fragment work, so the fragment shader only adds
    // the sun where the shadow map lets it through, and the fog. Fog stays per fragment: its
    // clamp at the far end would bend across a large triangle, such as a cell of the ground.
    // Branches on uniforms cost both sides on a software rasteriser, so unlit surfaces and
    // surfaces without a rim take their terms through factors instead (uLit is 0 or 1).
    vec3 albedo = uColor.rgb * aColor.rgb;
    vec3 ambient = albedo * mix(vec3(1.0), mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5), uLit);
    vSun = albedo * uSunColor * (max(dot(n, uToSun), 0.0) * uLit);
    float edge = 1.0 - max(dot(n, normalize(uCameraPos - world.xyz)), 0.0);
    vAmbientAlpha = vec4(ambient + uRim.rgb * (uRim.a * edge * edge), uColor.a * aColor.a);
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef SHADOWS
    // The sun's projection is orthographic (w = 1). Pushed along the normal so lit faces do not
    // shadow themselves.
    vShadowPos = (uLightViewProj * (world + vec4(n * 0.04, 0.0))).xyz * 0.5 + 0.5;
#endif
#ifdef VOXEL
    // In cells, half a voxel inside the face: its floor is the voxel the pixel belongs to.
    vCell = (aPosition - uVoxelGrid.xyz) / uVoxelGrid.w - aNormal * 0.5;
#endif
    gl_Position = uViewProj * world;
}
)";
}

// Shadow scales only vSun, so ambient and rim stay; at strength 0.6 a fully blocked point keeps
// 0.4 of its sun, and points outside the map count as lit. With fog from 10 to 50, uFog is (0.025,
// 1.25): depth 30 keeps 1.25 - 0.75 = half the surface colour. Fog comes after grain and texture
// so that neither tints it, and it leaves alpha alone. Grain converts through ivec3 because
// turning a negative float straight into an unsigned integer is undefined.
const char* GlShaderSources::LitFragment() {
    return R"(
precision highp float;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uTexOffset;
#endif
in vec4 vAmbientAlpha;
in vec3 vSun;
uniform vec3 uFogColor;
// The share of the surface left at view depth d is uFog.y - d * uFog.x: (1 / (end - start),
// end / (end - start)) with fog, (0, 1) without.
uniform vec2 uFog;
#ifdef SHADOWS
in vec3 vShadowPos;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#endif
#ifdef VOXEL
in vec3 vCell;
uniform float uVoxelGrain;
// The voxel's fixed brightness, the same hash as VoxelMesher::Grain.
float Grain() {
    uvec3 c = uvec3(ivec3(floor(vCell)));
    uint h = (c.x * 73856093u) ^ (c.y * 19349663u) ^ (c.z * 83492791u);
    h = (h ^ (h >> 13u)) * 0x5bd1e995u;
    h ^= h >> 15u;
    return 1.0 + uVoxelGrain * (float(h & 0xffffu) / 65535.0 * 2.0 - 1.0);
}
#endif
layout(location = 0) out vec4 fragColor;

#ifdef SHADOWS
float SunVisibility() {
    vec3 p = vShadowPos;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    // One filtered comparison: the depth map's linear filter blends four texels, a soft edge.
    return mix(1.0, texture(uShadowMap, vec3(p.xy, p.z - 0.0015)), uShadowStrength);
}
#endif

void main() {
#ifdef SHADOWS
    vec3 rgb = vAmbientAlpha.rgb + vSun * SunVisibility();
#else
    vec3 rgb = vAmbientAlpha.rgb + vSun;
#endif
    float alpha = vAmbientAlpha.a;
#ifdef VOXEL
    rgb *= Grain();
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv + uTexOffset);
    rgb *= texel.rgb;
    alpha *= texel.a;
#endif
    // The projection is a perspective one, so w is the view depth.
    float depth = 1.0 / gl_FragCoord.w;
    rgb = mix(uFogColor, rgb, clamp(uFog.y - depth * uFog.x, 0.0, 1.0));
    fragColor = vec4(rgb, alpha);
}
)";
}

// Must place vertices with the same light matrix as the lit shader, or the stored depths and the
// ones compared against them would not agree. The inner parentheses keep this to two
// matrix-by-vector products instead of a full matrix product per vertex.
const char* GlShaderSources::ShadowVertex() {
    return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * (aModel * vec4(aPosition, 1.0));
}
)";
}

// Writes no colour: the rasteriser stores the depth by itself, and GLES still wants a fragment
// stage to link the program.
const char* GlShaderSources::ShadowFragment() {
    return R"(
precision mediump float;
void main() {}
)";
}

}  // namespace engine
