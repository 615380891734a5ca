// A standing deck's parts as a few merged meshes per side, kind and face direction, shared by
// the decks whose parts of that side and kind are laid out alike.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
}

// A deck's thousands of planks and beams stand still nearly all the time; drawn one by one they
// are most of the world's draws' vertices. Merged, the faces turned away from the camera are
// skipped per piece, those pressed against a neighbour are gone, and a side behind the building
// is left out whole.
class DeckMeshes {
public:
    // One part to merge: its renderer (meshes, far cut, material) and where it stands in the deck.
    // Parts of different kinds never merge: the ladders, which differ from deck to deck, stay
    // apart from the planks and beams, which repeat.
    struct Part {
        const engine::MeshRenderer* renderer = nullptr;
        glm::mat4 local{1.0f};
        int kind = 0;
    };

    // One merged piece: the parts of one side and kind whose materials differ only in colour
    // (baked into the vertices, the piece drawn in white), faces of one direction.
    struct Piece {
        std::shared_ptr<engine::Material> material;
        glm::vec3 facing{0.0f};
        float spread = 0.0f;
        std::shared_ptr<engine::Mesh> near, far;
        float farDistance = 0.0f;
        // Round the parts' own positions, which their far cut was measured from.
        glm::vec3 boxMin{0.0f}, boxMax{0.0f};
    };

    // The pieces of these parts; each side and kind is merged once for each layout.
    std::vector<Piece> PiecesFor(const std::vector<Part>& parts);
    // Adds a renderer per piece to the object (in the deck's frame).
    static void AddRenderers(engine::GameObject& object, const std::vector<Piece>& pieces);

    // How many layouts of a side and kind were merged.
    size_t Layouts() const { return made_.size(); }

private:
    static std::vector<uint32_t> KeyOf(const std::vector<const Part*>& parts);
    static std::vector<Piece> Make(const std::vector<const Part*>& parts, float farDistance,
                                   const std::shared_ptr<engine::Material>& material);
    // The white material merged pieces of this look are drawn with.
    const std::shared_ptr<engine::Material>& WhiteLike(const engine::Material& material);

    std::map<std::vector<uint32_t>, std::vector<Piece>> made_;
    std::map<std::vector<uint32_t>, std::shared_ptr<engine::Material>> whites_;
};
