// The sky's shader works per pixel from the view ray: its height above the horizon picks the
// gradient, and where it meets a high cloud layer a little value noise makes the clouds.
#include "engine/render/gl/gl_sky_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

const char* kVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen: (-1,-1), (3,-1), (-1,3).
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kFragment = R"(
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uCameraPos);
    float up = max(ray.y, 0.0);
    vec3 sky = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, up));
    // A cloud layer high above: its pattern shrinks toward the horizon, where it fades out.
    vec2 at = ray.xz / max(ray.y, 0.04) * 0.9;
    float n = 0.65 * noise(at) + 0.35 * noise(at * 2.3 + 7.0);
    float cloud = smoothstep(0.58, 0.78, n) * smoothstep(0.04, 0.25, up);
    fragColor = vec4(mix(sky, vec3(1.0), 0.75 * cloud), 1.0);
}
)";

// Overhead the sky is a deeper, bluer tone of the horizon's.
glm::vec3 Zenith(const glm::vec3& horizon) { return horizon * glm::vec3(0.55f, 0.72f, 0.92f) + glm::vec3(0.0f, 0.02f, 0.06f); }

}  // namespace

GlSkyPass::~GlSkyPass() {
    if (indices_) gl_.DeleteBuffers(1, &indices_);
    if (vao_) gl_.DeleteVertexArrays(1, &vao_);
}

std::string GlSkyPass::Create(const std::string& versionLine) {
    if (auto e = program_.Build(gl_, versionLine, kVertex, kFragment); !e.empty()) return e;
    invViewProj_ = program_.Uniform("uInvViewProj");
    cameraPos_ = program_.Uniform("uCameraPos");
    horizon_ = program_.Uniform("uHorizon");
    zenith_ = program_.Uniform("uZenith");
    // The vertices come from their index alone; the array only holds the index buffer.
    gl_.GenVertexArrays(1, &vao_);
    gl_.BindVertexArray(vao_);
    gl_.GenBuffers(1, &indices_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const GLushort order[3] = {0, 1, 2};
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof order, order, GL_STATIC_DRAW);
    gl_.BindVertexArray(0);
    return {};
}

void GlSkyPass::Draw(const Camera& camera, const glm::vec3& horizon) {
    const glm::mat4 inverse = glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix());
    const glm::vec3 eye = camera.transform().Position();
    const glm::vec3 zenith = Zenith(horizon);
    gl_.UseProgram(program_.Id());
    gl_.UniformMatrix4fv(invViewProj_, 1, GL_FALSE, glm::value_ptr(inverse));
    gl_.Uniform3f(cameraPos_, eye.x, eye.y, eye.z);
    gl_.Uniform3f(horizon_, horizon.x, horizon.y, horizon.z);
    gl_.Uniform3f(zenith_, zenith.x, zenith.y, zenith.z);
    // At the far plane, behind the depth test: only the pixels nothing covered are shaded.
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_CULL_FACE);
    gl_.BindVertexArray(vao_);
    gl_.DrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr, 1);
    gl_.BindVertexArray(0);
    gl_.Enable(GL_CULL_FACE);
    gl_.DepthMask(GL_TRUE);
}

}  // namespace engine
