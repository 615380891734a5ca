// The renderer of headless runs: draws nothing and counts frames.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
public:
    // Sets the main camera's screen size and counts the frame.
    void Render(int pixelWidth, int pixelHeight) override;
    // There is no image: always false, with an error line.
    bool Screenshot(const std::string& path) override;
    const RenderStats& Stats() const override { return stats_; }

private:
    RenderStats stats_;
};

}  // namespace engine
