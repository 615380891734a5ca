// The renderer of headless runs: draws nothing and counts frames.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
public:
    // While one lives, the cameras' pictures count as not drawn.
    NullRenderer();
    ~NullRenderer() override;
    NullRenderer(const NullRenderer&) = delete;
    NullRenderer& operator=(const NullRenderer&) = delete;

    // Sets the main camera's screen size and counts the frame.
    void Render(int pixelWidth, int pixelHeight) override;
    // There is no image: always false, with an error line.
    bool Screenshot(const std::string& path) override;
    const RenderStats& Stats() const override { return stats_; }

private:
    RenderStats stats_;
};

}  // namespace engine
