// One scaffold platform: its pooled pieces, shown, blown up and cleared away.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "game/site/level_data.h"

class DeckMeshes;
class PlatformPart;

class PlatformController : public engine::Behaviour {
public:
    static constexpr float kTopPartsDelay = 0.2f;

    std::vector<engine::Ref<PlatformPart>> parts;
    std::vector<engine::Ref<PlatformPart>> topParts;
    // The ladders up to this platform's deck: shown with it (in its merged meshes while it
    // stands), gone when it is blown up.
    std::vector<engine::Ref<engine::GameObject>> ladders;

    // The pool key of a piece kind, and whether that kind is a top plate.
    static std::string_view PoolKey(PlatformPartType type);
    static bool IsTopPlate(PlatformPartType type);

    // With meshes, the deck is drawn merged while it stands (null: part by part).
    void Init(const std::vector<PlatformPartData>& partsData, DeckMeshes* meshes = nullptr);
    // Parts fly in; the deck is drawn merged from the frame they have all landed.
    void Activate();
    // Parts stand at once, drawn merged from this frame (those still flying in, once landed).
    void FastActivate();
    // Each part is thrown on its own from this frame.
    void ExplodePlatform();
    void DestroyExplodedPieces();
    // Whether the standing deck is drawn from its merged meshes this frame.
    bool DrawnMerged() const { return merged_; }

    void Update() override;

private:
    void ShowLadders(bool shown);
    // Part and ladder renderers off, the merged pieces on (made on first use); or back.
    void Merge();
    void Unmerge();
    void MergeOnceLanded();
    // Most top plates shrink away at once; the rest fall with the supports.
    engine::Routine DisableTopParts(float delay);

    DeckMeshes* meshes_ = nullptr;
    engine::Ref<engine::GameObject> pieces_;
    bool merged_ = false;
    bool landing_ = false;
    bool laddersShown_ = false;
};
