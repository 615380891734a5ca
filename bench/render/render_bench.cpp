// Frame cost of a full 20,000-voxel building with 40 and with 300 walking minions, and the cost of opening a voxel.
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>

#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/anim/minion_animator_graph.h"
#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "engine/platform/sdl2/sdl_platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/shapes.h"
#include "engine/render/voxel_volume.h"
#include "engine/runtime/runtime.h"
#include "game/minions/minion_visual.h"

namespace {

using namespace engine;

constexpr int kVoxels = 20000;
const glm::ivec3 kGrid{28, 26, 28};

// A box of the grid with scattered gaps, so inner faces show as in a real model.
std::vector<glm::ivec3> BuildingCells() {
    std::vector<glm::ivec3> cells;
    for (int y = 0; y < kGrid.y; ++y) {
        for (int z = 0; z < kGrid.z; ++z) {
            for (int x = 0; x < kGrid.x; ++x) cells.push_back({x, y, z});
        }
    }
    std::mt19937 random(7);
    std::shuffle(cells.begin(), cells.end(), random);
    cells.resize(kVoxels);
    return cells;
}

class Scene {
public:
    Scene() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        SdlWindowOptions options;
        options.vsync = false;
        // As the headless runner opens it: multisampling doubles llvmpipe's fragment work.
        options.samples = 0;
        std::string error;
        platform = SdlPlatform::Create(options, error);
        if (platform) renderer = GlRenderer::Create(&SdlPlatform::GlProcAddress, {platform->IsGles()}, error);
        if (!renderer) {
            Log::Error(error);
            std::exit(1);
        }
        Log::Info(renderer->Description());
        Build();
    }

    void Build() {
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor({0.53f, 0.81f, 0.92f, 1});
        RenderSettings::SetFogStartDistance(80);
        RenderSettings::SetFogEndDistance(180);
        auto* cam = GameObject::Create("Camera");
        cam->transform().SetPosition({14, 30, -45});
        cam->transform().LookAt({14, 12, 14});
        cam->AddComponent<Camera>()->SetBackgroundColor({0.53f, 0.81f, 0.92f, 1});
        GameObject::Create("Sun")->AddComponent<Light>()->transform().SetRotation(Euler({50, -30, 0}));
        auto ground = std::make_shared<Material>("Ground", Color(0.3f, 0.7f, 0.2f, 1));
        ground->SetCastsShadows(false);
        Add(Shapes::Ground(300.0f, 30), ground, {14, 0.0f, 14});
        GrowCrew(40);
        volume = GameObject::Create("Building")->AddComponent<VoxelVolume>();
        volume->Resize(kGrid);
        cells = BuildingCells();
        for (const auto& c : cells) {
            volume->SetVoxel(c, Color32{static_cast<uint8_t>(90 + 20 * (c.y % 8)), 120, static_cast<uint8_t>(200 - 10 * (c.x % 8)), 255}, true);
        }
    }

    GameObject* Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, const glm::vec3& at) {
        auto* go = GameObject::Create("Thing");
        go->transform().SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(material);
        return go;
    }

    // The game's worker rig on a walking animator, as the crew looks while building.
    GameObject* AddMinion(int level, const glm::vec3& at) {
        auto* go = GameObject::Create("Minion");
        go->transform().SetPosition(at);
        auto* animator = go->AddComponent<Animator>();
        animator->SetGraph(MinionAnimatorGraph());
        animator->SetTrigger("walk");
        GameObject::Create("Visual", &go->transform())->AddComponent<MinionVisual>()->SetLevel(level);
        return go;
    }

    // Rows of twenty in front of the building, as many as asked for.
    void GrowCrew(int count) {
        for (int i = static_cast<int>(minions.size()); i < count; ++i) {
            minions.push_back(AddMinion(i % 3, {-4.0f + static_cast<float>(i % 20) * 2.0f, 0.0f, -6.0f - static_cast<float>(i / 20) * 2.0f}));
        }
    }

    // Every minion walks a little each frame, as they do while building.
    void Walk() {
        for (GameObject* m : minions) m->transform().SetPosition(m->transform().Position() + glm::vec3(0.0f, 0.0f, (step % 60 < 30) ? 0.05f : -0.05f));
        ++step;
    }

    void Frame() {
        Walk();
        runtime.Frame(1.0 / 60.0);
        renderer->Render(platform->ScreenWidth(), platform->ScreenHeight());
        renderer->WaitForGpu();
        platform->SwapBuffers();
    }

    Runtime runtime;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<GlRenderer> renderer;
    VoxelVolume* volume = nullptr;
    std::vector<GameObject*> minions;
    int step = 0;
    std::vector<glm::ivec3> cells;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void Report(benchmark::State& state, Scene& s);

void BM_FrameFullBuilding(benchmark::State& state) {
    Scene& s = TheScene();
    for (auto _ : state) s.Frame();
    Report(state, s);
}
BENCHMARK(BM_FrameFullBuilding)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The same while the crew places a voxel every third frame, each one redrawing the cached shadows.
void BM_FramePlacing(benchmark::State& state) {
    Scene& s = TheScene();
    size_t next = 0;
    for (auto _ : state) {
        if (s.step % 3 == 0) {
            const glm::ivec3 cell = s.cells[next];
            next = (next + 7919) % s.cells.size();
            s.volume->Close(cell);
            s.volume->RebuildDirtyChunks();
            s.volume->Open(cell);
        }
        s.Frame();
    }
    Report(state, s);
}
BENCHMARK(BM_FramePlacing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The crew of the last levels: about 300 minions (the Minion upgrade's limit) on the site.
void BM_FrameLargeCrew(benchmark::State& state) {
    Scene& s = TheScene();
    s.GrowCrew(300);
    for (auto _ : state) s.Frame();
    Report(state, s);
}
BENCHMARK(BM_FrameLargeCrew)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void Report(benchmark::State& state, Scene& s) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = s.renderer->Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(s.renderer->Stats().triangles);
    state.counters["gl_errors"] = s.renderer->LastFrameErrors();
}

// One placement as the game does it: a hidden voxel opens and its chunk is rebuilt.
void BM_OpenOneVoxel(benchmark::State& state) {
    Scene& s = TheScene();
    s.volume->RebuildDirtyChunks();
    size_t next = 0;
    for (auto _ : state) {
        const glm::ivec3 cell = s.cells[next];
        next = (next + 7919) % s.cells.size();
        state.PauseTiming();
        s.volume->Close(cell);
        s.volume->RebuildDirtyChunks();
        state.ResumeTiming();
        s.volume->Open(cell);
        s.volume->RebuildDirtyChunks();
    }
}
BENCHMARK(BM_OpenOneVoxel)->Unit(benchmark::kMicrosecond);

}  // namespace
