// Edge smoothing after the world is drawn: the scene goes into an offscreen colour texture, then
// one full-screen pass blends each pixel along the edge it sits on (FXAA) onto the screen. It
// costs a few texture reads per pixel where multisampling would shade every pixel several times,
// which is what a software rasteriser cannot afford.
#pragma once

#include <string>

#include "engine/render/gl/gl_functions.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_screen_triangle.h"
#include "engine/render/gl/screen_cover.h"

namespace engine {

class GlFxaaPass {
public:
    explicit GlFxaaPass(const GlFunctions& gl) : gl_(gl) {}
    ~GlFxaaPass();
    GlFxaaPass(const GlFxaaPass&) = delete;
    GlFxaaPass& operator=(const GlFxaaPass&) = delete;

    std::string Create(const std::string& versionLine);
    // Binds the offscreen target (colour and depth), sized to the screen, for the scene's pass;
    // the screen itself when the target cannot be made (the frame then goes unsmoothed).
    void BeginScene(int width, int height);
    // Whether the scene goes into the offscreen target this frame.
    bool Offscreen() const { return ready_; }
    // Draws the smoothed scene onto the screen's framebuffer and leaves that bound for what is
    // drawn over the world (the interface). Where `cover` holds no world, only sky, the scene is
    // copied unsmoothed: a software rasteriser pays the whole pass on every pixel it shades.
    // A copy cannot land on a `multisampledScreen`: then the pass covers it all.
    void Resolve(const ScreenCover& cover, bool multisampledScreen);

private:
    // False, with the error logged, when the driver refuses the target.
    bool Resize(int width, int height);
    void Release();

    const GlFunctions& gl_;
    GlProgram program_;
    GLint source_ = -1, texel_ = -1;
    GlScreenTriangle triangle_{gl_};
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool ready_ = false;
};

}  // namespace engine
