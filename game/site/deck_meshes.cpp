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
    // Height plays no part, and a tie goes to x: a part at (3, 1, -3) counts as side 0, not 3.
    if (std::abs(p.x) >= std::abs(p.z)) return p.x >= 0.0f ? 0 : 1;
    return p.z >= 0.0f ? 2 : 3;
}

uint32_t Bits(float f) {
    // Keys compare floats by their exact bits, so two layouts match only when every number is
    // identical; even 0.0 and -0.0 count as different.
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

void Push(std::vector<uint32_t>& key, uint64_t id) {
    key.push_back(static_cast<uint32_t>(id));
    key.push_back(static_cast<uint32_t>(id >> 32));
}

const std::shared_ptr<engine::Mesh>& FarOf(const engine::MeshRenderer& r) {
    // A part with no far mesh puts its near mesh into the far cut, so it doesn't vanish from the
    // merged piece at a distance.
    return r.FarMesh() ? r.FarMesh() : r.GetMesh();
}

// What a material shows besides its colour; untextured and opaque, the colour can go into the
// vertices. A textured or see-through one keeps its own look, by its identity.
std::vector<uint32_t> LookOf(const engine::Material& m) {
    std::vector<uint32_t> look;
    // This gives two words and the plain case below gives six, so the two sorts of look can never
    // be equal.
    if (m.MainTexture() || m.Transparent()) {
        Push(look, m.Id());
        return look;
    }
    look = {m.Lit(), m.CastsShadows()};
    for (int i = 0; i < 4; ++i) look.push_back(Bits(m.Rim()[i]));
    return look;
}

// Must stay the opposite of the test in LookOf: a material grouped by its identity has to keep its
// own colour and texture.
bool Bakes(const engine::Material& m) { return !m.MainTexture() && !m.Transparent(); }

const std::shared_ptr<engine::Mesh>& Empty() {
    static const auto mesh = std::make_shared<engine::Mesh>();
    return mesh;
}

}  // namespace

std::vector<DeckMeshes::Piece> DeckMeshes::PiecesFor(const std::vector<Part>& parts) {
    // Parts that merge together: one side, one kind, one far distance, one look.
    using Group = std::tuple<int, int, float, std::vector<uint32_t>>;
    std::map<Group, std::vector<const Part*>> groups;
    for (const Part& part : parts) {
        const engine::MeshRenderer& r = *part.renderer;
        // KeyOf and Make dereference both without checking, so parts lacking either are dropped
        // here.
        if (!r.GetMesh() || !r.SharedMaterial()) continue;
        const float far = r.FarMesh() ? r.FarDistance() : 0.0f;
        groups[{SideOf(glm::vec3(part.local[3])), part.kind, far, LookOf(*r.SharedMaterial())}].push_back(&part);
    }
    std::vector<Piece> pieces;
    for (const auto& [group, members] : groups) {
        // Members keep the order they came in, and the key follows it: the same parts listed in
        // another order are merged again.
        std::vector<uint32_t> key = KeyOf(members);
        auto it = made_.find(key);
        if (it == made_.end()) {
            const auto& first = *members.front()->renderer->SharedMaterial();
            const auto& material = Bakes(first) ? WhiteLike(first) : members.front()->renderer->SharedMaterial();
            it = made_.emplace(std::move(key), Make(members, std::get<2>(group), material)).first;
        }
        // The copied pieces point to the same meshes and material as the stored ones, which is how
        // decks share them.
        pieces.insert(pieces.end(), it->second.begin(), it->second.end());
    }
    return pieces;
}

std::vector<uint32_t> DeckMeshes::KeyOf(const std::vector<const Part*>& parts) {
    std::vector<uint32_t> key;
    // Each part takes 23 words: three ids of two, the far distance, and 16 for the matrix.
    key.reserve(parts.size() * 24);
    for (const Part* part : parts) {
        const engine::MeshRenderer& r = *part->renderer;
        Push(key, r.GetMesh()->Id());
        Push(key, FarOf(r)->Id());
        // The colour is baked into the vertices, so parts alike in all but their material need
        // separate merges.
        Push(key, r.SharedMaterial()->Id());
        key.push_back(Bits(r.FarMesh() ? r.FarDistance() : 0.0f));
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < 4; ++i) key.push_back(Bits(part->local[c][i]));
        }
    }
    return key;
}

const std::shared_ptr<engine::Material>& DeckMeshes::WhiteLike(const engine::Material& material) {
    auto& white = whites_[LookOf(material)];
    if (!white) {
        white = engine::Material::CopyOf(material);
        white->SetName("Deck");
        // The vertices already carry each part's colour; any other colour here would tint them a
        // second time.
        white->SetColor(engine::Color(1.0f));
    }
    return white;
}

std::vector<DeckMeshes::Piece> DeckMeshes::Make(const std::vector<const Part*>& members, float farDistance,
                                                const std::shared_ptr<engine::Material>& material) {
    engine::MeshMerger nearMerger, farMerger;
    // Needs at least one member, which holds because PiecesFor creates a group only by adding a
    // part to it.
    glm::vec3 lo(members.front()->local[3]), hi = lo;
    for (const Part* part : members) {
        const engine::Material& own = *part->renderer->SharedMaterial();
        const engine::Color tint = Bakes(own) ? own.GetColor() : engine::Color(1.0f);
        nearMerger.Add(*part->renderer->GetMesh(), part->local, tint);
        farMerger.Add(*FarOf(*part->renderer), part->local, tint);
        lo = glm::min(lo, glm::vec3(part->local[3]));
        hi = glm::max(hi, glm::vec3(part->local[3]));
    }
    const auto nearPieces = nearMerger.Build(), farPieces = farMerger.Build();
    // Near and far pieces of one direction (along it, or leaning) share a renderer; either may
    // have no faces.
    std::map<std::tuple<float, float, float, bool>, Piece> slots;
    for (const auto* list : {&nearPieces, &farPieces}) {
        for (const auto& p : *list) {
            // A flat piece and a leaning one with the same facing get separate slots, so the flat
            // one keeps its spread of 0.
            const auto slot = std::make_tuple(p.facing.x, p.facing.y, p.facing.z, p.spread > 0.0f);
            const Piece empty{material, p.facing, 0.0f, Empty(), Empty(), farDistance, lo, hi};
            // Whichever list reaches a slot first creates it with empty meshes, so a direction
            // found in only one cut still has a valid mesh for the other.
            Piece& piece = slots.try_emplace(slot, empty).first->second;
            (list == &nearPieces ? piece.near : piece.far) = p.mesh;
            // One renderer serves both cuts, so it takes the wider spread: 0.1 near and 0.3 far
            // give 0.3.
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
        // A distance of 0 means no part in the group had a far mesh, so the near mesh alone is
        // used.
        if (piece.farDistance > 0.0f) renderer->SetFarMesh(piece.far, piece.farDistance, piece.boxMin, piece.boxMax);
        renderer->SetSharedMaterial(piece.material);
        renderer->SetFacing(piece.facing, piece.spread);
    }
}
