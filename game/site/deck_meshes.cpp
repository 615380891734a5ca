// Merging a deck's parts by side, material and far cut, and the layouts already merged.
#include "game/site/deck_meshes.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/render/mesh_merger.h"
#include "engine/render/mesh_renderer.h"

namespace {

// The side of the building a part stands on (+x, -x, +z, -z), from its place in the deck.
int SideOf(const glm::vec3& p) {
    if (std::abs(p.x) >= std::abs(p.z)) return p.x >= 0.0f ? 0 : 1;
    return p.z >= 0.0f ? 2 : 3;
}

uint32_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

void Push(std::vector<uint32_t>& key, uint64_t id) {
    key.push_back(static_cast<uint32_t>(id));
    key.push_back(static_cast<uint32_t>(id >> 32));
}

const std::shared_ptr<engine::Mesh>& FarOf(const engine::MeshRenderer& r) {
    return r.FarMesh() ? r.FarMesh() : r.GetMesh();
}

const std::shared_ptr<engine::Mesh>& Empty() {
    static const auto mesh = std::make_shared<engine::Mesh>();
    return mesh;
}

}  // namespace

std::vector<DeckMeshes::Piece> DeckMeshes::PiecesFor(const std::vector<Part>& parts) {
    // Parts that merge together: one side, one material, one far distance.
    using Group = std::tuple<int, uint64_t, float>;
    std::map<Group, std::vector<const Part*>> groups;
    for (const Part& part : parts) {
        const engine::MeshRenderer& r = *part.renderer;
        if (!r.GetMesh() || !r.SharedMaterial()) continue;
        const float far = r.FarMesh() ? r.FarDistance() : 0.0f;
        groups[{SideOf(glm::vec3(part.local[3])), r.SharedMaterial()->Id(), far}].push_back(&part);
    }
    std::vector<Piece> pieces;
    for (const auto& [group, members] : groups) {
        std::vector<uint32_t> key = KeyOf(members);
        auto it = made_.find(key);
        if (it == made_.end()) it = made_.emplace(std::move(key), Make(members, std::get<2>(group))).first;
        pieces.insert(pieces.end(), it->second.begin(), it->second.end());
    }
    return pieces;
}

std::vector<uint32_t> DeckMeshes::KeyOf(const std::vector<const Part*>& parts) {
    std::vector<uint32_t> key;
    key.reserve(parts.size() * 24);
    for (const Part* part : parts) {
        const engine::MeshRenderer& r = *part->renderer;
        Push(key, r.GetMesh()->Id());
        Push(key, FarOf(r)->Id());
        Push(key, r.SharedMaterial()->Id());
        key.push_back(Bits(r.FarMesh() ? r.FarDistance() : 0.0f));
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < 4; ++i) key.push_back(Bits(part->local[c][i]));
        }
    }
    return key;
}

std::vector<DeckMeshes::Piece> DeckMeshes::Make(const std::vector<const Part*>& members, float farDistance) {
    engine::MeshMerger nearMerger, farMerger;
    glm::vec3 lo(members.front()->local[3]), hi = lo;
    for (const Part* part : members) {
        nearMerger.Add(*part->renderer->GetMesh(), part->local);
        farMerger.Add(*FarOf(*part->renderer), part->local);
        lo = glm::min(lo, glm::vec3(part->local[3]));
        hi = glm::max(hi, glm::vec3(part->local[3]));
    }
    const auto& material = members.front()->renderer->SharedMaterial();
    const auto nearPieces = nearMerger.Build(), farPieces = farMerger.Build();
    // Near and far pieces of one direction (along it, or leaning) share a renderer; either may
    // have no faces.
    std::map<std::tuple<float, float, float, bool>, Piece> slots;
    for (const auto* list : {&nearPieces, &farPieces}) {
        for (const auto& p : *list) {
            const auto slot = std::make_tuple(p.facing.x, p.facing.y, p.facing.z, p.spread > 0.0f);
            const Piece empty{material, p.facing, 0.0f, Empty(), Empty(), farDistance, lo, hi};
            Piece& piece = slots.try_emplace(slot, empty).first->second;
            (list == &nearPieces ? piece.near : piece.far) = p.mesh;
            piece.spread = std::max(piece.spread, p.spread);
        }
    }
    std::vector<Piece> pieces;
    for (auto& [slot, piece] : slots) pieces.push_back(std::move(piece));
    return pieces;
}

void DeckMeshes::AddRenderers(engine::GameObject& object, const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        auto* renderer = object.AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(piece.near);
        if (piece.farDistance > 0.0f) renderer->SetFarMesh(piece.far, piece.farDistance, piece.boxMin, piece.boxMax);
        renderer->SetSharedMaterial(piece.material);
        renderer->SetFacing(piece.facing, piece.spread);
    }
}
