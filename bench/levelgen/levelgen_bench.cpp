// levelgen's speed on the largest shipped model (about 20,000 voxels): read, build, write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/level_builder/level_builder.h"
#include "tools/level_builder/level_writer.h"
#include "tools/vox/vox_reader.h"
#include "tools/vox/vox_scene.h"

namespace {

// Times turning a voxel model into level JSON, once as the whole chain and once for the parse
// alone, so the two can be compared. Model reads the file into memory before the timed loop
// starts, which keeps disk time out of both figures.
std::vector<uint8_t> Model(const char* name) {
    std::ifstream in(std::filesystem::path(VC_SOURCE_DIR) / "assets" / "models" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_LevelgenSkyscraper(benchmark::State& state) {
    const std::vector<uint8_t> bytes = Model("skyscraper.vox");
    for (auto _ : state) {
        std::string error;
        const auto file = vox::Reader::Parse(bytes, "skyscraper.vox", error);
        const auto scene = vox::SceneBuilder::Build(*file, "skyscraper.vox", error);
        const auto level = levelgen::LevelBuilder::Build(*scene, {}, error);
        // The JSON is handed to DoNotOptimize so that the compiler cannot drop the work that made
        // it.
        benchmark::DoNotOptimize(levelgen::LevelWriter::ToJson(*level));
    }
    // The label is fixed text, not a count taken from the scene, so it has to be kept in step with
    // the model by hand.
    state.SetLabel("20137 voxels");
}
BENCHMARK(BM_LevelgenSkyscraper)->Unit(benchmark::kMillisecond);

void BM_ReadVox(benchmark::State& state) {
    const std::vector<uint8_t> bytes = Model("skyscraper.vox");
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(vox::Reader::Parse(bytes, "skyscraper.vox", error));
    }
}
BENCHMARK(BM_ReadVox)->Unit(benchmark::kMillisecond);

}  // namespace
