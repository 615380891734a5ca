// Shader text: hemisphere ambient, one sun with soft shadow-map edges, linear fog.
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
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vShadowPos;
out float vDepth;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Dividing by the squared axis scales gives the inverse-transpose for rotate-and-scale models.
    vec3 scale2 = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                       dot(aModel[2].xyz, aModel[2].xyz));
    vNormal = mat3(aModel) * (aNormal / scale2);
    vColor = aColor;
    vUv = aUv;
    vShadowPos = uLightViewProj * world;
    vDepth = dot(world.xyz - uCameraPos, uCameraForward);
    gl_Position = uViewProj * world;
}
)";
}

const char* GlShaderSources::LitFragment() {
    return R"(
precision highp float;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vShadowPos;
in float vDepth;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uTexOffset;
uniform float uLit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uFogColor;
uniform vec3 uFog;
layout(location = 0) out vec4 fragColor;

float SunVisibility(vec3 n) {
    vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
    if (uShadowStrength <= 0.0 || any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
    float bias = 0.0015 + 0.002 * (1.0 - clamp(dot(n, uToSun), 0.0, 1.0));
    float lit = 0.0;
    // Four filtered taps around the point: soft edges without a wide kernel.
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z - bias));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z - bias));
    return mix(1.0, lit * 0.25, uShadowStrength);
}

void main() {
    vec4 albedo = uColor * vColor * texture(uTexture, vUv + uTexOffset);
    vec3 rgb = albedo.rgb;
    if (uLit > 0.5) {
        vec3 n = normalize(vNormal);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        float sun = max(dot(n, uToSun), 0.0);
        if (sun > 0.0) sun *= SunVisibility(n);
        rgb *= ambient + uSunColor * sun;
    }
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
