// Counting without drawing, so headless runs stay cheap.
#include "engine/render/null_renderer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/voxel_volume.h"

namespace engine {

void NullRenderer::Render(int pixelWidth, int pixelHeight) {
    if (Camera* camera = Camera::Main()) camera->SetPixelSize(pixelWidth, pixelHeight);
    ++stats_.frames;
    stats_.drawCalls = 0;
    stats_.shadowDrawCalls = 0;
    stats_.triangles = 0;
    stats_.instances = static_cast<int>(MeshRenderer::Visible().size() + VoxelVolume::Visible().size());
}

bool NullRenderer::Screenshot(const std::string& path) {
    Log::Error("Screenshot " + path + " not written: the headless renderer draws no image");
    return false;
}

}  // namespace engine
