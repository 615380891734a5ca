// Frame orchestration of the GL renderer: set-up, shadow pass, main pass, error check.
#include "engine/render/gl/gl_renderer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_shader_sources.h"
#include "engine/render/light.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shadow_frustum.h"
#include "engine/render/view_frustum.h"

namespace engine {

// Each frame, Render gathers instance matrices into one buffer, then draws shadows, world and sky,
// and ends with the smoothing pass if there is one. UploadInstances must run before both drawing
// passes, because it fills the ranges they draw by: shown_ for the camera's view, all_ for shadow
// casters. The static shadow map lives on between frames, while moving casters are drawn over a
// copy of it; sampledShadows_ tells the main pass which map to read. Every lit shader variant has
// its own program and uniform locations, found under the same index.
struct GlRenderer::Uniforms {
    GLint viewProj, lightViewProj, cameraPos, color, texture, texOffset, lit, toSun, sunColor,
        skyAmbient, groundAmbient, shadowMap, shadowStrength, fogColor, fog, voxelGrid, voxelGrain, rim;
};

namespace {

constexpr int64_t kTrimEvery = 60;
// Texels beyond a caster's box that its depths reach: the filtered lookup and the depth offset.
constexpr int kShadowPad = 3;

// Rectangles are x, y, width, height, and one without area leaves the other unchanged. The result
// is the enclosing box, not the exact union: (0,0,4,4) with (6,2,2,2) gives (0,0,8,4), gap
// included.
glm::ivec4 UnionRect(const glm::ivec4& a, const glm::ivec4& b) {
    if (a.z <= 0 || a.w <= 0) return b;
    if (b.z <= 0 || b.w <= 0) return a;
    const glm::ivec2 lo = glm::min(glm::ivec2(a), glm::ivec2(b));
    const glm::ivec2 hi = glm::max(glm::ivec2(a.x + a.z, a.y + a.w), glm::ivec2(b.x + b.z, b.y + b.w));
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The far edges are exclusive, so neighbours that only touch do not overlap: (0,0,4,4) and
// (4,0,4,4) fail on 4 < 4.
bool Overlap(const glm::ivec4& a, const glm::ivec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

void SetVec3(const GlFunctions& gl, GLint at, const glm::vec3& v) {
    gl.Uniform3f(at, v.x, v.y, v.z);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(GlFunctions::Loader loader, const Options& options,
                                               std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    // When Init fails, the early return destroys the partly set-up renderer, and the caller gets
    // null with the reason in `error`.
    error = renderer->Init(loader, options);
    if (!error.empty()) return nullptr;
    return renderer;
}

GlRenderer::~GlRenderer() {
    if (instanceBuffer_) gl_.DeleteBuffers(1, &instanceBuffer_);
}

std::string GlRenderer::Init(GlFunctions::Loader loader, const Options& options) {
    errorCheckEvery_ = options.errorCheckEvery;
    timePasses_ = options.timePasses;
    // Every later GL call goes through this table, so loading it has to come first.
    if (auto missing = gl_.Load(loader); !missing.empty()) return "GL function " + missing + " is not available";
    const std::string version = GlShaderSources::VersionLine(options.gles);
    GLint samples = 0;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // The answer describes whichever framebuffer is bound, hence the bind of the screen just
    // before.
    gl_.GetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    screenMultisampled_ = samples > 0;
    for (int v = 0; v < kVariants; ++v) {
        // GLSL wants its version line ahead of all other code, so the defines that select the
        // variant go between it and the shader source.
        const std::string head = version + ((v & kTextured) ? GlShaderSources::kTexturedDefine : "") +
                                 ((v & kShadowed) ? GlShaderSources::kShadowsDefine : "") +
                                 ((v & kVoxel) ? GlShaderSources::kVoxelDefine : "");
        if (auto e = lit_[v].Build(gl_, head, GlShaderSources::LitVertex(), GlShaderSources::LitFragment()); !e.empty()) {
            return e;
        }
        auto at = [this, v](const char* name) { return lit_[v].Uniform(name); };
        // The initialisers are matched by position, so their order must follow the fields of
        // Uniforms exactly. A uniform that a variant lacks is stored as -1, and setting it has no
        // effect.
        u_[v] = std::make_unique<Uniforms>(Uniforms{
            at("uViewProj"), at("uLightViewProj"), at("uCameraPos"), at("uColor"), at("uTexture"),
            at("uTexOffset"), at("uLit"), at("uToSun"), at("uSunColor"), at("uSkyAmbient"), at("uGroundAmbient"),
            at("uShadowMap"), at("uShadowStrength"), at("uFogColor"), at("uFog"), at("uVoxelGrid"), at("uVoxelGrain"),
            at("uRim")});
    }
    if (auto e = shadow_.Build(gl_, version, GlShaderSources::ShadowVertex(), GlShaderSources::ShadowFragment());
        !e.empty()) {
        return e;
    }
    shadowLightViewProj_ = shadow_.Uniform("uLightViewProj");
    meshes_ = std::make_unique<GlMeshCache>(gl_);
    textures_ = std::make_unique<GlTextureCache>(gl_);
    staticShadows_ = std::make_unique<GlShadowMap>(gl_);
    frameShadows_ = std::make_unique<GlShadowMap>(gl_);
    for (GlShadowMap* map : {staticShadows_.get(), frameShadows_.get()}) {
        if (auto e = map->Create(options.shadowMapSize); !e.empty()) return e;
    }
    // The main pass binds this map even when no shadows are drawn, so it must point at a real one
    // before the first frame.
    sampledShadows_ = staticShadows_.get();
    sky_ = std::make_unique<GlSkyPass>(gl_);
    if (auto e = sky_->Create(version); !e.empty()) return e;
    if (options.fxaa) {
        fxaa_ = std::make_unique<GlFxaaPass>(gl_);
        if (auto e = fxaa_->Create(version); !e.empty()) return e;
    }
    // Nothing has been copied into the frame map yet, so all of it counts as out of date.
    frameStale_ = {0, 0, options.shadowMapSize, options.shadowMapSize};
    gl_.GenBuffers(1, &instanceBuffer_);
    // This also empties GL's error queue, so the checks after frames report only what came later.
    if (CheckErrors() != 0) return "GL errors while setting up the renderer";
    return {};
}

std::string GlRenderer::Description() const {
    auto text = [this](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(gl_.GetString(name));
        return std::string(s ? s : "?");
    };
    return "GL " + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

void GlRenderer::Render(int pixelWidth, int pixelHeight) {
    ++stats_.frames;
    stats_.drawCalls = stats_.shadowDrawCalls = stats_.instances = 0;
    stats_.triangles = stats_.shadowTriangles = 0;
    width_ = pixelWidth;
    height_ = pixelHeight;
    passStart_ = std::chrono::steady_clock::now();
    Camera* camera = Camera::Main();
    if (camera) {
        camera->SetPixelSize(pixelWidth, pixelHeight);
        queue_.Build();
        const Light* sun = Light::Sun();
        glm::vec3 lo, hi;
        // When this is true, sun is certainly not null and lo and hi are filled; the later uses of
        // sun->Direction() and sun->ShadowStrength() lean on it.
        const bool shadows = sun && sun->Shadows() && queue_.CasterBounds(lo, hi);
        const glm::mat4 lightViewProj =
            shadows ? shadowBox_.Follow(sun->Direction(), lo, hi, staticShadows_->Size()) : glm::mat4(1.0f);
        const ShadowCache::Plan plan = shadows ? shadowCache_.Update(queue_.Batches(), lightViewProj) : ShadowCache::Plan{};
        // The rectangle has to be known before UploadInstances, which picks the static casters
        // that fall under it, and ShadowPass then redraws just that area.
        staticRect_ = plan.partial ? ShadowFrustum::TexelRect(lightViewProj, plan.dirtyMin, plan.dirtyMax,
                                                              staticShadows_->Size(), kShadowPad)
                                   : glm::ivec4(0);
        UploadInstances(*camera, plan, lightViewProj, shadows ? sun->Direction() : glm::vec3(0, -1, 0), lo.y);
        EndTimedPass(passTimes_.prepare);
        if (shadows) ShadowPass(lightViewProj, plan);
        EndTimedPass(passTimes_.shadows);
        MainPass(*camera, sun, lightViewProj, shadows);
        // This is called even if the offscreen target could not be made, because it also leaves
        // the screen's framebuffer bound.
        if (fxaa_) fxaa_->Resolve(cover_, screenMultisampled_);
        EndTimedPass(passTimes_.smoothing);
    } else {
        gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl_.Viewport(0, 0, pixelWidth, pixelHeight);
        gl_.ClearColor(0, 0, 0, 1);
        gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Trimming comes after the drawing and uses the counter that stamped this frame's entries, so
    // whatever was just drawn has age zero.
    if (stats_.frames % kTrimEvery == 0) {
        meshes_->Trim(stats_.frames);
        textures_->Trim(stats_.frames);
    }
    // The test for a positive interval comes first: zero switches the check off and must not reach
    // the modulo.
    if (errorCheckEvery_ > 0 && stats_.frames % errorCheckEvery_ == 0) lastErrors_ = CheckErrors();
}

// Camera instances go into the buffer first and shadow casters after them. The two sets are chosen
// by different tests, so an object that is both seen and casting may be stored twice.
void GlRenderer::UploadInstances(const Camera& camera, const ShadowCache::Plan& plan, const glm::mat4& lightViewProj,
                                 const glm::vec3& sunDirection, float floorY) {
    const auto& batches = queue_.Batches();
    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    const ViewFrustum view(viewProj);
    const glm::vec3 eye = camera.transform().Position(), forward = camera.transform().Forward();
    instances_.clear();
    shown_.assign(batches.size(), InstanceRange{});
    all_.assign(batches.size(), InstanceRange{});
    order_.clear();
    // Reaches past a box for the pixels smoothing may change beside an edge.
    constexpr int kSmoothingReach = 4;
    // The reach of 4 pixels equals the smoothing shader's farthest read: dir is clamped to 8
    // texels and sampled at half of that either way. Widening the shader's reach means raising
    // this number too, or edges near a box's border would be left unsmoothed.
    if (fxaa_) cover_.Reset(width_, height_, viewProj, kSmoothingReach);
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& batch = batches[i];
        shown_[i].first = instances_.size();
        const glm::vec3 lo = batch.mesh->BoundsMin(), hi = batch.mesh->BoundsMax();
        const glm::vec4 centre((lo + hi) * 0.5f, 1.0f);
        float nearest = std::numeric_limits<float>::max();
        // The box starts inside out, so the first shown instance sets both corners whatever its
        // position.
        glm::vec3 shownMin(std::numeric_limits<float>::max()), shownMax(std::numeric_limits<float>::lowest());
        for (const glm::mat4& m : batch.transforms) {
            if (!queue_.Shows(batch, m, view, eye)) continue;
            instances_.push_back(m);
            // By the depth of the centre: a wide flat ground then goes after what stands on it.
            nearest = std::min(nearest, glm::dot(glm::vec3(m * centre) - eye, forward));
            if (fxaa_) {
                glm::vec3 c, h;
                ViewFrustum::Place(lo, hi, m, c, h);
                shownMin = glm::min(shownMin, c - h);
                shownMax = glm::max(shownMax, c + h);
            }
        }
        shown_[i].count = static_cast<GLsizei>(instances_.size() - shown_[i].first);
        // Skipping here keeps empty batches out of the main pass's order and their still
        // inside-out boxes out of cover_.
        if (shown_[i].count == 0) continue;
        order_.push_back({nearest, i});
        // One box round all of a batch's shown instances: a little more screen for far less work.
        if (fxaa_) cover_.AddBox(shownMin, shownMax);
    }
    // Nearest first, so the depth test spares the shading of what they hide (the building's back
    // behind its front, the wall behind the scaffolds, the ground behind the building). Stable: equal distances
    // keep the queue's order, which see-through draws rely on.
    std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A partial redraw needs only the casters touching the changed area, while a full one takes
    // every instance, seen by the camera or not, since the map is kept for later frames. If
    // neither holds, the static map is reused and no static caster is uploaded for it.
    if (plan.partial) {
        for (size_t i : plan.staticCasters) AddUnder(i, lightViewProj);
    } else if (plan.redrawStatic) {
        for (size_t i : plan.staticCasters) AddAll(i);
    }
    // AddMoving grows one box over all moving batches, so the flag is cleared once, before the
    // loop.
    movingDrawn_ = false;
    for (size_t i : plan.movingCasters) AddMoving(i, view, sunDirection, floorY);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t bytes = instances_.size() * sizeof(glm::mat4);
    if (bytes > instanceCapacity_) {
        // Growth leaves headroom so that a slowly rising count does not reallocate every frame. At
        // 64 bytes a matrix, a buffer for 100 (6400 bytes) that must hold 110 (7040) becomes
        // 12800, double the old size; if it must hold 300 (19200), it becomes 28800, half as much
        // again as needed.
        instanceCapacity_ = std::max(bytes + bytes / 2, instanceCapacity_ * 2);
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void GlRenderer::AddAll(size_t batch) {
    const auto& transforms = queue_.Batches()[batch].transforms;
    // The range is taken before the insert, while size() is still the index that the first copied
    // matrix will get.
    all_[batch] = {instances_.size(), static_cast<GLsizei>(transforms.size())};
    instances_.insert(instances_.end(), transforms.begin(), transforms.end());
}

// Keeps the instances whose shadow can show in this frame's view; such culling suits the moving
// casters because they are drawn anew each frame. The box round those kept later tells ShadowPass
// which part of the frame map they touched.
void GlRenderer::AddMoving(size_t batch, const ViewFrustum& view, const glm::vec3& sunDirection, float floorY) {
    const DrawBatch& b = queue_.Batches()[batch];
    all_[batch].first = instances_.size();
    for (const glm::mat4& m : b.transforms) {
        if (!queue_.ShadowShows(b, m, view, sunDirection, floorY)) continue;
        instances_.push_back(m);
        glm::vec3 centre, half;
        ViewFrustum::Place(b.mesh->BoundsMin(), b.mesh->BoundsMax(), m, centre, half);
        // The first instance replaces whatever box an earlier frame left behind, and later ones
        // widen it.
        movingMin_ = movingDrawn_ ? glm::min(movingMin_, centre - half) : centre - half;
        movingMax_ = movingDrawn_ ? glm::max(movingMax_, centre + half) : centre + half;
        movingDrawn_ = true;
    }
    all_[batch].count = static_cast<GLsizei>(instances_.size() - all_[batch].first);
}

void GlRenderer::AddUnder(size_t batch, const glm::mat4& lightViewProj) {
    const DrawBatch& b = queue_.Batches()[batch];
    const int size = staticShadows_->Size();
    all_[batch].first = instances_.size();
    for (const glm::mat4& m : b.transforms) {
        glm::vec3 c, h;
        ViewFrustum::Place(b.mesh->BoundsMin(), b.mesh->BoundsMax(), m, c, h);
        // No padding is added here because staticRect_ already carries it. Casters outside the
        // rectangle keep the depths they have in the map.
        if (Overlap(ShadowFrustum::TexelRect(lightViewProj, c - h, c + h, size, 0), staticRect_)) instances_.push_back(m);
    }
    all_[batch].count = static_cast<GLsizei>(instances_.size() - all_[batch].first);
}

void GlRenderer::ShadowPass(const glm::mat4& lightViewProj, const ShadowCache::Plan& plan) {
    // Nothing static changed and nothing moves, so the static map is still right and can be
    // sampled without any GL work. frameStale_ stays as it is for the next frame with moving
    // casters.
    if (!plan.redrawStatic && plan.movingCasters.empty()) {
        sampledShadows_ = staticShadows_.get();
        return;
    }
    gl_.UseProgram(shadow_.Id());
    gl_.UniformMatrix4fv(shadowLightViewProj_, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_BLEND);
    // Back faces into the map keep lit faces free of acne; the offset covers the rest.
    gl_.Enable(GL_CULL_FACE);
    gl_.FrontFace(GL_CW);
    gl_.CullFace(GL_FRONT);
    gl_.Enable(GL_POLYGON_OFFSET_FILL);
    gl_.PolygonOffset(1.5f, 3.0f);
    const int size = staticShadows_->Size();
    if (plan.partial) {
        // The changed box can lie wholly outside the map, which leaves a rectangle without area
        // and nothing to redraw.
        if (staticRect_.z > 0 && staticRect_.w > 0) {
            staticShadows_->BeginPassIn(staticRect_);
            DrawCasters(plan.staticCasters);
            staticShadows_->EndPass();
            // The frame map still holds the old static depths here. The area is added to what was
            // stale already, because several such frames may pass before a moving caster triggers
            // the next copy.
            frameStale_ = UnionRect(frameStale_, staticRect_);
        }
    } else if (plan.redrawStatic) {
        staticShadows_->BeginPass();
        DrawCasters(plan.staticCasters);
        frameStale_ = {0, 0, size, size};
    }
    sampledShadows_ = staticShadows_.get();
    if (!plan.movingCasters.empty()) {
        // The frame map differs from the static one only where it was drawn over since the last
        // copy: bringing back just that part spares copying the whole map every frame.
        frameShadows_->BeginPassFrom(*staticShadows_, frameStale_);
        DrawCasters(plan.movingCasters);
        // This must follow the copy above, which used up the old value. From now on the two maps
        // differ only where moving casters were drawn, so that padded area is what the next copy
        // has to restore.
        frameStale_ = movingDrawn_ ? ShadowFrustum::TexelRect(lightViewProj, movingMin_, movingMax_, size, kShadowPad)
                                   : glm::ivec4(0);
        sampledShadows_ = frameShadows_.get();
    }
    // The offset would otherwise shift the depths of the main pass as well.
    gl_.Disable(GL_POLYGON_OFFSET_FILL);
    gl_.CullFace(GL_BACK);
}

void GlRenderer::DrawCasters(const std::vector<size_t>& batches) {
    for (size_t i : batches) {
        // A caster can be left with no instances once AddUnder or AddMoving has filtered them.
        if (all_[i].count == 0) continue;
        Draw(queue_.Batches()[i], all_[i]);
        ++stats_.shadowDrawCalls;
        // Three indices make a triangle: a mesh of 36 indices drawn 10 times counts 120. The cast
        // comes first so that the product is worked out in 64 bits.
        stats_.shadowTriangles += static_cast<int64_t>(queue_.Batches()[i].mesh->Indices().size() / 3) * all_[i].count;
    }
}

void GlRenderer::MainPass(const Camera& camera, const Light* sun, const glm::mat4& lightViewProj, bool shadows) {
    if (fxaa_) {
        fxaa_->BeginScene(width_, height_);
    } else {
        gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    gl_.Viewport(0, 0, width_, height_);
    const Color sky = camera.BackgroundColor();
    // The far ground fades into the fog, so the sky's horizon takes the fog's colour.
    const glm::vec3 horizon(RenderSettings::Fog() ? RenderSettings::FogColor() : sky);
    // What counts is the target now bound: the offscreen texture has single samples even when the
    // screen is multisampled.
    const bool multisampled = screenMultisampled_ && !(fxaa_ && fxaa_->Offscreen());
    const bool skyFilled = camera.SkyGradient() && sky_->Fill(camera, horizon, width_, height_, multisampled);
    gl_.ClearColor(sky.x, sky.y, sky.z, 1.0f);
    // A depth clear obeys the write mask, so with writes off the old depths would stay.
    gl_.DepthMask(GL_TRUE);
    // A sky that is already filled in must survive, so only depth is cleared then.
    gl_.Clear(skyFilled ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EndTimedPass(passTimes_.sky);
    // Uniform values belong to a program, so each variant needs its own copy of the frame's values
    // before any batch picks it. This leaves the last variant's program bound, and current = -1
    // below makes the first batch bind its own.
    for (int v = 0; v < kVariants; ++v) SetFrameUniforms(v, camera, sun, lightViewProj, shadows);
    int current = -1;
    gl_.Enable(GL_CULL_FACE);
    gl_.FrontFace(GL_CW);
    gl_.CullFace(GL_BACK);
    // Opaque first, then see-through surfaces over them without writing depth.
    for (bool transparent : {false, true}) {
        if (transparent) {
            EndTimedPass(passTimes_.opaque);
            // If the sky could not be filled in beforehand, it goes in here: after the opaque
            // surfaces, and before the see-through ones that must blend over it.
            if (camera.SkyGradient() && !skyFilled) {
                sky_->Draw(camera, horizon, width_, height_);
                EndTimedPass(passTimes_.sky);
            }
            // Drawing the sky may have changed the bound program, so the next batch has to bind
            // its own again.
            current = -1;
            gl_.Enable(GL_BLEND);
            gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            gl_.DepthMask(GL_FALSE);
        }
        for (const auto& [distance, i] : order_) {
            const DrawBatch& batch = queue_.Batches()[i];
            const Material& m = *batch.material;
            if (m.Transparent() != transparent) continue;
            const bool voxel = batch.voxelGrid.w > 0.0f;
            // The three choices are independent bits, and together they form the index under which
            // Init built the matching program. The same index finds its uniform locations.
            const int v = (m.MainTexture() ? kTextured : kPlain) | (shadows ? kShadowed : kPlain) | (voxel ? kVoxel : kPlain);
            if (v != current) gl_.UseProgram(lit_[v].Id());
            current = v;
            const Uniforms& u = *u_[v];
            const Color c = m.GetColor();
            gl_.Uniform4f(u.color, c.x, c.y, c.z, c.w);
            gl_.Uniform1f(u.lit, m.Lit() ? 1.0f : 0.0f);
            const Color rim = m.Rim();
            gl_.Uniform4f(u.rim, rim.x, rim.y, rim.z, rim.w);
            if (voxel) {
                gl_.Uniform4f(u.voxelGrid, batch.voxelGrid.x, batch.voxelGrid.y, batch.voxelGrid.z, batch.voxelGrid.w);
                gl_.Uniform1f(u.voxelGrain, batch.voxelGrain);
            }
            if (v & kTextured) {
                gl_.Uniform2f(u.texOffset, m.MainTextureOffset().x, m.MainTextureOffset().y);
                // SetFrameUniforms leaves unit 1 active with the shadow map on it; without this
                // switch the material's texture would take the map's place.
                gl_.ActiveTexture(GL_TEXTURE0);
                textures_->Bind(m.MainTexture().get(), stats_.frames);
            }
            Draw(batch, shown_[i]);
            stats_.instances += shown_[i].count;
            stats_.triangles += static_cast<int64_t>(batch.mesh->Indices().size() / 3) * shown_[i].count;
        }
    }
    gl_.Disable(GL_BLEND);
    // Depth writes must be back on before the next frame, whose clears and shadow maps depend on
    // them.
    gl_.DepthMask(GL_TRUE);
    EndTimedPass(passTimes_.seeThrough);
}

void GlRenderer::SetFrameUniforms(int variant, const Camera& camera, const Light* sun, const glm::mat4& lightViewProj,
                                  bool shadows) {
    gl_.UseProgram(lit_[variant].Id());
    const Uniforms& u = *u_[variant];
    const glm::mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    gl_.UniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    gl_.UniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    SetVec3(gl_, u.cameraPos, camera.transform().Position());
    SetVec3(gl_, u.toSun, sun ? -glm::normalize(sun->Direction()) : glm::vec3(0, 1, 0));
    SetVec3(gl_, u.sunColor, sun ? glm::vec3(sun->GetColor()) * sun->Intensity() : glm::vec3(0.0f));
    SetVec3(gl_, u.skyAmbient, glm::vec3(RenderSettings::AmbientSkyColor()));
    SetVec3(gl_, u.groundAmbient, glm::vec3(RenderSettings::AmbientGroundColor()));
    SetVec3(gl_, u.fogColor, glm::vec3(RenderSettings::FogColor()));
    if (RenderSettings::Fog()) {
        const float start = RenderSettings::FogStartDistance(), end = RenderSettings::FogEndDistance();
        // The small floor avoids dividing by zero when end is not beyond start. For start 20 and
        // end 100 the span is 80 and the pair is (0.0125, 1.25): taken as y - distance * x, that
        // is 1 at 20 and 0 at 100. The pair (0, 1) for no fog gives 1 at any distance.
        const float span = std::max(end - start, 0.0001f);
        gl_.Uniform2f(u.fog, 1.0f / span, end / span);
    } else {
        gl_.Uniform2f(u.fog, 0.0f, 1.0f);
    }
    gl_.Uniform1f(u.shadowStrength, shadows ? sun->ShadowStrength() : 0.0f);
    gl_.Uniform1i(u.texture, 0);
    gl_.Uniform1i(u.shadowMap, 1);
    gl_.ActiveTexture(GL_TEXTURE1);
    // ShadowPass chooses this map, so it has to run before the uniforms are set. Every variant
    // reads it from unit 1, which keeps unit 0 free for materials.
    gl_.BindTexture(GL_TEXTURE_2D, sampledShadows_->Texture());
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
}

void GlRenderer::Draw(const DrawBatch& batch, const InstanceRange& range) {
    // Use leaves the mesh's vertex array bound, and the attribute set-up below is recorded into
    // that array, so it has to come first.
    const auto& entry = meshes_->Use(*batch.mesh, stats_.frames);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The start of the range goes in as a byte offset, so the pointers must be set again for every
    // draw. With first = 10 the base is 640, and the four columns of the matrix start at 640, 656,
    // 672 and 688.
    const size_t base = range.first * sizeof(glm::mat4);
    for (GLuint column = 0; column < 4; ++column) {
        const GLuint location = kAttrModel + column;
        gl_.EnableVertexAttribArray(location);
        gl_.VertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
        // A divisor of 1 moves on to the next matrix per instance instead of per vertex.
        gl_.VertexAttribDivisor(location, 1);
    }
    gl_.DrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr, range.count);
    ++stats_.drawCalls;
}

void GlRenderer::EndTimedPass(double& slot) {
    if (!timePasses_) return;
    // GL queues its work, so without waiting for it to finish the clock would measure little more
    // than the time taken to submit it.
    gl_.Finish();
    const auto now = std::chrono::steady_clock::now();
    slot = std::chrono::duration<double, std::milli>(now - passStart_).count();
    // The next pass is timed from here, so consecutive slots cover the frame without gaps.
    passStart_ = now;
}

int GlRenderer::CheckErrors() {
    int count = 0;
    // GL may hold several error flags and hands out one per call, so it is asked until none is
    // left. The cap of 16 ends the loop if the driver keeps reporting errors.
    for (GLenum e = gl_.GetError(); e != GL_NO_ERROR && count < 16; e = gl_.GetError()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", e);
        Log::Error(std::string("GL error ") + code + " after frame " + std::to_string(stats_.frames));
        ++count;
    }
    return count;
}

std::vector<Color32> GlRenderer::ReadPixels(int& width, int& height) const {
    width = width_;
    height = height_;
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The pixels come from the screen's framebuffer at the size last given to Render, so with
    // smoothing on they hold the resolved picture only after Resolve has run.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL hands rows from the bottom; images are stored from the top.
    for (int y = 0; y < height / 2; ++y) {
        // Each row in one half is swapped with its mirror: for height 5, rows 0 and 4, then 1 and
        // 3, while row 2 stays where it is.
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y) * width,
                         pixels.begin() + static_cast<ptrdiff_t>(y + 1) * width,
                         pixels.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
    }
    return pixels;
}

bool GlRenderer::Screenshot(const std::string& path) {
    int w = 0, h = 0;
    const std::vector<Color32> pixels = ReadPixels(w, h);
    // The writer reports success as an empty string; any other text is logged and turned into
    // false.
    if (auto error = PngWriter::Write(path, w, h, pixels); !error.empty()) {
        Log::Error("Screenshot: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
