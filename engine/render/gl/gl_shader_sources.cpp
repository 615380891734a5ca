// Shader text: hemisphere ambient, one sun with soft shadow-map edges, linear fog; the lit shader
// is built twice, with and without TEXTURED, so plain surfaces skip the texture work.
#include "engine/render/gl/gl_shader_sources.h"

namespace engine {

std::string GlShaderSources::VersionLine(bool gles) {
    return gles ? "#version 300 es\n" : "#version 330 core\n";
}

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
uniform vec3 uCameraForward;
uniform float uLit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
#ifdef TEXTURED
out vec2 vUv;
#endif
out vec3 vAmbient;
out vec3 vSun;
out float vAlpha;
out vec3 vShadowPos;
out float vDepth;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Dividing by the squared axis scales gives the inverse-transpose for rotate-and-scale models.
    vec3 scale2 = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                       dot(aModel[2].xyz, aModel[2].xyz));
    vec3 n = normalize(mat3(aModel) * (aNormal / scale2));
    // Lighting per vertex: the meshes are low-poly and flat, and the software rasteriser of
    // headless machines is bound by fragment work.
    // Vertex colour folded in here too, to keep the fragment inputs few.
    if (uLit > 0.5) {
        vAmbient = aColor.rgb * mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        vSun = aColor.rgb * uSunColor * max(dot(n, uToSun), 0.0);
    } else {
        vAmbient = aColor.rgb;
        vSun = vec3(0.0);
    }
    vAlpha = aColor.a;
    // The sun's projection is orthographic (w = 1). Pushed along the normal so lit faces do not
    // shadow themselves.
    vShadowPos = (uLightViewProj * (world + vec4(n * 0.04, 0.0))).xyz * 0.5 + 0.5;
#ifdef TEXTURED
    vUv = aUv;
#endif
    vDepth = dot(world.xyz - uCameraPos, uCameraForward);
    gl_Position = uViewProj * world;
}
)";
}

const char* GlShaderSources::LitFragment() {
    return R"(
precision highp float;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec2 uTexOffset;
#endif
in vec3 vAmbient;
in vec3 vSun;
in float vAlpha;
in vec3 vShadowPos;
in float vDepth;
uniform vec4 uColor;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec3 uFogColor;
uniform vec3 uFog;
layout(location = 0) out vec4 fragColor;

float SunVisibility() {
    vec3 p = vShadowPos;
    if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    // One filtered comparison: the depth map's linear filter blends four texels, a soft edge.
    return mix(1.0, texture(uShadowMap, vec3(p.xy, p.z - 0.0015)), uShadowStrength);
}

void main() {
    vec4 albedo = uColor * vec4(1.0, 1.0, 1.0, vAlpha);
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv + uTexOffset);
#endif
    vec3 light = vAmbient;
    if (uShadowStrength > 0.0 && dot(vSun, vSun) > 0.0) {
        light += vSun * SunVisibility();
    } else {
        light += vSun;
    }
    vec3 rgb = albedo.rgb * light;
    if (uFog.x > 0.5) {
        float f = clamp((uFog.z - vDepth) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
        rgb = mix(uFogColor, rgb, f);
    }
    fragColor = vec4(rgb, albedo.a);
}
)";
}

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

const char* GlShaderSources::ShadowFragment() {
    return R"(
precision mediump float;
void main() {}
)";
}

}  // namespace engine
