// Counting without drawing, so headless runs stay cheap.
#include "engine/render/null_renderer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace engine {

NullRenderer::NullRenderer() { Camera::SetPicturesDrawn(false); }

NullRenderer::~NullRenderer() { Camera::SetPicturesDrawn(true); }

void NullRenderer::Render(int pixelWidth, int pixelHeight) {
    if (Camera* camera = Camera::Main()) camera->SetPixelSize(pixelWidth, pixelHeight);
    ++stats_.frames;
    stats_.drawCalls = 0;
    stats_.shadowDrawCalls = 0;
    stats_.triangles = 0;
    // Nothing reads a headless instance count, and listing the renderers cost a walk of every
    // voxel piece each frame.
    stats_.instances = 0;
}

bool NullRenderer::Screenshot(const std::string& path) {
    Log::Error("Screenshot " + path + " not written: the headless renderer draws no image");
    return false;
}

}  // namespace engine
