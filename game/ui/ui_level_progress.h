// Feeds a progress bar with the share of the level's voxels placed so far.
#pragma once

#include "engine/core/ref.h"
#include "game/ui/progress_bar.h"

class UiLevelProgress : public engine::Behaviour {
public:
    engine::Ref<ProgressBar> bar;

    // A new level's share shows at once; later voxels ease in.
    void OnEnable() override;
    void Update() override;

private:
    void Read(bool isInstant);

    int placed_ = -1;
    int total_ = -1;
};
