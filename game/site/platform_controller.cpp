// Building a platform from pooled pieces, its fly-in, its blow-up and the clean-up after.
#include "game/site/platform_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/deck_meshes.h"
#include "game/site/platform_part.h"

std::string_view PlatformController::PoolKey(PlatformPartType type) {
    switch (type) {
        case PlatformPartType::Diagonal: return "PlatDia";
        case PlatformPartType::Wood:
        case PlatformPartType::WoodColon: return "PlatWood";
        default: return "PlatTop";
    }
}

// Diagonal pieces count as top plates here, although PoolKey takes them from a pool of their own.
bool PlatformController::IsTopPlate(PlatformPartType type) {
    return type != PlatformPartType::Wood && type != PlatformPartType::WoodColon;
}

void PlatformController::Init(const std::vector<PlatformPartData>& partsData, DeckMeshes* meshes) {
    meshes_ = meshes;
    for (const PlatformPartData& data : partsData) {
        PlatformPart* part = ObjectPooler::GetPooledObject<PlatformPart>(PoolKey(data.PartType));
        if (!part) {
            engine::Log::Error("PlatformController: no pooled piece for key " + std::string(PoolKey(data.PartType)));
            // A piece the pool cannot give is logged and left out, and the platform is built from
            // the rest.
            continue;
        }
        if (IsTopPlate(data.PartType)) topParts.emplace_back(part);
        // The parent is set before the layout, so the local scale written by Set is relative to
        // this platform.
        part->transform().SetParent(&transform());
        part->Set(data);
        parts.emplace_back(part);
    }
}

void PlatformController::Activate() {
    // The merged meshes show the deck at rest, so they have to give way to the single parts before
    // those fly in.
    Unmerge();
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->NormalActivate();
    }
    ShowLadders(true);
    landing_ = true;
}

void PlatformController::FastActivate() {
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->FastActivate();
    }
    ShowLadders(true);
    landing_ = true;
    // Tried at once rather than at the next Update, so a deck with nothing in flight merges in
    // this call. If a part is still flying, landing_ stays set and Update keeps trying.
    MergeOnceLanded();
}

void PlatformController::Update() {
    if (landing_) MergeOnceLanded();
}

void PlatformController::MergeOnceLanded() {
    for (const auto& ref : parts) {
        // A part that no longer exists does not hold up the merge; one that exists and is not
        // standing does.
        if (const PlatformPart* part = ref.Get(); part && !part->Standing()) return;
    }
    landing_ = false;
    Merge();
}

void PlatformController::Merge() {
    if (!meshes_ || merged_) return;
    // The merged object is built once and kept; later merges only switch it back on.
    if (!pieces_) {
        std::vector<DeckMeshes::Part> list;
        list.reserve(parts.size() + ladders.size());
        // Beams first, plates after: where a plate's edge and a beam's side lie in one plane, the
        // plate drawn later shows, as it did when each kind was drawn on its own.
        for (const bool plates : {false, true}) {
            for (const auto& ref : parts) {
                const PlatformPart* part = ref.Get();
                const bool plate = std::find(topParts.begin(), topParts.end(), ref) != topParts.end();
                if (part && part->meshRenderer && plate == plates) {
                    // The matrix is taken relative to this platform, under which the merged object
                    // is also placed. It is read only after the parts have landed, so it holds
                    // their resting places; the growth takes 0.1 s and the flight 0.5 s, so the
                    // scale is final too.
                    list.push_back({part->meshRenderer.Get(), part->transform().LocalMatrix()});
                }
            }
        }
        for (const auto& ref : ladders) {
            const engine::GameObject* ladder = ref.Get();
            const auto* renderer = ladder ? ladder->GetComponent<engine::MeshRenderer>() : nullptr;
            if (renderer) list.push_back({renderer, ladder->transform().LocalMatrix(), 1});
        }
        engine::GameObject* object = engine::GameObject::Create("MergedDeck", &transform());
        DeckMeshes::AddRenderers(*object, meshes_->PiecesFor(list));
        pieces_ = object;
    }
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->SetRendererOn(false);
    }
    if (engine::GameObject* object = pieces_.Get()) object->SetActive(true);
    merged_ = true;
    // Applies the remembered wish again now that merged_ has changed, which switches the ladders'
    // own objects off while the merged meshes draw them.
    ShowLadders(laddersShown_);
}

void PlatformController::Unmerge() {
    if (!merged_) return;
    if (engine::GameObject* object = pieces_.Get()) object->SetActive(false);
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->SetRendererOn(true);
    }
    merged_ = false;
    ShowLadders(laddersShown_);
}

void PlatformController::ShowLadders(bool shown) {
    laddersShown_ = shown;
    for (const auto& ref : ladders) {
        // A ladder's own object is active only while the ladders are wanted and the deck is not
        // merged.
        if (engine::GameObject* ladder = ref.Get()) ladder->SetActive(shown && !merged_);
    }
}

void PlatformController::ExplodePlatform() {
    // Cleared first, or Update could go on trying to merge a deck that is coming apart.
    landing_ = false;
    // Must come before Unmerge, which applies laddersShown_ again and would otherwise switch the
    // ladders back on.
    ShowLadders(false);
    Unmerge();
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->ThrowPiece();
    }
    StartRoutine(DisableTopParts(kTopPartsDelay));
}

engine::Routine PlatformController::DisableTopParts(float delay) {
    co_await engine::WaitSeconds(delay);
    for (const auto& ref : topParts) {
        // The draw runs from 0 to 10 and keeps a plate at 9 or above, so about one in ten stays to
        // fall with the supports.
        if (engine::Random::Range(0.0f, 10.0f) >= 9.0f) continue;
        // Taken out of parts so that DestroyExplodedPieces, which runs later, leaves alone a piece
        // that has already gone back to the pool and may be in use elsewhere.
        std::erase(parts, ref);
        if (PlatformPart* part = ref.Get()) part->DestroyPiece();
    }
}

// Reaches what is left in parts: the supports and the few top plates that DisableTopParts spared.
void PlatformController::DestroyExplodedPieces() {
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->DestroyPiece();
    }
}
