// Draws the interface's draw list over the frame the world renderer left in the framebuffer.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gl/gl_functions.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/ui_gl_shader_sources.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class UiGlRenderer {
public:
    // Needs a current context; null with error set when a function or the shader is missing.
    static std::unique_ptr<UiGlRenderer> Create(GlFunctions::Loader loader, bool gles, std::string& error);
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    // Into the default framebuffer of that many pixels, no depth, blended; leaves blending and
    // depth testing off.
    void Draw(const UiDrawList& list, int pixelWidth, int pixelHeight);
    // Builds this frame's list from every canvas of the world, then draws it.
    void Render(int pixelWidth, int pixelHeight);
    int LastDrawCalls() const { return drawCalls_; }

private:
    struct Upload {
        GLuint texture = 0;
        uint64_t version = 0;
    };
    UiGlRenderer() = default;
    std::string Init(GlFunctions::Loader loader, bool gles);
    void BindTexture(const UiTexture* texture);
    // The command's quads in runs of one shape, each with its shape's program.
    void DrawRuns(const UiDrawList& list, const UiDrawCommand& command, int& current);

    GlFunctions gl_;
    GlProgram programs_[UiGlShaderSources::kShapes];
    GLint screen_[UiGlShaderSources::kShapes] = {-1, -1, -1};
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    std::unordered_map<const UiTexture*, Upload> textures_;
    UiDrawList frame_;
    int drawCalls_ = 0;
};

}  // namespace engine
