// Shader compile and link with readable errors.
#include "engine/render/gl/gl_program.h"

#include <vector>

namespace engine {

// Two shader stages are compiled and linked into one program, with failures handed back as text
// and an empty string meaning success. Build stores the function table that the other methods call
// through, so it must come before Uniform; a program that was never built has nothing to delete.
GlProgram::~GlProgram() {
    if (gl_ && program_) gl_->DeleteProgram(program_);
}

std::string GlProgram::Build(const GlFunctions& gl, const std::string& version, const char* vertex,
                             const char* fragment) {
    gl_ = &gl;
    GLuint vs = 0, fs = 0;
    if (auto error = Compile(GL_VERTEX_SHADER, version + vertex, vs); !error.empty()) return error;
    if (auto error = Compile(GL_FRAGMENT_SHADER, version + fragment, fs); !error.empty()) {
        // Compile has already deleted the fragment shader that failed, so only the vertex shader
        // is left to free.
        gl.DeleteShader(vs);
        return error;
    }
    program_ = gl.CreateProgram();
    gl.AttachShader(program_, vs);
    gl.AttachShader(program_, fs);
    gl.LinkProgram(program_);
    // Shaders still attached are merely marked here; GL frees them together with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return {};
    std::vector<char> log(2048);
    gl.GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    // The failed program keeps its name in program_, and the destructor deletes it.
    return std::string("shader link failed: ") + log.data();
}

GLint GlProgram::Uniform(const char* name) const {
    // A name the linked program does not use gives -1, which GL's uniform setters ignore.
    return gl_->GetUniformLocation(program_, name);
}

std::string GlProgram::Compile(GLenum stage, const std::string& source, GLuint& shader) {
    shader = gl_->CreateShader(stage);
    const char* text = source.c_str();
    gl_->ShaderSource(shader, 1, &text, nullptr);
    gl_->CompileShader(shader);
    GLint ok = 0;
    gl_->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    std::vector<char> log(2048);
    gl_->GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    gl_->DeleteShader(shader);
    shader = 0;
    return std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader compile failed: " +
           log.data();
}

}  // namespace engine
