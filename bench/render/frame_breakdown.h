// What the last drawn frame submitted, by kind of thing (building, scaffold plates, minions...),
// for the main and the shadow pass: where the triangle budget goes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "engine/render/gl/gl_renderer.h"

namespace renderbench {

// Adds up what the renderer submitted for its last frame by kind of thing, and prints it as a
// table. Breakdown walks the queue's batches, finds the kind of each and adds its main and shadow
// counts to that kind's PassCost pair. PrintBreakdown prints one row per kind, in name order, and
// sums the totals as it goes. Nothing here changes the renderer, so the figures are those of the
// frame it holds when called.
struct PassCost {
    int draws = 0;
    int64_t instances = 0;
    int64_t triangles = 0;
    void Add(int count, int64_t meshTriangles) {
        // A batch with no instances in a pass costs no draw there. Otherwise it is one draw
        // however many instances it has: 100 instances of a 12-triangle mesh add 1 draw, 100
        // instances and 1,200 triangles.
        if (count == 0) return;
        ++draws;
        instances += count;
        triangles += meshTriangles * count;
    }
};

struct KindCost {
    PassCost main;
    PassCost shadow;
};

// The kinds by their shared material's name (the building's chunks aside); anything else is
// listed under its own name.
inline std::string KindOf(const std::string& material) {
    // Built once, on the first call. Materials may share a kind, as Prop and PropShade do, and
    // their costs then land in one row.
    static const std::map<std::string, std::string> kinds = {
        {"Voxels", "building"},      {"PlatTop", "scaffold plates"}, {"PlatWood", "scaffold posts"},
        {"Ladder", "ladders"},       {"Brick", "bricks"},            {"BrickSide", "brick pile sides"},
        {"Minion", "minions"},       {"Building", "carried blocks"},       {"Ground", "ground"},           {"Prop", "dressing props"},
        {"PropShade", "dressing props"}, {"Tuft", "tufts"}, {"MinionShadow", "minion shadows"},
        {"Deck", "standing decks (merged)"},
    };
    const auto it = kinds.find(material);
    return it != kinds.end() ? it->second : material;
}

inline std::map<std::string, KindCost> Breakdown(const engine::GlRenderer& renderer) {
    std::map<std::string, KindCost> kinds;
    const auto& batches = renderer.Queue().Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        const int64_t triangles = static_cast<int64_t>(batches[i].mesh->Indices().size() / 3);
        const bool chunk = batches[i].voxelGrid.w > 0.0f;
        // The chunk test comes before the material's name, so a chunk counts as building whatever
        // its material. Looking the kind up also creates it, so a kind with nothing drawn still
        // gets a row of zeros.
        KindCost& kind = kinds[chunk ? "building" : KindOf(batches[i].material->Name())];
        kind.main.Add(renderer.ShownCount(i), triangles);
        kind.shadow.Add(renderer.ShadowCount(i), triangles);
    }
    return kinds;
}

inline void PrintBreakdown(const engine::GlRenderer& renderer, int interfaceDraws, const std::string& title) {
    std::printf("\n%s\n%-18s %8s %10s %10s %8s %10s %10s\n", title.c_str(), "kind", "draws", "instances", "triangles",
                "s.draws", "s.inst", "s.tris");
    KindCost total;
    for (const auto& [name, cost] : Breakdown(renderer)) {
        // The type behind int64_t differs between platforms, so the casts make the values match
        // %lld.
        std::printf("%-18s %8d %10lld %10lld %8d %10lld %10lld\n", name.c_str(), cost.main.draws,
                    static_cast<long long>(cost.main.instances), static_cast<long long>(cost.main.triangles),
                    cost.shadow.draws, static_cast<long long>(cost.shadow.instances),
                    static_cast<long long>(cost.shadow.triangles));
        total.main.draws += cost.main.draws;
        total.main.triangles += cost.main.triangles;
        total.main.instances += cost.main.instances;
        total.shadow.draws += cost.shadow.draws;
        total.shadow.triangles += cost.shadow.triangles;
        total.shadow.instances += cost.shadow.instances;
    }
    // Interface draws and occluding walls have rows of their own and are not part of the world
    // total.
    std::printf("%-18s %8d\n", "interface", interfaceDraws);
    std::printf("%-18s %8zu\n", "occluding walls", renderer.Queue().FrameOccluders().Count());
    std::printf("%-18s %8d %10lld %10lld %8d %10lld %10lld\n\n", "total world", total.main.draws,
                static_cast<long long>(total.main.instances), static_cast<long long>(total.main.triangles),
                total.shadow.draws, static_cast<long long>(total.shadow.instances),
                static_cast<long long>(total.shadow.triangles));
}

}  // namespace renderbench
