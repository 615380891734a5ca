// GPU copies of textures, uploaded on each Apply, plus the white texture for untextured materials.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/gl/gl_functions.h"
#include "engine/render/texture.h"

namespace engine {

class GlTextureCache {
public:
    explicit GlTextureCache(const GlFunctions& gl);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Binds the texture (or white when null) to the active texture unit.
    void Bind(const Texture* texture, int64_t frame);
    void Trim(int64_t frame);

private:
    struct Entry {
        GLuint name = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };

    void Upload(const Texture& texture, Entry& entry);

    const GlFunctions& gl_;
    GLuint white_ = 0;
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
