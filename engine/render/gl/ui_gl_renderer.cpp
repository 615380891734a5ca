// Upload of the frame's quads and atlas, then one indexed draw per run of one texture and shape.
#include "engine/render/gl/ui_gl_renderer.h"

#include <cstddef>

#include "engine/render/gl/gl_shader_sources.h"
#include "engine/ui/canvas_renderer.h"

namespace engine {

// Turns the interface's draw list into GL draws. Create loads the functions, builds one program
// per shape and records the vertex layout in a vertex array; Render fills frame_ from the canvases
// and passes it to Draw, which sets the state, streams vertices and indices and walks the
// commands. For each command BindTexture refreshes the texture if its version moved, and DrawRuns
// splits the quads by shape. The context has to be current for all of this, the destructor
// included. When Init fails, the half-built renderer is destroyed and its zero names are skipped.
std::unique_ptr<UiGlRenderer> UiGlRenderer::Create(GlFunctions::Loader loader, bool gles, std::string& error) {
    std::unique_ptr<UiGlRenderer> renderer(new UiGlRenderer());
    error = renderer->Init(loader, gles);
    if (!error.empty()) return nullptr;
    return renderer;
}

UiGlRenderer::~UiGlRenderer() {
    for (auto& [texture, upload] : textures_) gl_.DeleteTextures(1, &upload.texture);
    if (indices_) gl_.DeleteBuffers(1, &indices_);
    if (vertices_) gl_.DeleteBuffers(1, &vertices_);
    if (vao_) gl_.DeleteVertexArrays(1, &vao_);
}

std::string UiGlRenderer::Init(GlFunctions::Loader loader, bool gles) {
    if (auto missing = gl_.Load(loader); !missing.empty()) return "GL function " + missing + " is not available";
    const std::string version = GlShaderSources::VersionLine(gles);
    for (int shape = 0; shape < UiGlShaderSources::kShapes; ++shape) {
        GlProgram& program = programs_[shape];
        const std::string head = version + UiGlShaderSources::ShapeDefine(static_cast<UiShape>(shape));
        if (auto e = program.Build(gl_, head, UiGlShaderSources::Vertex(), UiGlShaderSources::Fragment()); !e.empty()) {
            return "interface " + e;
        }
        screen_[shape] = program.Uniform("uScreen");
        gl_.UseProgram(program.Id());
        // A sampler's unit is stored in the program, so setting it once is enough as long as Draw
        // makes unit 0 active. Only the glyph build declares uAtlas.
        gl_.Uniform1i(program.Uniform("uAtlas"), 0);
    }
    gl_.UseProgram(0);
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vertices_);
    gl_.GenBuffers(1, &indices_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers the element buffer but not the array buffer binding. That is why
    // Draw binds vertices_ again before its upload, yet fills indices_ without binding it.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    auto attribute = [this](GLuint location, GLint count, GLenum type, GLboolean normalized, size_t offset) {
        gl_.EnableVertexAttribArray(location);
        gl_.VertexAttribPointer(location, count, type, normalized, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
    };
    attribute(kUiAttrPosition, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    attribute(kUiAttrUv, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    attribute(kUiAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attribute(kUiAttrParams, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, params));
    gl_.BindVertexArray(0);
    // GetError also reports a flag left by earlier calls in this context, so an error pending
    // before Create fails the setup too.
    if (gl_.GetError() != GL_NO_ERROR) return "GL errors while setting up the interface renderer";
    return {};
}

void UiGlRenderer::BindTexture(const UiTexture* texture) {
    if (!texture) {
        gl_.BindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    Upload& upload = textures_[texture];
    // Filter and wrap settings belong to the texture object and survive later uploads, so they are
    // set only once. Clamping keeps linear filtering at the rim from mixing in the opposite edge.
    if (!upload.texture) {
        gl_.GenTextures(1, &upload.texture);
        gl_.BindTexture(GL_TEXTURE_2D, upload.texture);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    gl_.BindTexture(GL_TEXTURE_2D, upload.texture);
    if (upload.version != texture->version) {
        // Texels are one byte, so a row 5 pixels wide holds 5 bytes; with the default alignment of
        // 4, GL would step 8 bytes per row and skew the picture. The default is put back after the
        // upload.
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture->width, texture->height, 0, GL_RED, GL_UNSIGNED_BYTE,
                       texture->pixels.data());
        gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        upload.version = texture->version;
    }
}

void UiGlRenderer::Render(int pixelWidth, int pixelHeight) {
    CanvasRenderer::Build({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}, frame_);
    Draw(frame_, pixelWidth, pixelHeight);
}

void UiGlRenderer::Draw(const UiDrawList& list, int pixelWidth, int pixelHeight) {
    // Reset before the early return, so a frame with nothing to draw reports zero calls.
    drawCalls_ = 0;
    if (list.Commands().empty() || pixelWidth <= 0 || pixelHeight <= 0) return;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, pixelWidth, pixelHeight);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    // The shaders output colour already multiplied by alpha, so the source factor is one; using
    // the source alpha would darken soft edges twice.
    gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms are held per program, so each shape's program needs the current screen size.
    for (int shape = 0; shape < UiGlShaderSources::kShapes; ++shape) {
        gl_.UseProgram(programs_[shape].Id());
        gl_.Uniform2f(screen_[shape], static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    }
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(UiVertex)),
                   list.Vertices().data(), GL_STREAM_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
                   list.Indices().data(), GL_STREAM_DRAW);
    // No shape equals -1, so the first run selects its program. The value is carried across
    // commands, and a program is switched only when the shape really changes.
    int current = -1;
    for (const UiDrawCommand& command : list.Commands()) {
        BindTexture(command.texture);
        DrawRuns(list, command, current);
    }
    gl_.BindVertexArray(0);
    gl_.Disable(GL_BLEND);
}

void UiGlRenderer::DrawRuns(const UiDrawList& list, const UiDrawCommand& command, int& current) {
    constexpr uint32_t kQuad = 6;
    // The shape is read from the vertex behind a quad's first index and taken to hold for all six,
    // so runs must start on a quad and indexCount must be a multiple of 6.
    auto shapeAt = [&list](uint32_t index) { return static_cast<int>(list.Vertices()[list.Indices()[index]].shape); };
    const uint32_t end = command.firstIndex + command.indexCount;
    for (uint32_t first = command.firstIndex; first < end;) {
        const int shape = shapeAt(first);
        // Grows the run while the next quad has the same shape. Three quads of shapes solid,
        // solid, glyph give the runs 0 to 12 and 12 to 18, so two draws, in list order so that
        // blending stays right.
        uint32_t last = first + kQuad;
        while (last < end && shapeAt(last) == shape) last += kQuad;
        if (shape != current) gl_.UseProgram(programs_[shape].Id());
        current = shape;
        // With an element buffer bound, the pointer argument is a byte offset: a run starting at
        // index 12 passes 48.
        gl_.DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(last - first), GL_UNSIGNED_INT,
                                  reinterpret_cast<const void*>(first * sizeof(uint32_t)), 1);
        ++drawCalls_;
        first = last;
    }
}

}  // namespace engine
