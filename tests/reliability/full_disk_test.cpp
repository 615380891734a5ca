// The game on a nearly full disk: it plays on, says so once, and the save stays sound.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/app/test_assets.h"
#include "tests/engine/storage/storage_test_tools.h"
#include "tests/reliability/game_process.h"
#include "tests/reliability/save_file.h"

namespace {

using reliability::Progress;

// Count looks for this as an exact substring of the game's stderr, so it has to match the game's
// wording character for character.
constexpr const char* kDiskFull = "Progress cannot be saved: the disk is full";

// A small tmpfs over folder for as long as it lives; Mounted() is false where mounting is not
// allowed, with Why() saying what the system answered.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, const char* size) : folder_(folder) {
        const std::string options = std::string("size=") + size;
        // Asked before mounting, so that an ordinary user gets a plain reason for the skip instead
        // of a bare errno text.
        if (::geteuid() != 0) {
            why_ = "mounting a tmpfs needs root";
        } else if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = std::string("mount -t tmpfs failed: ") + std::strerror(errno);
        } else {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        // A plain umount fails while something still holds a file on the disk. The lazy detach
        // then takes it out of the tree at once, so the folder around it can still be removed.
        if (mounted_ && ::umount(folder_.c_str()) != 0) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time when it goes.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }

    uint64_t FreeBytes() const {
        struct statvfs disk {};
        // f_bavail counts blocks of f_frsize bytes: 64 blocks of 4096 are 262144 bytes. A failed
        // statvfs reads as 0 free, which also ends the loop in FillLeaving.
        return ::statvfs(folder_.c_str(), &disk) == 0 ? uint64_t{disk.f_bavail} * disk.f_frsize : 0;
    }

    // Writes a filler file until at most leave bytes are free.
    void FillLeaving(uint64_t leave) {
        std::ofstream filler(folder_ / "filler", std::ios::binary);
        // Each block is flushed before the free space is asked for again, otherwise bytes still in
        // the stream's buffer would not count as used. A failed write ends the loop too.
        const std::string block(4096, 'x');
        while (FreeBytes() > leave && filler.write(block.data(), block.size())) filler.flush();
    }
    void Free() { std::filesystem::remove(folder_ / "filler"); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string why_;
};

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// What Play hands back: how the run ended and the stderr of that run alone, since each start
// truncates the file.
struct GameRun {
    reliability::ChildEnd end;
    std::string errors;
};

GameRun Play(const std::filesystem::path& data, const std::filesystem::path& output, const char* seconds) {
    reliability::GameProcess game(
        {"--headless", "--autoplay", "--data-dir", data.string(), "--game-seconds", seconds}, output);
    // The default end has exit code -1, so a game that never started fails the callers' check for
    // 0.
    if (!game.Started()) return {};
    const auto end = game.WaitFor(std::chrono::seconds(60));
    // Braced values are evaluated left to right: the game is killed and reaped first, then its
    // stderr is read when nothing more can be added.
    if (!end) return {game.Kill(), "still running after 60 s; killed\n" + game.Errors()};
    return {*end, game.Errors()};
}

// The save must be sound and not behind before; returns how far it got.
Progress CheckSave(const std::filesystem::path& data, const Progress& before) {
    const std::filesystem::path save = data / "save.db";
    EXPECT_EQ(reliability::IntegrityCheck(save), "ok");
    std::string error;
    // A save that cannot be read gives no rows and so level 0 at ratio 0; the check on error below
    // tells that apart from a fresh game.
    const Progress now = reliability::ReadProgress(reliability::ReadSave(save, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(reliability::StepBack(before, now), "");
    return now;
}

// Three runs share one data folder: with room, nearly full, and with room again. Each run's
// progress is the floor for the next, so a loss in any of them shows up.
TEST(FullDisk, TheGamePlaysOnSaysSoOnceAndKeepsASoundSave) {
    TestAssets assets;
    storage_test::TempFolder folder;
    const std::filesystem::path mountPoint = folder / "disk";
    std::filesystem::create_directory(mountPoint);
    // Declared after folder, so it is destroyed first and the tmpfs is unmounted before the folder
    // under it goes.
    SmallDisk disk(mountPoint, "6m");
    if (!disk.Mounted()) GTEST_SKIP() << "no small disk to fill: " << disk.Why();
    const std::filesystem::path data = mountPoint / "data";

    // The output folder lies outside the small disk, so the game's messages can still be written
    // once that disk is full.
    const GameRun before = Play(data, folder.Path(), "20");
    ASSERT_EQ(before.end.exitCode, 0) << before.end.Describe() << "\n" << before.errors;
    const Progress started = CheckSave(data, {});

    disk.FillLeaving(256 * 1024);
    const GameRun full = Play(data, folder.Path(), "60");
    EXPECT_EQ(full.end.exitCode, 0) << full.end.Describe() << "\n" << full.errors;
    // None is accepted as well as one: the space left may be enough for the saves of this run.
    EXPECT_LE(Count(full.errors, kDiskFull), 1u) << full.errors;
    const Progress onFullDisk = CheckSave(data, started);

    disk.Free();
    const GameRun after = Play(data, folder.Path(), "20");
    EXPECT_EQ(after.end.exitCode, 0) << after.end.Describe() << "\n" << after.errors;
    // With the filler gone, even a single message is a failure.
    EXPECT_EQ(Count(after.errors, kDiskFull), 0u) << after.errors;
    CheckSave(data, onFullDisk);
}

}  // namespace
