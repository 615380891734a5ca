// The renderer of headless runs: draws nothing, counts frames and what would have been drawn.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
public:
    // Sets the main camera's screen size and counts the enabled renderers as instances.
    void Render(int pixelWidth, int pixelHeight) override;
    // There is no image: always false, with an error line.
    bool Screenshot(const std::string& path) override;
    const RenderStats& Stats() const override { return stats_; }

private:
    RenderStats stats_;
};

}  // namespace engine
