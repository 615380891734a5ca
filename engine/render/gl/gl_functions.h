// The GL entry points the renderer uses, loaded by name so one binary runs on GL 3.3 core and GLES 3.
#pragma once

#include <string>

#include <GL/glcorearb.h>

namespace engine {

// X(Name, UPPER): glName, typed by glcorearb's PFNGLUPPERPROC.
#define VC_GL_FUNCTIONS(X)                                                                            \
    X(GetError, GETERROR) X(GetString, GETSTRING) X(GetIntegerv, GETINTEGERV) X(Viewport, VIEWPORT)    \
    X(ClearColor, CLEARCOLOR) X(ClearDepthf, CLEARDEPTHF) X(Clear, CLEAR) X(Enable, ENABLE)            \
    X(Disable, DISABLE) X(CullFace, CULLFACE) X(FrontFace, FRONTFACE) X(DepthFunc, DEPTHFUNC)          \
    X(DepthMask, DEPTHMASK) X(BlendFunc, BLENDFUNC) X(PolygonOffset, POLYGONOFFSET)                    \
    X(CreateShader, CREATESHADER) X(ShaderSource, SHADERSOURCE) X(CompileShader, COMPILESHADER)        \
    X(GetShaderiv, GETSHADERIV) X(GetShaderInfoLog, GETSHADERINFOLOG) X(DeleteShader, DELETESHADER)    \
    X(CreateProgram, CREATEPROGRAM) X(AttachShader, ATTACHSHADER) X(LinkProgram, LINKPROGRAM)          \
    X(GetProgramiv, GETPROGRAMIV) X(GetProgramInfoLog, GETPROGRAMINFOLOG)                              \
    X(DeleteProgram, DELETEPROGRAM) X(UseProgram, USEPROGRAM) X(GetUniformLocation, GETUNIFORMLOCATION) \
    X(Uniform1i, UNIFORM1I) X(Uniform1f, UNIFORM1F) X(Uniform2f, UNIFORM2F) X(Uniform3f, UNIFORM3F)    \
    X(Uniform4f, UNIFORM4F) X(UniformMatrix4fv, UNIFORMMATRIX4FV)                                      \
    X(GenVertexArrays, GENVERTEXARRAYS) X(BindVertexArray, BINDVERTEXARRAY)                            \
    X(DeleteVertexArrays, DELETEVERTEXARRAYS) X(GenBuffers, GENBUFFERS) X(BindBuffer, BINDBUFFER)      \
    X(BufferData, BUFFERDATA) X(BufferSubData, BUFFERSUBDATA) X(DeleteBuffers, DELETEBUFFERS)          \
    X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY) X(VertexAttribPointer, VERTEXATTRIBPOINTER)    \
    X(VertexAttribDivisor, VERTEXATTRIBDIVISOR) X(DrawElementsInstanced, DRAWELEMENTSINSTANCED)        \
    X(GenTextures, GENTEXTURES) X(BindTexture, BINDTEXTURE) X(TexImage2D, TEXIMAGE2D)                  \
    X(TexParameteri, TEXPARAMETERI) X(DeleteTextures, DELETETEXTURES) X(ActiveTexture, ACTIVETEXTURE)  \
    X(GenFramebuffers, GENFRAMEBUFFERS) X(BindFramebuffer, BINDFRAMEBUFFER)                            \
    X(FramebufferTexture2D, FRAMEBUFFERTEXTURE2D) X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS)    \
    X(DeleteFramebuffers, DELETEFRAMEBUFFERS) X(BlitFramebuffer, BLITFRAMEBUFFER) X(DrawBuffers, DRAWBUFFERS) X(ReadBuffer, READBUFFER)    \
    X(ReadPixels, READPIXELS) X(PixelStorei, PIXELSTOREI) X(Finish, FINISH) X(Scissor, SCISSOR)

// Holds one typed pointer per GL function, both declared and loaded from the single list above, so
// adding an entry there is enough for both. The pointers are null until Load has run, and calling
// through one before that would crash. Load asks the loader for each name in list order and stops
// at the first it cannot find: entries before it are filled, those after it stay as they were. A
// caller should use the table only when Load returned an empty string.
struct GlFunctions {
    using Loader = void* (*)(const char* name);

// For X(Clear, CLEAR) this declares PFNGLCLEARPROC Clear = nullptr, and Load later looks up
// "glClear" for it. Both spellings are needed because the preprocessor cannot change case. The
// semicolon belongs to the macro, as the list has no separators.
#define VC_GL_MEMBER(Name, UPPER) PFNGL##UPPER##PROC Name = nullptr;
    // Every entry is required: one that the running context's loader returns null for makes Load
    // report failure, so list only functions found in both GL 3.3 core and GLES 3.
    VC_GL_FUNCTIONS(VC_GL_MEMBER)
#undef VC_GL_MEMBER

    // Fills every entry; returns the name of the first one the loader lacks, or empty.
    std::string Load(Loader loader);
};

}  // namespace engine
