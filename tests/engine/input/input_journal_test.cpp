// Input journal: exact round trip of frame times and events, replay, old files, refusal of bad
// files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input_journal_reader.h"
#include "engine/input/input_journal_recorder.h"
#include "engine/platform/headless_platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = InputEvent::Kind;

// Writes journals into a temporary folder, through the recorder or as literal text, and reads them
// back. In version 2 a frame line gives the time, size and dpi, and the events of that frame
// follow it; version 1 holds events only. One sample session, kFrames with kSession, feeds both
// the round trip and the replay. A load takes the whole file or refuses it, leaving the reader
// empty and an error text behind.
class InputJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep folders apart when tests run at the same time.
        dir = fs::temp_directory_path() /
              ("vc-journal-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that ended early may have left a folder of the same
        // name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Each call replaces the file of the call before. Binary mode keeps the line ends as given,
    // and the temporary stream closes at the end of its statement, so the text is complete before
    // the path is returned.
    fs::path Write(const std::string& text) {
        const fs::path path = dir / "journal.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path dir;
};

// A windowed session: uneven frame times (one over the engine's cap, one of zero), a resize at
// frame 3, and the events of each frame; frame 2 had none.
const std::vector<JournalFrame> kFrames{
    {1.0 / 60.0, 540, 960, 96.0f}, {0.0, 540, 960, 96.0f},   {0.75, 540, 960, 96.0f},
    {0.0333333, 720, 1280, 96.0f}, {1e-9, 720, 1280, 96.0f}, {0.1 + 0.2, 720, 1280, 120.5f},
};
// Keyed by frame number, with values that are hard to carry through text: the largest float, the
// largest 64-bit finger id, tiny and negative coordinates.
const std::map<int64_t, std::vector<InputEvent>> kSession{
    {0, {{Kind::FingerDown, 0, 540.0f, 960.0f}}},
    {1, {{Kind::FingerMove, 0, 0.1f, 1919.99988f}, {Kind::FingerMove, 0, 1.0e-7f, 333.333344f}}},
    {3,
     {{Kind::FingerUp, 0, -0.5f, 3.40282347e38f},
      {Kind::FingerDown, std::numeric_limits<int64_t>::max(), 1.0f, 2.0f},
      {Kind::MouseDown, 0, 7.25f, 8.0f}}},
    {4,
     {{Kind::FingerCancel, 9, 1.0f, 1.0f},
      {Kind::MouseMove, 0, 2.0f, 2.0f},
      {Kind::MouseUp, 0, 3.0f, 3.0f}}},
    {5, {{Kind::Quit, 0, 0.0f, 0.0f}}},
};

// A frame without an entry gives an empty list, the same answer the reader gives for it.
std::vector<InputEvent> SessionEventsAt(int64_t frame) {
    const auto it = kSession.find(frame);
    return it == kSession.end() ? std::vector<InputEvent>{} : it->second;
}

fs::path RecordSession(const fs::path& path) {
    InputJournalRecorder recorder(path);
    EXPECT_TRUE(recorder.IsOpen());
    for (size_t frame = 0; frame < kFrames.size(); ++frame) {
        // Record takes no frame number but counts its calls, so every frame must be recorded in
        // order, even one without events.
        recorder.Record(kFrames[frame], SessionEventsAt(static_cast<int64_t>(frame)));
    }
    // The recorder is destroyed on return, so its file is closed before a caller reads it.
    return path;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(InputJournalTest, RecordedFramesAndEventsReadBackExactly) {
    const fs::path path = RecordSession(dir / "session.txt");
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;
    // Compared without tolerance, so the text must carry enough digits. The sum 0.1 + 0.2 is not
    // the same double as 0.3, and must not be rounded to it.
    EXPECT_EQ(reader.Frames(), kFrames);
    // The frames hold 1 + 2 + 3 + 3 + 1 events.
    EXPECT_EQ(reader.Entries().size(), 10u);
    // Frame 2 had no events and frame 6 lies past the end. Both must give an empty list.
    for (int64_t frame = 0; frame <= 6; ++frame) {
        EXPECT_EQ(reader.EventsAt(frame), SessionEventsAt(frame)) << "frame " << frame;
    }
}

TEST_F(InputJournalTest, FileIsReadableTextWithAHeader) {
    const fs::path path = dir / "small.txt";
    {
        InputJournalRecorder recorder(path);
        recorder.Record({0.05, 540, 960, 96.0f}, {{Kind::FingerDown, 3, 540.0f, 960.5f}});
        recorder.Record({1.0 / 3.0, 540, 960, 96.0f}, {});
    }
    // Numbers are written with as few digits as still read back to the same value: 0.05 stays
    // short, while a third needs sixteen digits.
    EXPECT_EQ(ReadText(path),
              "voxel-crew input journal 2\n"
              "0 frame 0.05 540 960 96\n"
              "0 finger-down 3 540 960.5\n"
              "1 frame 0.3333333333333333 540 960 96\n");
}

TEST_F(InputJournalTest, EachFrameIsOnDiskOnceRecorded) {
    const fs::path path = dir / "live.txt";
    InputJournalRecorder recorder(path);
    recorder.Record({0.02, 10, 10, 96.0f}, {{Kind::FingerDown, 1, 1.0f, 1.0f}});
    InputJournalReader reader;
    std::string error;
    // The recorder is still open here, so Record itself must have pushed the lines out to the
    // file.
    ASSERT_TRUE(reader.Load(path, error)) << error;
    EXPECT_EQ(reader.Frames().size(), 1u) << "a crash now would keep frame 0";
    EXPECT_EQ(reader.Entries().size(), 1u);
}

TEST_F(InputJournalTest, ReplayThroughHeadlessPlatformGivesTheSameEventsPerFrame) {
    const fs::path path = RecordSession(dir / "session.txt");
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;

    // The size differs from the recorded one on purpose of the check below: coordinates must come
    // through unscaled.
    HeadlessPlatform platform(1080, 1920, 440.0f);
    // All events are handed over up front, and the frame number decides which poll returns them.
    for (const JournalEntry& entry : reader.Entries()) platform.Script(entry.frame, entry.event);
    for (int64_t frame = 0; frame <= 5; ++frame) {
        std::vector<InputEvent> events;
        platform.PollEvents(events);
        EXPECT_EQ(events, SessionEventsAt(frame)) << "frame " << frame;
        // Moves the platform on to its next frame. Without it every poll would ask for the events
        // of frame 0.
        platform.WaitForNextFrame(30);
    }
}

TEST_F(InputJournalTest, FirstVersionJournalsReadWithoutFrameTimes) {
    // Frame numbers may skip here, from 2 to 7, as no frame lines set the pace.
    const fs::path path =
        Write("voxel-crew input journal 1\n2 finger-down 1 2 3\n2 finger-up 1 2 3\n7 quit 0 0 0\n");
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;
    EXPECT_TRUE(reader.Frames().empty());
    EXPECT_EQ(reader.EventsAt(2).size(), 2u);
    EXPECT_EQ(reader.EventsAt(7), (std::vector<InputEvent>{{Kind::Quit, 0, 0.0f, 0.0f}}));
}

TEST_F(InputJournalTest, BlankLinesAndWindowsLineEndsAreAccepted) {
    // Mixes both line ends and puts blank lines between the entries and at the end.
    const fs::path path =
        Write("voxel-crew input journal 2\r\n\r\n0 frame 0.5 8 9 10\r\n0 finger-down 1 2 3\r\n\n");
    InputJournalReader reader;
    std::string error;
    ASSERT_TRUE(reader.Load(path, error)) << error;
    EXPECT_EQ(reader.Frames(), (std::vector<JournalFrame>{{0.5, 8, 9, 10.0f}}));
    EXPECT_EQ(reader.EventsAt(0), (std::vector<InputEvent>{{Kind::FingerDown, 1, 2.0f, 3.0f}}));
}

TEST_F(InputJournalTest, BadFileIsRefusedNamingFileAndLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string v1 = "voxel-crew input journal 1\n";
    const std::string v2 = "voxel-crew input journal 2\n";
    // Ends inside frame 0, so the next line may only be an event of frame 0 or the frame line of
    // frame 1.
    const std::string frame0 = v2 + "0 frame 0.1 540 960 96\n";
    const Case cases[] = {
        {"", ":1: not an input journal"},
        {"voxel-crew input journal 3\n0 frame 0.1 540 960 96\n", ":1: not an input journal"},
        {v1 + "1 finger-dwn 0 1 2\n", ":2: unknown event kind 'finger-dwn'"},
        {v1 + "1 finger-down 0 1\n", ":2: expected 5 fields (frame kind finger x y), found 4"},
        {v1 + "1 finger-down 0 1 2 3\n", ":2: expected 5 fields"},
        {v1 + "one finger-down 0 1 2\n", ":2: frame 'one' is not a non-negative integer"},
        {v1 + "-1 finger-down 0 1 2\n", ":2: frame '-1' is not a non-negative integer"},
        {v1 + "3 finger-down 0 1 2\n\n2 finger-up 0 1 2\n", ":4: frame 2 comes after frame 3"},
        {v1 + "1 finger-down 0x 1 2\n", ":2: finger id '0x' is not an integer"},
        {v1 + "1 finger-down 0 nan 2\n", ":2: x 'nan' is not a finite number"},
        {v1 + "1 finger-down 0 1 2.5.5\n", ":2: y '2.5.5' is not a finite number"},
        {v1 + "1 finger-down 0 1 inf\n", ":2: y 'inf' is not a finite number"},
        {v1 + "1 finger-down 0 1 1e99\n", ":2: y '1e99' is not a finite number"},
        {v1 + "0 frame 0.1 540 960\n", ":2: unknown event kind 'frame'"},
        {v2 + "0 finger-down 0 1 2\n", ":2: event of frame 0 before any frame line"},
        {frame0 + "1 finger-down 0 1 2\n",
         ":3: event of frame 1 outside its frame (the last frame line is of frame 0)"},
        {frame0 + "2 frame 0.1 540 960 96\n", ":3: frame line of frame 2 where frame 1 was due"},
        {frame0 + "0 frame 0.1 540 960 96\n", ":3: frame line of frame 0 where frame 1 was due"},
        {v2 + "0 frame 0.1 540 960\n",
         ":2: expected 6 fields (frame \"frame\" seconds width height dpi), found 5"},
        {v2 + "0 frame -0.1 540 960 96\n",
         ":2: seconds '-0.1' is not a finite non-negative number"},
        {v2 + "0 frame inf 540 960 96\n", ":2: seconds 'inf' is not a finite non-negative number"},
        {v2 + "0 frame 0.1 0 960 96\n", ":2: width '0' is not a positive integer"},
        {v2 + "0 frame 0.1 540 96.5 96\n", ":2: height '96.5' is not a positive integer"},
        {v2 + "0 frame 0.1 540 960 -1\n", ":2: dpi '-1' is not a positive number"},
    };
    for (const Case& c : cases) {
        const fs::path path = Write(c.text);
        InputJournalReader reader;
        std::string error;
        EXPECT_FALSE(reader.Load(path, error)) << c.text;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. A case may therefore give just the beginning of the message.
        EXPECT_EQ(error.rfind(path.string() + c.error, 0), 0u) << "got: " << error;
        // Lines read before the bad one must not remain either, as in the cases where a valid
        // frame line comes first.
        EXPECT_TRUE(reader.Entries().empty());
        EXPECT_TRUE(reader.Frames().empty());
    }
}

TEST_F(InputJournalTest, FailedLoadDropsWhatAnEarlierLoadRead) {
    InputJournalReader reader;
    std::string error;
    // Fills the reader first, so the failed load below has something to drop.
    ASSERT_TRUE(reader.Load(RecordSession(dir / "good.txt"), error)) << error;
    EXPECT_FALSE(reader.Load(dir / "missing.txt", error));
    // The file never opened, so the message has no line number.
    EXPECT_EQ(error, (dir / "missing.txt").string() + ": cannot open input journal");
    EXPECT_TRUE(reader.Entries().empty());
    EXPECT_TRUE(reader.Frames().empty());
}

TEST_F(InputJournalTest, RecorderThatCannotCreateItsFileSaysSo) {
    LogCapture log;
    // The recorder does not create missing parent folders, so opening the file fails.
    InputJournalRecorder recorder(dir / "no-such-folder" / "journal.txt");
    EXPECT_FALSE(recorder.IsOpen());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Cannot create input journal"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "no-such-folder"));
    // Recording without an open file must do no harm, so a caller can go on after the logged
    // error.
    recorder.Record({0.1, 10, 10, 96.0f}, {{Kind::Quit}});
}

}  // namespace
}  // namespace engine
