// Hands the chosen level to every part of the site, in the level start's order.
#include "game/scenes/site_set_up.h"

#include "game/camera_input/camera_manager.h"
#include "game/camera_input/fog_manager.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/site_dressing.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/ground_controller.h"
#include "game/site/level_data.h"
#include "game/site/platform_manager.h"
#include "game/site/site_decoration.h"

// Passes one level down a fixed chain of managers, looking each up at the moment of its turn and
// doing nothing at all when the level is null.
void SiteSetUp::Run(const LevelManager::LevelAsset& level) {
    if (!level) return;
    if (CameraManager* camera = CameraManager::Instance()) camera->SetLevelCamSettings(*level);
    if (FogManager* fog = FogManager::Instance()) fog->Init(*level);
    if (BrickManager* bricks = BrickManager::Instance()) bricks->Init(*level);
    if (BuildingManager* building = BuildingManager::Instance()) building->Init(*level);
    if (PlatformManager* platforms = PlatformManager::Instance()) platforms->Init(*level);
    // The crew is given the asset handle itself; the other steps get the level it points to, or
    // just its ground colour.
    if (MinionManager* crew = MinionManager::Instance()) crew->Init(level);
    if (GroundController* ground = GroundController::Instance()) ground->Init(level->GroundColor);
    // Decoration is optional: a scene without it plays the same.
    if (SiteDecoration::HasInstance()) SiteDecoration::Instance()->Init(*level);
    // Last, because props are placed by testing them against the level's cameras and the crew's
    // work area, which the steps above settle.
    if (SiteDressing* dressing = SiteDressing::Instance()) dressing->Init(*level);
}
