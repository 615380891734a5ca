// GPU copies of meshes, uploaded when a mesh changes and dropped when unused for a while.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/gl_functions.h"
#include "engine/render/mesh.h"

namespace engine {

class GlMeshCache {
public:
    struct Entry {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };

    explicit GlMeshCache(const GlFunctions& gl) : gl_(gl) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's buffers, uploaded first when new or changed. Leaves its vertex array bound.
    const Entry& Use(const Mesh& mesh, int64_t frame);
    // Frees meshes not used in the last few frames (their Mesh may be gone).
    void Trim(int64_t frame);
    size_t Size() const { return entries_.size(); }

private:
    void Upload(const Mesh& mesh, Entry& entry);
    void Free(Entry& entry);

    const GlFunctions& gl_;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
