// Texture upload: RGBA8, repeat wrap so offsets scroll, no mipmaps.
#include "engine/render/gl/gl_texture_cache.h"

namespace engine {
namespace {

// Keeps one GL texture per texture id and brings it up to date lazily. Bind makes the name on
// first use, calls Upload when the stored version differs from the source's, and stamps the entry
// with the frame. Trim deletes entries by that stamp, so both calls need the same frame counter.
// The context has to be current from construction to destruction.
constexpr int64_t kKeepFrames = 120;

}  // namespace

GlTextureCache::GlTextureCache(const GlFunctions& gl) : gl_(gl) {
    gl_.GenTextures(1, &white_);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    const uint8_t white[4] = {255, 255, 255, 255};
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps and would leave this single-level texture
    // incomplete.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    gl_.DeleteTextures(1, &white_);
    for (auto& [id, entry] : entries_) gl_.DeleteTextures(1, &entry.name);
}

void GlTextureCache::Bind(const Texture* texture, int64_t frame) {
    if (!texture) {
        gl_.BindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    // A new id gets an empty entry here, whose zero name makes the next line generate a texture.
    Entry& entry = entries_[texture->Id()];
    if (!entry.name) gl_.GenTextures(1, &entry.name);
    gl_.BindTexture(GL_TEXTURE_2D, entry.name);
    if (entry.version != texture->Version()) Upload(*texture, entry);
    entry.lastUsed = frame;
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   texture.GetPixels().data());
    const GLint filter = texture.Bilinear() ? GL_LINEAR : GL_NEAREST;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    entry.version = texture.Version();
}

void GlTextureCache::Trim(int64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The comparison is strict: an entry last bound in frame 10 survives Trim(130) and goes in
        // Trim(131).
        if (frame - it->second.lastUsed > kKeepFrames) {
            gl_.DeleteTextures(1, &it->second.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
