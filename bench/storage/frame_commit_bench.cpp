// Cost of one frame's save: a busy frame sets about 50 values, committed in one transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/sqlite/sqlite_store.h"

namespace {

// Each run opens a store in a temporary folder, then every iteration stands for one frame: it
// overwrites the same keys with new values and commits once. The folder is declared before the
// store, so its destructor deletes the files only after the store handle is gone.
class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/vc-bench-storage-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~ScratchFolder() {
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_FrameCommit(benchmark::State& state) {
    ScratchFolder folder;
    std::string error;
    auto store = engine::SqliteStore::Open(folder.Path(), &error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int writes = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < writes; ++i) keys.push_back("minionLevel" + std::to_string(i));
    int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < writes; ++i) {
            // The index picks the setter, so a key keeps one type throughout: 50 writes make 17
            // ints, 17 floats and 16 strings.
            if (i % 3 == 0) store->SetInt(keys[i], frame);
            if (i % 3 == 1) store->SetFloat(keys[i], static_cast<float>(frame) / 7.0f);
            if (i % 3 == 2) store->SetString(keys[i], std::to_string(frame * 1.5));
        }
        store->Commit();
    }
    state.SetItemsProcessed(state.iterations() * writes);
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
