// The full-screen triangle's vertex array: only an index buffer, as the corners need no data.
#include "engine/render/gl/gl_screen_triangle.h"

namespace engine {

GlScreenTriangle::~GlScreenTriangle() {
    if (indices_) gl_.DeleteBuffers(1, &indices_);
    if (vao_) gl_.DeleteVertexArrays(1, &vao_);
}

void GlScreenTriangle::Create() {
    gl_.GenVertexArrays(1, &vao_);
    gl_.BindVertexArray(vao_);
    gl_.GenBuffers(1, &indices_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const GLushort order[3] = {0, 1, 2};
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof order, order, GL_STATIC_DRAW);
    gl_.BindVertexArray(0);
}

void GlScreenTriangle::Draw() const {
    gl_.BindVertexArray(vao_);
    gl_.DrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr, 1);
    gl_.BindVertexArray(0);
}

}  // namespace engine
