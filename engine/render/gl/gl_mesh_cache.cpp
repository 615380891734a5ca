// Interleaved vertex upload: position, normal, colour, uv; missing arrays get neutral values.
#include "engine/render/gl/gl_mesh_cache.h"

#include <vector>

#include "engine/render/gl/gl_shader_sources.h"

namespace engine {
namespace {

// Geometry is kept in GL buffers under each mesh's id, so that drawing an unchanged mesh costs a
// lookup and a bind. Use creates the GL objects on first sight, uploads when the stored version
// differs from the mesh's, and stamps the entry with the frame number. Trim compares those stamps
// with the frame it is given, so both calls must be fed from the same counter.
constexpr int64_t kKeepFrames = 120;
constexpr int kFloatsPerVertex = 12;

// Positions decide the vertex count. An optional array that is shorter is used as far as it goes,
// and the default fills the rest vertex by vertex.
std::vector<float> Interleave(const Mesh& mesh) {
    const size_t n = mesh.VertexCount();
    std::vector<float> data;
    data.reserve(n * kFloatsPerVertex);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 p = mesh.Positions()[i];
        const glm::vec3 nrm = i < mesh.Normals().size() ? mesh.Normals()[i] : glm::vec3(0, 1, 0);
        const Color c = i < mesh.Colors().size() ? mesh.Colors()[i] : Color(1.0f);
        const glm::vec2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : glm::vec2(0.0f);
        data.insert(data.end(), {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, c.x, c.y, c.z, c.w, uv.x, uv.y});
    }
    return data;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) Free(entry);
}

const GlMeshCache::Entry& GlMeshCache::Use(const Mesh& mesh, int64_t frame) {
    Entry& entry = entries_[mesh.Id()];
    if (!entry.vao) {
        gl_.GenVertexArrays(1, &entry.vao);
        gl_.GenBuffers(1, &entry.vertices);
        gl_.GenBuffers(1, &entry.indices);
    }
    gl_.BindVertexArray(entry.vao);
    // A new entry holds version 0, so the first upload relies on the mesh reporting another
    // number.
    if (entry.version != mesh.Version()) Upload(mesh, entry);
    entry.lastUsed = frame;
    return entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    const std::vector<float> data = Interleave(mesh);
    gl_.BindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                   GL_STATIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Offsets count floats, not bytes: colour starts after 3 + 3 floats, at byte 24, and uv at
    // float 10, byte 40, of a 48-byte vertex.
    const struct {
        GLuint location;
        GLint size;
        size_t offset;
    } layout[] = {{kAttrPosition, 3, 0}, {kAttrNormal, 3, 3}, {kAttrColor, 4, 6}, {kAttrUv, 2, 10}};
    for (const auto& a : layout) {
        gl_.EnableVertexAttribArray(a.location);
        gl_.VertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(a.offset * sizeof(float)));
    }
    // The index buffer binding is stored in the vertex array, so Use has to bind that array before
    // it calls Upload.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                   mesh.Indices().data(), GL_STATIC_DRAW);
    entry.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    entry.version = mesh.Version();
}

void GlMeshCache::Trim(int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 survives a trim at frame 130 (120 is not over the limit)
        // and goes at 131 or later.
        if (frame - it->second.lastUsed > kKeepFrames) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Free(Entry& entry) {
    gl_.DeleteVertexArrays(1, &entry.vao);
    gl_.DeleteBuffers(1, &entry.vertices);
    gl_.DeleteBuffers(1, &entry.indices);
}

}  // namespace engine
