// Frame cost of the shipped levels fully built, with 40 and with 300 working minions, the real
// interface and scaffolds, at 540 x 960; and the cost of placing one voxel on the largest.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/render/frame_breakdown.h"
#include "bench/render/rendered_game.h"
#include "engine/render/voxel_volume.h"

namespace {

using renderbench::RenderedGame;

// Share of the model saved as placed: the crew still has the top floors to carry for the whole
// run, while the bench shows every voxel.
constexpr float kSavedRatio = 0.95f;
constexpr int kWarmUpFrames = 20 * 30;

// Faces of shown voxels that no shown neighbour covers: what a player can see of the model.
int ExposedFaces(const engine::VoxelVolume& v) {
    const glm::ivec3 size = v.Size();
    auto open = [&](const glm::ivec3& c) {
        return glm::all(glm::greaterThanEqual(c, glm::ivec3(0))) && glm::all(glm::lessThan(c, size)) && v.IsOpen(c);
    };
    static constexpr glm::ivec3 kSides[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    int faces = 0;
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (!open({x, y, z})) continue;
                for (const glm::ivec3& s : kSides) faces += open(glm::ivec3(x, y, z) + s) ? 0 : 1;
            }
        }
    }
    return faces;
}

std::vector<glm::ivec3> FilledCells(const engine::VoxelVolume& volume) {
    std::vector<glm::ivec3> cells;
    const glm::ivec3 size = volume.Size();
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (volume.HasVoxel({x, y, z})) cells.push_back({x, y, z});
            }
        }
    }
    return cells;
}

// With VC_BENCH_SHOTS set to a folder, each case leaves a picture of its first timed frame there;
// with VC_BENCH_BREAKDOWN set, each frame case prints what its last frame drew, by kind.
void MaybeScreenshot(const RenderedGame& game, const benchmark::State& state, const std::string& level,
                     bool fxaa = false) {
    const char* folder = std::getenv("VC_BENCH_SHOTS");
    if (!folder || !*folder) return;
    const std::string name =
        level.substr(0, level.find('.')) + "_" + std::to_string(state.range(0)) + (fxaa ? "_fxaa" : "") + ".png";
    game.Screenshot(std::string(folder) + "/" + name);
}

// Process CPU time of every thread from a start, and the wall time of each frame since.
struct Spent {
    Spent() : cpu(CpuSeconds()), last(std::chrono::steady_clock::now()) {}
    static double CpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    }
    void Lap() {
        const auto now = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    // The frame time below which this share of the frames stayed.
    double Quantile(double share) {
        if (frames.empty()) return 0.0;
        const auto at = frames.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(frames.size() - 1));
        std::nth_element(frames.begin(), at, frames.end());
        return *at;
    }
    double cpu;
    std::chrono::steady_clock::time_point last;
    std::vector<double> frames;
};

void Report(benchmark::State& state, const RenderedGame& game, Spent& start) {
    const engine::RenderStats& stats = game.Renderer().Stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["faces"] = ExposedFaces(*BuildingManager::Instance()->Volume());
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["draw_calls"] = stats.drawCalls + game.UiDrawCalls();
    state.counters["shadow_draws"] = stats.shadowDrawCalls;
    state.counters["shadow_tris"] = static_cast<double>(stats.shadowTriangles);
    state.counters["gl_errors"] = game.Renderer().LastFrameErrors();
    // The rasteriser's threads included: what a frame costs whatever else the machine runs.
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = 1e3 * (Spent::CpuSeconds() - start.cpu) / frames;
    // On a busy shared machine the mean mostly measures the neighbours; the quick frames show
    // what the frame costs when it has its cores.
    state.counters["median_ms"] = start.Quantile(0.5);
    state.counters["p10_ms"] = start.Quantile(0.1);
}

void FrameOf(benchmark::State& state, const std::string& level, bool fxaa = false) {
    RenderedGame game(level, static_cast<int>(state.range(0)), kSavedRatio, fxaa);
    game.WarmUp(kWarmUpFrames);
    game.Frame(true);
    MaybeScreenshot(game, state, level, fxaa);
    Spent start;
    for (auto _ : state) {
        game.Frame(true);
        start.Lap();
    }
    Report(state, game, start);
    // Once per case: the library runs a case more than once to settle its iteration count.
    static std::set<std::string> printed;
    if (std::getenv("VC_BENCH_BREAKDOWN") && printed.insert(level + std::to_string(state.range(0))).second) {
        renderbench::PrintBreakdown(game.Renderer(), game.UiDrawCalls(),
                                    level + " with " + std::to_string(state.range(0)) + " minions");
    }
}

void BM_FrameSkyscraper(benchmark::State& state) { FrameOf(state, "skyscraper.json"); }
BENCHMARK(BM_FrameSkyscraper)->Arg(40)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

// The same with the edge-smoothing pass a headless picture is drawn with.
void BM_FrameSkyscraperSmoothed(benchmark::State& state) { FrameOf(state, "skyscraper.json", true); }
BENCHMARK(BM_FrameSkyscraperSmoothed)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

