// A headless run with a screenshot draws offscreen through GL and writes the PNG at its second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/game_session.h"
#include "engine/storage/data_folder.h"
#include "tests/app/test_assets.h"

// Both tests run a headless session that is asked for a small picture at a given game second, one
// with time to reach it and one without. The first expects the run to end at the picture and leave
// a PNG, the second expects a failure exit, a message and no file. Each session lives in an inner
// block so that it is destroyed before its folder is deleted.
TEST(HeadlessScreenshot, WritesThePngAtTheAskedSecondThenEnds) {
    const TestAssets assets;
    char pattern[] = "/tmp/vc-shot-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.screenshot = dir / "shot.png";
    // No game length is set, so the screenshot ends the run: 0.5 s at 30 frames a second are 15
    // frames.
    options.screenshotAt = 0.5;
    options.size = glm::ivec2(135, 240);
    std::ostringstream out;
    std::ostringstream err;
    {
        app::GameSession session(options, out, err);
        ASSERT_EQ(session.Run(), app::kExitOk) << err.str();
    }
    EXPECT_NE(out.str().find("voxel-crew: 15 frames, 0.50 game s"), std::string::npos) << out.str();
    std::ifstream png(options.screenshot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG starts with a non-ASCII byte followed by its three letters, so the first byte is
    // skipped. If the file is missing the array stays zero and the comparison fails.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(dir);
}

TEST(HeadlessScreenshot, ARunTooShortForItsScreenshotFails) {
    const TestAssets assets;
    char pattern[] = "/tmp/vc-shot-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dir;
    // 0.2 s are 6 frames, so the run is over long before the picture is due at 3 s.
    options.gameSeconds = 0.2;
    options.screenshot = dir / "late.png";
    options.screenshotAt = 3;
    options.size = glm::ivec2(135, 240);
    std::ostringstream out;
    std::ostringstream err;
    {
        app::GameSession session(options, out, err);
        EXPECT_EQ(session.Run(), app::kExitFailure);
    }
    EXPECT_NE(err.str().find("no screenshot taken"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(dir);
}
