// The props round the site (trees, bushes, a road with its fence, a site hut), laid out for the
// level once its camera, pile and crew are set.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/flow/scene_singleton.h"
#include "game/scenes/site_dressing_layout.h"

class LevelData;

class SiteDressing : public SceneSingleton<SiteDressing> {
public:
    // Part of the level's set-up, after the camera, the pile and the crew.
    void Init(const LevelData& level);
    // What the layout was given: the site, the work area and every camera the level uses.
    SiteDressingLayout::Input LayoutInput(const LevelData& level) const;

private:
    void Build(const std::vector<SiteDressingLayout::Prop>& props, const glm::vec4& groundColor);
};
