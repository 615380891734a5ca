// --check-content: the shipped content passes; a broken copy names each bad file and fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner/app_options.h"
#include "app/runner/content_check.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
// Broken copies start from the small test levels: the shipped ones take seconds to check.
const std::filesystem::path kTestLevels = std::filesystem::path(VC_SOURCE_DIR) / "tests" / "fixtures" / "levels";

class BrokenCopy : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vc-content-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::copy(kTestLevels, dir / "levels");
        std::filesystem::copy(kAssets / "data", dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(dir / file) << text; }
    std::string Check(int expectedCode) {
        std::ostringstream out;
        EXPECT_EQ(app::CheckContent(dir, out), expectedCode);
        return out.str();
    }
    std::filesystem::path dir;
};

}  // namespace

TEST(ContentCheck, ShippedContentPassesWithOneLinePerFile) {
    std::ostringstream out;
    EXPECT_EQ(app::CheckContent(kAssets, out), app::kExitOk) << out.str();
    EXPECT_NE(out.str().find("ok levels/levels.json: "), std::string::npos);
    EXPECT_NE(out.str().find("ok data/upgrades.json: "), std::string::npos);
    EXPECT_EQ(out.str().find("bad "), std::string::npos);
}

TEST_F(BrokenCopy, EachBadFileIsNamedAndTheOthersStillReported) {
    Write("data/upgrades.json", "{ not json");
    Write("data/notes.json", "{}");
    const std::string report = Check(app::kExitFailure);
    EXPECT_NE(report.find("bad data/upgrades.json: "), std::string::npos) << report;
    EXPECT_NE(report.find("bad data/notes.json: no checker knows this file"), std::string::npos) << report;
    EXPECT_NE(report.find("ok data/currencies.json: "), std::string::npos) << report;
}

TEST_F(BrokenCopy, ABrokenLevelFailsItselfAndTheList) {
    Write("levels/house.json", "{}");
    const std::string report = Check(app::kExitFailure);
    EXPECT_NE(report.find("bad levels/house.json: "), std::string::npos) << report;
    EXPECT_NE(report.find("ok levels/tower.json: "), std::string::npos) << report;
    EXPECT_NE(report.find("bad levels/levels.json: "), std::string::npos) << report;
}

TEST(ContentCheck, NoFolderIsAClearFailure) {
    std::ostringstream out;
    EXPECT_EQ(app::CheckContent({}, out), app::kExitFailure);
    EXPECT_NE(out.str().find("cannot find the game's assets folder"), std::string::npos);
}
