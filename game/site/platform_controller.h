// One scaffold platform: its pooled pieces, shown, blown up and cleared away.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/site/level_data.h"

class PlatformPart;

class PlatformController : public engine::Behaviour {
public:
    static constexpr float kTopPartsDelay = 0.2f;

    std::vector<engine::Ref<PlatformPart>> parts;
    std::vector<engine::Ref<PlatformPart>> topParts;
    // The ladders up to this platform's deck: shown with it, gone when it is blown up.
    std::vector<engine::Ref<engine::GameObject>> ladders;

    // The pool key of a piece kind, and whether that kind is a top plate.
    static std::string_view PoolKey(PlatformPartType type);
    static bool IsTopPlate(PlatformPartType type);

    void Init(const std::vector<PlatformPartData>& partsData);
    void Activate();
    void FastActivate();
    void ExplodePlatform();
    void DestroyExplodedPieces();

private:
    void ShowLadders(bool shown);
    // Most top plates shrink away at once; the rest fall with the supports.
    engine::Routine DisableTopParts(float delay);
};
