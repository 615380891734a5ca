// Input journal: exact round trip, replay through the headless platform, refusal of bad files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/input/input_journal_reader.h"
#include "engine/input/input_journal_recorder.h"
#include "engine/platform/headless_platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = InputEvent::Kind;

class InputJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vc-journal-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& text) {
        const fs::path path = dir / "journal.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path dir;
};

// Frames with the events a session produced; frame 2 had none.
const std::map<int64_t, std::vector<InputEvent>> kSession{
    {0, {{Kind::FingerDown, 0, 540.0f, 960.0f}}},
    {1, {{Kind::FingerMove, 0, 0.1f, 1919.99988f}, {Kind::FingerMove, 0, 1.0e-7f, 333.333344f}}},
    {3, {{Kind::FingerUp, 0, -0.5f, 3.40282347e38f},
         {Kind::FingerDown, std::numeric_limits<int64_t>::max(), 1.0f, 2.0f},
         {Kind::MouseDown, 0, 7.25f, 8.0f}}},
    {4, {{Kind::FingerCancel, 9, 1.0f, 1.0f}, {Kind::MouseMove, 0, 2.0f, 2.0f}, {Kind::MouseUp, 0, 3.0f, 3.0f}}},
    {5, {{Kind::Quit, 0, 0.0f, 0.0f}}},
};

fs::path RecordSession(const fs::path& path) {
    InputJournalRecorder recorder(path);
    EXPECT_TRUE(recorder.IsOpen());
    for (int64_t frame = 0; frame <= 5; ++frame) {
        const auto it = kSession.find(frame);
        recorder.Record(frame, it == kSession.end() ? std::vector<InputEvent>{} : it->second);
    }
    return path;
}

TEST_F(InputJournalTest, RecordedEventsReadBackExactlyFrameByFrame) {
    const fs::path path = RecordSession(dir / "session.txt");
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;
    EXPECT_EQ(reader.Entries().size(), 10u);
    EXPECT_EQ(reader.LastFrame(), 5);
    for (int64_t frame = 0; frame <= 6; ++frame) {
        const auto it = kSession.find(frame);
        EXPECT_EQ(reader.EventsAt(frame), it == kSession.end() ? std::vector<InputEvent>{} : it->second)
            << "frame " << frame;
    }
}

TEST_F(InputJournalTest, FileIsReadableTextWithAHeader) {
    const fs::path path = dir / "small.txt";
    {
        InputJournalRecorder recorder(path);
        recorder.Record(12, {{Kind::FingerDown, 3, 540.0f, 960.5f}});
    }
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "voxel-crew input journal 1\n12 finger-down 3 540 960.5\n");
}

TEST_F(InputJournalTest, EachFrameIsOnDiskOnceRecorded) {
    const fs::path path = dir / "live.txt";
    InputJournalRecorder recorder(path);
    recorder.Record(0, {{Kind::FingerDown, 1, 1.0f, 1.0f}});
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;
    EXPECT_EQ(reader.Entries().size(), 1u) << "a crash now would keep frame 0";
}

TEST_F(InputJournalTest, ReplayThroughHeadlessPlatformGivesTheSameEventsPerFrame) {
    const fs::path path = RecordSession(dir / "session.txt");
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;

    HeadlessPlatform platform(1080, 1920, 440.0f);
    for (const JournalEntry& entry : reader.Entries()) platform.Script(entry.frame, entry.event);
    for (int64_t frame = 0; frame <= 5; ++frame) {
        std::vector<InputEvent> events;
        platform.PollEvents(events);
        const auto it = kSession.find(frame);
        EXPECT_EQ(events, it == kSession.end() ? std::vector<InputEvent>{} : it->second) << "frame " << frame;
        platform.WaitForNextFrame(30);
    }
}

TEST_F(InputJournalTest, BlankLinesAndWindowsLineEndsAreAccepted) {
    const fs::path path = Write("voxel-crew input journal 1\r\n\r\n4 finger-down 1 2 3\r\n\n");
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;
    EXPECT_EQ(reader.EventsAt(4), (std::vector<InputEvent>{{Kind::FingerDown, 1, 2.0f, 3.0f}}));
}

TEST_F(InputJournalTest, BadFileIsRefusedNamingFileAndLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string header = "voxel-crew input journal 1\n";
    const Case cases[] = {
        {"", ":1: not an input journal"},
        {"voxel-crew input journal 2\n1 quit 0 0 0\n", ":1: not an input journal"},
        {header + "1 finger-dwn 0 1 2\n", ":2: unknown event kind 'finger-dwn'"},
        {header + "1 finger-down 0 1\n", ":2: expected 5 fields (frame kind finger x y), found 4"},
        {header + "1 finger-down 0 1 2 3\n", ":2: expected 5 fields"},
        {header + "one finger-down 0 1 2\n", ":2: frame 'one' is not a non-negative integer"},
        {header + "-1 finger-down 0 1 2\n", ":2: frame '-1' is not a non-negative integer"},
        {header + "3 finger-down 0 1 2\n\n2 finger-up 0 1 2\n", ":4: frame 2 comes after frame 3"},
        {header + "1 finger-down 0x 1 2\n", ":2: finger id '0x' is not an integer"},
        {header + "1 finger-down 0 nan 2\n", ":2: x 'nan' is not a finite number"},
        {header + "1 finger-down 0 1 2.5.5\n", ":2: y '2.5.5' is not a finite number"},
        {header + "1 finger-down 0 1 inf\n", ":2: y 'inf' is not a finite number"},
        {header + "1 finger-down 0 1 1e99\n", ":2: y '1e99' is not a finite number"},
    };
    for (const Case& c : cases) {
        const fs::path path = Write(c.text);
        InputJournalReader reader;
        std::string error;
        EXPECT_FALSE(reader.Load(path, error)) << c.text;
        EXPECT_EQ(error.rfind(path.string() + c.error, 0), 0u) << "got: " << error;
        EXPECT_TRUE(reader.Entries().empty());
    }
}

TEST_F(InputJournalTest, FailedLoadDropsWhatAnEarlierLoadRead) {
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(RecordSession(dir / "good.txt"), error)) << error;
    EXPECT_FALSE(reader.Load(dir / "missing.txt", error));
    EXPECT_EQ(error, (dir / "missing.txt").string() + ": cannot open input journal");
    EXPECT_TRUE(reader.Entries().empty());
    EXPECT_EQ(reader.LastFrame(), -1);
}

TEST_F(InputJournalTest, RecorderRefusesFramesGoingBackwards) {
    const fs::path path = dir / "backwards.txt";
    InputJournalRecorder recorder(path);
    recorder.Record(5, {{Kind::FingerDown, 1, 1.0f, 1.0f}});
    LogCapture log;
    recorder.Record(4, {{Kind::FingerUp, 1, 1.0f, 1.0f}});
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "frame 4 comes after frame 5; not recorded"));
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;
    EXPECT_EQ(reader.Entries().size(), 1u);
}

TEST_F(InputJournalTest, RecorderThatCannotCreateItsFileSaysSo) {
    LogCapture log;
    InputJournalRecorder recorder(dir / "no-such-folder" / "journal.txt");
    EXPECT_FALSE(recorder.IsOpen());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Cannot create input journal"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "no-such-folder"));
    recorder.Record(0, {{Kind::Quit}});
}

}  // namespace
}  // namespace engine
