// --play-vox: a model is built and played as the level in hand, then the list goes on; a model the
// builder refuses stops the run with its reason before the save is opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/game_session.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "tests/app/test_assets.h"
#include "tools/vox/vox_writer.h"

namespace {

// A voxel model is written to a file, handed to a headless session through playVox, and the run is
// judged by its exit code, log and streams. Block supplies the good model, from which the refused
// ones are derived by emptying or cutting it, and WriteModel must put the file in place before
// Run. The model and the save folder share one temporary folder, so TearDown removes both.
class OwnLevelRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vc-own-level-XXXXXX";
        dir = mkdtemp(pattern);
        options.headless = true;
        // The save folder is only named here, not created, which lets a test check that a refused
        // run left no save in it.
        options.dataDir = dir / "save";
        options.playVox = dir / "model.vox";
    }
    void TearDown() override {
        engine::DataFolder::SetPath({});
        std::filesystem::remove_all(dir);
    }
    int Run() {
        // The streams are not cleared here, so a test that runs more than once has to empty them
        // itself.
        app::GameSession session(options, out, err);
        return session.Run();
    }
    void WriteModel(const std::vector<uint8_t>& bytes) {
        // Binary mode writes the bytes unchanged, and the temporary stream closes the file at the
        // end of the statement.
        std::ofstream(options.playVox, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A 3 x 3 x 3 block in two colours.
    static vox::File Block() {
        vox::File file;
        vox::Model model{{3, 3, 3}, {}};
        for (uint8_t x = 0; x < 3; ++x)
            for (uint8_t y = 0; y < 3; ++y)
                for (uint8_t z = 0; z < 3; ++z) model.voxels.push_back({x, y, z, uint8_t(1 + z % 2)});
        file.models.push_back(model);
        return file;
    }
    TestAssets assets;
    std::filesystem::path dir;
    app::AppOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace

TEST_F(OwnLevelRun, TheModelIsPlayedFirstThenTheLevelList) {
    WriteModel(vox::Writer::Write(Block()));
    options.autoplay = true;
    // The own model stands in for level 1, so stopping at level 2 takes in one level from the
    // list: two buildings finished in all.
    options.untilLevel = 2;
    options.seed = 3;
    engine::LogCapture log;
    ASSERT_EQ(Run(), app::kExitOk) << err.str();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "GameScenes: playing the own building " + options.playVox.string()), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bina bitti"), 2);
    EXPECT_NE(out.str().find("level 2: "), std::string::npos) << out.str();
}

TEST_F(OwnLevelRun, ARefusedModelNamesItsReasonAndLeavesNoSave) {
    vox::File empty = Block();
    empty.models[0].voxels.clear();
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"not a model", {'h', 'e', 'l', 'l', 'o'}},
        {"no voxels", vox::Writer::Write(empty)},
        {"cut short", [] {
             // Half the bytes keep a valid beginning but lose the end, so the file passes for a
             // model until its contents run out.
             auto bytes = vox::Writer::Write(Block());
             bytes.resize(bytes.size() / 2);
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteModel(c.bytes);
        err.str("");
        EXPECT_EQ(Run(), app::kExitFailure);
        EXPECT_EQ(err.str().rfind("voxel-crew: --play-vox: " + options.playVox.string() + ": ", 0), 0u) << err.str();
        // All cases share one folder, so a save left by an earlier case would fail the later ones
        // too.
        EXPECT_FALSE(std::filesystem::exists(options.dataDir / "save.db"));
    }
}