// Where the skyscraper's frame goes: the GPU is finished after each pass to time it, so the
// passes' sum is above a plain frame, whose passes overlap.
void BM_FrameSkyscraperSplit(benchmark::State& state) {
    const bool fxaa = state.range(1) != 0;
    RenderedGame game("skyscraper.json", static_cast<int>(state.range(0)), kSavedRatio, fxaa, true);
    game.WarmUp(kWarmUpFrames);
    engine::GlRenderer::PassTimes sum;
    double ui = 0.0;
    for (auto _ : state) {
        game.Frame(true);
        const engine::GlRenderer::PassTimes& t = game.Renderer().LastPassTimes();
        sum.prepare += t.prepare;
        sum.shadows += t.shadows;
        sum.opaque += t.opaque;
        sum.sky += t.sky;
        sum.seeThrough += t.seeThrough;
        sum.smoothing += t.smoothing;
        ui += game.UiMs();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["prepare_ms"] = sum.prepare / frames;
    state.counters["shadow_ms"] = sum.shadows / frames;
    state.counters["opaque_ms"] = sum.opaque / frames;
    state.counters["sky_ms"] = sum.sky / frames;
    state.counters["see_through_ms"] = sum.seeThrough / frames;
    state.counters["fxaa_ms"] = sum.smoothing / frames;
    state.counters["ui_ms"] = ui / frames;
}
BENCHMARK(BM_FrameSkyscraperSplit)
    ->ArgsProduct({{40, 300}, {0, 1}})
    ->ArgNames({"crew", "fxaa"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

void BM_FrameCastleKeep(benchmark::State& state) { FrameOf(state, "castle_keep.json"); }
BENCHMARK(BM_FrameCastleKeep)->Arg(40)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

// The skyscraper with 40 minions while a voxel appears every third frame, as in busy play: each
// one meshes its chunk again and redraws its part of the cached shadows.
void BM_FramePlacingSkyscraper(benchmark::State& state) {
    RenderedGame game("skyscraper.json", 40, kSavedRatio);
    game.WarmUp(kWarmUpFrames);
    engine::VoxelVolume& volume = *BuildingManager::Instance()->Volume();
    const std::vector<glm::ivec3> cells = FilledCells(volume);
    size_t next = 0;
    int frame = 0;
    Spent start;
    for (auto _ : state) {
        if (frame++ % 3 == 0) {
            const glm::ivec3 cell = cells[next];
            next = (next + 7919) % cells.size();
            volume.Close(cell);
            volume.RebuildDirtyChunks();
            volume.Open(cell);
        }
        game.Frame(true);
        start.Lap();
    }
    Report(state, game, start);
}
BENCHMARK(BM_FramePlacingSkyscraper)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

// One placement on the skyscraper as the game does it: a hidden voxel opens and its chunk is
// meshed again, ready to draw.
void BM_PlaceOneVoxel(benchmark::State& state) {
    RenderedGame game("skyscraper.json", 40, kSavedRatio);
    game.WarmUp(0);
    engine::VoxelVolume& volume = *BuildingManager::Instance()->Volume();
    const std::vector<glm::ivec3> cells = FilledCells(volume);
    size_t next = 0;
    for (auto _ : state) {
        const glm::ivec3 cell = cells[next];
        next = (next + 7919) % cells.size();
        state.PauseTiming();
        volume.Close(cell);
        volume.RebuildDirtyChunks();
        state.ResumeTiming();
        volume.Open(cell);
        volume.RebuildDirtyChunks();
    }
}
BENCHMARK(BM_PlaceOneVoxel)->Unit(benchmark::kMicrosecond);

// What a frame pays when a region of the skyscraper that stopped changing is joined into one
// mesh per direction (the frame after its last voxel has been still long enough).
void BM_SettleSkyscraperRegion(benchmark::State& state) {
    RenderedGame game("skyscraper.json", 40, kSavedRatio);
    game.WarmUp(0);
    engine::VoxelVolume& volume = *BuildingManager::Instance()->Volume();
    const std::vector<glm::ivec3> cells = FilledCells(volume);
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const glm::ivec3 cell = cells[next];
        next = (next + 7919) % cells.size();
        volume.Close(cell);
        volume.RebuildDirtyChunks();
        volume.Open(cell);
        for (int64_t i = 0; i < engine::VoxelVolume::kSettleRebuilds; ++i) volume.RebuildDirtyChunks();
        const int settled = volume.SettledRegionCount();
        state.ResumeTiming();
        volume.RebuildDirtyChunks();
        if (volume.SettledRegionCount() <= settled) {
            state.SkipWithError("no region settled in the timed call");
            break;
        }
    }
}
BENCHMARK(BM_SettleSkyscraperRegion)->Unit(benchmark::kMicrosecond);

// Finding the skyscraper's walls again, fully built: what a growing building pays every few
// seconds for the walls that hide what stands behind them.
void BM_FindSkyscraperWalls(benchmark::State& state) {
    RenderedGame game("skyscraper.json", 40, kSavedRatio);
    game.WarmUp(0);
    engine::VoxelVolume& volume = *BuildingManager::Instance()->Volume();
    for (auto _ : state) volume.RefreshSolidBoxes();
    state.counters["walls"] = static_cast<double>(volume.SolidBoxes().size());
}
BENCHMARK(BM_FindSkyscraperWalls)->Unit(benchmark::kMicrosecond);

}  // namespace
