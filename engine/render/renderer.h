// What the frame loop calls to draw the world: one implementation per graphics backend.
#pragma once

#include <string>

#include "engine/render/render_stats.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws the world as the main camera sees it into a target of this many pixels.
    virtual void Render(int pixelWidth, int pixelHeight) = 0;
    // Writes the frame just rendered (before it is presented) as a PNG; false and an error line
    // when that cannot be done.
    virtual bool Screenshot(const std::string& path) = 0;
    virtual const RenderStats& Stats() const = 0;
};

}  // namespace engine
