// The GL renderer: sky clear, sun shadow map, hemisphere ambient, linear fog, instanced batches.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/gl/gl_functions.h"
#include "engine/render/gl/gl_fxaa_pass.h"
#include "engine/render/gl/gl_mesh_cache.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_sky_pass.h"
#include "engine/render/gl/gl_shadow_map.h"
#include "engine/render/gl/gl_texture_cache.h"
#include "engine/render/gl/screen_cover.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_cache.h"
#include "engine/render/shadow_frustum.h"
#include "engine/render/view_frustum.h"

namespace engine {

class Camera;
class Light;

class GlRenderer final : public Renderer {
public:
    struct Options {
        // The context is GLES 3 (or WebGL2) rather than desktop GL 3.3 core.
        bool gles = false;
        int shadowMapSize = 1024;
        // Frames between error checks (0: never after set-up). A browser answers glGetError only
        // once its GPU process has drawn everything queued, so it checks seldom.
        int errorCheckEvery = 1;
        // Smooths the world's edges in a pass of its own, for a screen without multisampling.
        bool fxaa = false;
        // Finishes the GPU's work after each pass to time it (PassTimes); slows the frame.
        bool timePasses = false;
    };
    // Milliseconds of wall time each pass of the last frame took, GPU work included; filled only
    // with Options::timePasses. `prepare` is the CPU's sorting and instance upload; `sky` the
    // colour and depth clear with the sky's copy, or the sky drawn behind the opaque scene.
    struct PassTimes {
        double prepare = 0, shadows = 0, opaque = 0, sky = 0, seeThrough = 0, smoothing = 0;
    };

    // Needs a current context; loader looks up GL entry points by name (SDL_GL_GetProcAddress).
    // Null with error set when a function or shader is missing.
    static std::unique_ptr<GlRenderer> Create(GlFunctions::Loader loader, const Options& options,
                                              std::string& error);
    ~GlRenderer() override;

    void Render(int pixelWidth, int pixelHeight) override;
    bool Screenshot(const std::string& path) override;
    const RenderStats& Stats() const override { return stats_; }
    const PassTimes& LastPassTimes() const { return passTimes_; }

    // The frame just rendered (before it is presented), row by row from the top.
    std::vector<Color32> ReadPixels(int& width, int& height) const;
    // GL errors seen at the end of the last frame (each also logged); 0 when clean.
    int LastFrameErrors() const { return lastErrors_; }
    // Blocks until the GPU has finished the frame, for timing.
    void WaitForGpu() const { gl_.Finish(); }
    // "GL 4.5 (Core Profile) Mesa ..., llvmpipe ..." for logs.
    std::string Description() const;
    // The last frame's batches and how many instances of each the main and the shadow pass drew,
    // for cost breakdowns.
    const RenderQueue& Queue() const { return queue_; }
    int ShownCount(size_t batch) const { return batch < shown_.size() ? shown_[batch].count : 0; }
    int ShadowCount(size_t batch) const { return batch < all_.size() ? all_[batch].count : 0; }

private:
    struct Uniforms;
    // Where a batch's instances sit in the frame's instance buffer.
    struct InstanceRange {
        size_t first = 0;
        GLsizei count = 0;
    };
    GlRenderer() = default;
    std::string Init(GlFunctions::Loader loader, const Options& options);
    // The instances the camera may see, per batch, and every instance of the casters the shadow
    // pass draws this frame; the buffer only grows.
    void UploadInstances(const Camera& camera, const ShadowCache::Plan& plan, const glm::mat4& lightViewProj,
                         const glm::vec3& sunDirection, float floorY);
    void AddAll(size_t batch);
    // Only the moving instances whose shadow may fall in view; notes the box they fill.
    void AddMoving(size_t batch, const ViewFrustum& view, const glm::vec3& sunDirection, float floorY);
    // Only the instances whose shadow falls in the part of the static map redrawn this frame.
    void AddUnder(size_t batch, const glm::mat4& lightViewProj);
    // Redraws the cached static map when needed and the moving casters over a copy of it.
    void ShadowPass(const glm::mat4& lightViewProj, const ShadowCache::Plan& plan);
    void DrawCasters(const std::vector<size_t>& batches);
    void MainPass(const Camera& camera, const Light* sun, const glm::mat4& lightViewProj, bool shadows);
    void SetFrameUniforms(int variant, const Camera& camera, const Light* sun, const glm::mat4& lightViewProj,
                          bool shadows);
    void Draw(const DrawBatch& batch, const InstanceRange& range);
    int CheckErrors();
    // With Options::timePasses: waits for the GPU and books the time since the last mark.
    void EndTimedPass(double& slot);

    // The lit shader's builds: kTextured, kShadowed and kVoxel are flags of the variant's index.
    enum : int { kPlain = 0, kTextured = 1, kShadowed = 2, kVoxel = 4, kVariants = 8 };

    GlFunctions gl_;
    GlProgram lit_[kVariants];
    std::unique_ptr<Uniforms> u_[kVariants];
    GlProgram shadow_;
    GLint shadowLightViewProj_ = -1;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlShadowMap> staticShadows_;
    std::unique_ptr<GlShadowMap> frameShadows_;
    std::unique_ptr<GlSkyPass> sky_;
    // Set when the world's edges are smoothed; then the cover notes where this frame's world is.
    std::unique_ptr<GlFxaaPass> fxaa_;
    ScreenCover cover_;
    // The one the main pass reads this frame.
    const GlShadowMap* sampledShadows_ = nullptr;
    // Texels of the static map redrawn this frame (a partial redraw), and of the frame map that
    // may differ from the static one (x, y, width, height).
    glm::ivec4 staticRect_{0};
    glm::ivec4 frameStale_{0};
    // World box of the moving casters drawn this frame.
    bool movingDrawn_ = false;
    glm::vec3 movingMin_{0.0f};
    glm::vec3 movingMax_{0.0f};
    ShadowCache shadowCache_;
    ShadowFrustum shadowBox_;
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    RenderQueue queue_;
    std::vector<glm::mat4> instances_;
    std::vector<InstanceRange> shown_;
    std::vector<InstanceRange> all_;
    // The batches with instances in view, by the distance of their nearest one.
    std::vector<std::pair<float, size_t>> order_;
    RenderStats stats_;
    bool timePasses_ = false;
    PassTimes passTimes_;
    std::chrono::steady_clock::time_point passStart_;
    int width_ = 0;
    int height_ = 0;
    int lastErrors_ = 0;
    int errorCheckEvery_ = 1;
    // Asked once: a browser may answer state queries only after its GPU process caught up.
    bool screenMultisampled_ = false;
};

}  // namespace engine
