// The site's decoration for the level in play: the carpet machine's runway and the tufts.
#pragma once

#include "engine/core/ref.h"
#include "game/flow/scene_singleton.h"

class CarpetRunway;
class LevelData;
class TuftMask;

class SiteDecoration : public SceneSingleton<SiteDecoration> {
public:
    // Set in the scene; either may be missing.
    engine::Ref<CarpetRunway> carpet;
    engine::Ref<TuftMask> tufts;

    // Lays the carpet out and opens the tufts round the level's site, both sized for the site.
    void Init(const LevelData& level);
};
