// The bot playing the shipped skyscraper headless for 600 game seconds from a fixed save with a
// crew of 40: game seconds per wall second, and one frame's cost split by area.
#include <benchmark/benchmark.h>

#include <time.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "bench/headless/skyscraper_run.h"
#include "engine/core/type_name.h"
#include "engine/time/time.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_manager.h"

namespace {

using headlessbench::SkyscraperRun;

constexpr int kCrew = 40;
// Both the point where Play stops and the least that ReportRun accepts as a full run.
constexpr double kGameSeconds = 600.0;

// The values index kAreaNames and AreaClock's totals, so a new area needs its name at the same
// position. Rest has to stay last before Count: the report loop stops one short of the end and
// fills the last name with the remainder.
enum class Area { Crew, Site, Interface, Camera, Bot, OtherComponents, Input, Physics, Render, Commit, Rest, Count };
constexpr std::array<const char*, static_cast<size_t>(Area::Count)> kAreaNames = {
    "crew_us", "site_us", "interface_us", "camera_us", "bot_us", "other_components_us",
    "input_us", "physics_us", "render_us", "commit_us", "tweens_routines_rest_us"};

// substr cuts off at the end of a short name, so a name shorter than the prefix compares unequal
// instead of throwing.
bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// By the component's class: the folder it comes from, as the game's layers name them.
Area AreaOf(std::string_view name) {
    // Drops the 8 characters of "engine::", so engine::Animator is matched as Animator and counts
    // as Crew.
    if (StartsWith(name, "engine::")) name.remove_prefix(8);
    // Groups are tried from top to bottom and the first matching prefix wins. A class whose name
    // fits no group ends up in OtherComponents, so a renamed component can change area without any
    // error.
    for (std::string_view crew : {"Minion", "Animator"}) {
        if (StartsWith(name, crew)) return Area::Crew;
    }
    for (std::string_view site : {"Building", "Brick", "Platform", "VoxelPiece", "Ground", "VoxelVolume"}) {
        if (StartsWith(name, site)) return Area::Site;
    }
    for (std::string_view ui : {"Ui", "Canvas", "Button", "Text", "Image", "Graphic", "RectTransform", "EffectLabel"}) {
        if (StartsWith(name, ui)) return Area::Interface;
    }
    for (std::string_view camera : {"Camera", "VirtualCamera", "FramingTransposer", "Fog"}) {
        if (StartsWith(name, camera)) return Area::Camera;
    }
    if (StartsWith(name, "PlayerBot")) return Area::Bot;
    return Area::OtherComponents;
}

// Adds up seconds per area from two sources: the world calls Measured for component updates, and
// the phase timer calls Add directly.
class AreaClock : public engine::UpdateProbe {
public:
    void Measured(const engine::Behaviour& component, double seconds) override {
        // Keyed by the component's runtime class, so the name is demangled and matched only the
        // first time a class is seen; later calls cost one map lookup. This keeps the probe's own
        // share of the measured time small.
        const std::type_index type(typeid(component));
        auto found = areas_.find(type);
        if (found == areas_.end()) found = areas_.emplace(type, AreaOf(engine::Demangle(type.name()))).first;
        Add(found->second, seconds);
    }
    void Add(Area area, double seconds) { total_[static_cast<size_t>(area)] += seconds; }
    double Total(Area area) const { return total_[static_cast<size_t>(area)]; }

private:
    std::unordered_map<std::type_index, Area> areas_;
    std::array<double, static_cast<size_t>(Area::Count)> total_{};
};

Area AreaOf(SkyscraperRun::Phase phase) {
    switch (phase) {
        case SkyscraperRun::Phase::Input: return Area::Input;
        case SkyscraperRun::Phase::Physics: return Area::Physics;
        case SkyscraperRun::Phase::Render: return Area::Render;
        // Any phase not named above is counted as commit, including one added later.
        default: return Area::Commit;
    }
}

struct Played {
    int64_t frames = 0;
    double gameSeconds = 0.0;
};

// Plays from the first frame of gameplay until 600 game seconds have passed.
Played Play(const std::function<void()>& frame) {
    // Boot has already moved the game clock and the frame count, so both are taken as starting
    // points and only the differences are returned.
    const double start = engine::Time::Elapsed();
    const int64_t first = engine::Time::FrameCount();
    // A game that stops its clock (a lesson waiting for a tap) would never get there.
    constexpr int64_t kFrameCap = 200000;
    while (engine::Time::Elapsed() - start < kGameSeconds && engine::Time::FrameCount() - first < kFrameCap) frame();
    return {engine::Time::FrameCount() - first, engine::Time::Elapsed() - start};
}

void ReportRun(benchmark::State& state, double wall, const Played& played) {
    // Play can also end at its frame cap; the run is then marked as an error, since its figures
    // cover less than the full stretch.
    if (played.gameSeconds < kGameSeconds) state.SkipWithError("the game clock stopped short of 600 game seconds");
    const int64_t frames = played.frames;
    // For example, 600 game seconds played in 12 wall seconds give 50, and over 36,000 frames that
    // is about 333 microseconds a frame.
    state.counters["game_s_per_s"] = played.gameSeconds / wall;
    state.counters["us_per_frame"] = 1e6 * wall / static_cast<double>(frames);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["level"] = SaveData::CurrentLevel() + 1;
    if (MinionManager* crew = MinionManager::Instance()) state.counters["crew_end"] = crew->CurrentMinionCount();
}

double ThreadCpuSeconds() {
    timespec t{};
    // Counts only the time this thread spent running, so work done on other threads is not in it.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Wall time is the aim; the thread's CPU time is shown beside it, since a busy machine stretches
// the wall time of the same work.
void BM_SkyscraperAutoplay(benchmark::State& state) {
    for (auto _ : state) {
        // Built and booted before either clock is read, so loading is left out of the result. Each
        // iteration starts from a fresh run.
        SkyscraperRun run(kCrew);
        run.Boot();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const Played played = Play([&run] { run.Frame(); });
        const double cpu = ThreadCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // UseManualTime makes the benchmark report this value, and so the set-up above does not
        // count.
        state.SetIterationTime(wall);
        ReportRun(state, wall, played);
        state.counters["game_s_per_cpu_s"] = played.gameSeconds / cpu;
        state.counters["cpu_us_per_frame"] = 1e6 * cpu / static_cast<double>(played.frames);
    }
}
// A single iteration, as the counters are assigned and not summed: with more, only the last run's
// figures would remain.
BENCHMARK(BM_SkyscraperAutoplay)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// The same run with every component call and phase timed (the timing itself adds to the total).
void BM_SkyscraperFrameByArea(benchmark::State& state) {
    for (auto _ : state) {
        SkyscraperRun run(kCrew);
        run.Boot();
        AreaClock clock;
        // The world gets a bare pointer to the local clock, which is declared after run and so
        // destroyed before it. The probe is taken off again after Play, so that tearing down the
        // run cannot call a clock that is gone.
        run.World().SetUpdateProbe(&clock);
        run.SetPhaseTimer([&clock](SkyscraperRun::Phase phase, double seconds) { clock.Add(AreaOf(phase), seconds); });
        double wall = 0.0;
        const Played played = Play([&run, &wall] {
            // Only the frames themselves are summed; the loop's own checks between them are not.
            const auto start = std::chrono::steady_clock::now();
            run.Frame();
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        run.World().SetUpdateProbe(nullptr);
        state.SetIterationTime(wall);
        const auto frames = static_cast<double>(played.frames);
        double attributed = 0.0;
        // Goes through every area but the last: neither AreaOf returns Rest, so its total in the
        // clock stays zero.
        for (size_t a = 0; a + 1 < kAreaNames.size(); ++a) {
            const double seconds = clock.Total(static_cast<Area>(a));
            attributed += seconds;
            state.counters[kAreaNames[a]] = 1e6 * seconds / frames;
        }
        // What no probe or phase claimed: with 30 s of wall time, 27 s attributed and 36,000
        // frames, the remaining 3 s come to about 83 microseconds a frame.
        state.counters[kAreaNames.back()] = 1e6 * (wall - attributed) / frames;
        ReportRun(state, wall, played);
    }
}
BENCHMARK(BM_SkyscraperFrameByArea)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
