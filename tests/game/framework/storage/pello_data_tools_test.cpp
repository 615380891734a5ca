// Data files: round trips, the fixed layout, and refusal of other types, damage and unsafe names.
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "game/framework/storage/pello_data_tools.h"

namespace Pello::Data {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// These tests save small structs through PelloDataTools into a temporary folder and check what
// comes back, what bytes lie on disk and what is logged. A storable type supplies a tag, a version
// and a WriteData/ReadData pair that must handle the fields in the same order. Load gives the
// caller's default only when the file is missing; a refused file gives null and an error. The
// fixture's raw helpers go around the tools, so a test can inspect a file or plant a damaged one.
struct Profile {
    static constexpr std::string_view kDataTag = "Profile";
    static constexpr std::uint32_t kDataVersion = 2;

    std::string name;
    std::int32_t level = 0;
    double money = 0;
    std::vector<std::int64_t> scores;

    bool operator==(const Profile&) const = default;

    void WriteData(DataWriter& writer) const {
        writer.WriteString(name);
        writer.WriteInt32(level);
        writer.WriteDouble(money);
        writer.WriteCount(scores.size());
        for (const std::int64_t score : scores) writer.WriteInt64(score);
    }
    bool ReadData(DataReader& reader) {
        std::size_t count = 0;
        // The short-circuit matters: a failed read returns before count is used to size the
        // vector.
        if (!reader.ReadString(name) || !reader.ReadInt32(level) || !reader.ReadDouble(money) ||
            !reader.ReadCount(count)) {
            return false;
        }
        scores.resize(count);
        // Single results are ignored because the reader remembers a failure, and Failed() reports
        // it after the loop.
        for (std::int64_t& score : scores) reader.ReadInt64(score);
        return !reader.Failed();
    }
};

// Another type with the same fields: a file of one must never load as the other.
struct Inventory : Profile {
    // This hides the base's tag and leaves the version and the read and write methods inherited,
    // so the tag is the one thing that tells the two files apart.
    static constexpr std::string_view kDataTag = "Inventory";
};

// A later build's Profile layout.
struct ProfileV3 : Profile {
    // The tag stays "Profile", so files of both versions pass the tag check and only the version
    // number decides.
    static constexpr std::uint32_t kDataVersion = 3;
};

struct Flag {
    static constexpr std::string_view kDataTag = "Flag";
    static constexpr std::uint32_t kDataVersion = 1;
    bool on = false;
    void WriteData(DataWriter& writer) const { writer.WriteBool(on); }
    bool ReadData(DataReader& reader) { return reader.ReadBool(on); }
};

class DataToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name make the folder unique, so tests running in parallel cannot
        // delete or read each other's files.
        root_ = fs::temp_directory_path() /
                ("vc-data-tools-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        folder = root_ / "data";
        fs::create_directories(folder);
        engine::DataFolder::SetPath(folder);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Binary mode keeps the bytes exactly as given; the extension must match the one the tools
    // append, or Load would see a missing file.
    void WriteRaw(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / (name + ".qzd"), std::ios::binary) << bytes;
    }
    std::string ReadRaw(const std::string& name) {
        std::ifstream in(folder / (name + ".qzd"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder;
    engine::LogCapture log;

private:
    fs::path root_;
};

// The values are picked to expose lossy storage: a name with a multi-byte letter, a fraction, a
// negative score and 2^40, which does not fit in 32 bits.
Profile Sample() { return {"Ayşe", 12, 1234.5, {1, -1, std::int64_t{1} << 40}}; }

TEST_F(DataToolsTest, NeverSavedGivesTheDefaultObjectItself) {
    auto fallback = std::make_shared<Profile>(Sample());
    // Comparing shared pointers compares addresses, so this demands the very object passed in and
    // not an equal copy.
    EXPECT_EQ(PelloDataTools::Load("nothing", fallback), fallback);
    EXPECT_FALSE(PelloDataTools::IsFileExists("nothing"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataToolsTest, SaveThenLoadGivesAnEqualObject) {
    EXPECT_TRUE(PelloDataTools::Save(Sample(), "profile"));
    EXPECT_TRUE(fs::is_regular_file(folder / "profile.qzd"));
    const auto loaded = PelloDataTools::Load<Profile>("profile", nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, Sample());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataToolsTest, SmallerSecondSaveReplacesTheWholeFile) {
    PelloDataTools::Create(Sample(), "profile");
    const auto bigSize = fs::file_size(folder / "profile.qzd");
    // A shorter name and no scores make the file shrink; bytes left over from the first save would
    // count as damage.
    const Profile small{"B", 1, 0, {}};
    EXPECT_TRUE(PelloDataTools::Save(small, "profile"));
    EXPECT_LT(fs::file_size(folder / "profile.qzd"), bigSize);
    const auto loaded = PelloDataTools::Load<Profile>("profile", nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(*loaded, small);
}

TEST_F(DataToolsTest, NoObjectStoredLoadsAsNull) {
    EXPECT_TRUE(PelloDataTools::Save<Profile>(nullptr, "empty"));
    EXPECT_TRUE(PelloDataTools::IsFileExists("empty"));
    // A stored null is a real answer, so it wins over the non-null default.
    EXPECT_EQ(PelloDataTools::Load("empty", std::make_shared<Profile>()), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataToolsTest, DeleteRemovesTheFileAndToleratesAMissingOne) {
    PelloDataTools::Save(Sample(), "profile");
    EXPECT_TRUE(PelloDataTools::Delete("profile"));
    EXPECT_FALSE(PelloDataTools::IsFileExists("profile"));
    EXPECT_TRUE(PelloDataTools::Delete("profile"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataToolsTest, TheLayoutIsFixed) {
    PelloDataTools::Save(Flag{true}, "flag");
    // In order: "QZD", a byte 1, the tag length 4 in two bytes with the low byte first, the tag,
    // the version 1 in four bytes, a byte telling whether an object follows, then the field's
    // marker and its value. That is 3+1+2+4+4+1+2 = 17 bytes. The explicit length is needed
    // because the text holds zero bytes, and the literal is split before "Flag" because F would
    // otherwise be read as another hex digit.
    EXPECT_EQ(ReadRaw("flag"), std::string("QZD\x01\x04\x00"
                                           "Flag\x01\x00\x00\x00\x01"
                                           "\x01\x01",
                                           17));
    PelloDataTools::Save<Flag>(nullptr, "flag");
    EXPECT_EQ(ReadRaw("flag"), std::string("QZD\x01\x04\x00"
                                           "Flag\x01\x00\x00\x00\x00",
                                           15));
}

TEST_F(DataToolsTest, AnotherTypesFileIsRefused) {
    PelloDataTools::Save(Sample(), "profile");
    EXPECT_EQ(PelloDataTools::Load("profile", std::make_shared<Inventory>()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data file profile is not a Inventory"));
    // The file has version 2 and Flag knows only version 1, yet the message is about the type: the
    // tag is checked before the version.
    EXPECT_EQ(PelloDataTools::Load<Flag>("profile", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data file profile is not a Flag"));
}

TEST_F(DataToolsTest, ANewerLayoutIsRefusedAndAnOlderOneRead) {
    PelloDataTools::Save(ProfileV3{Sample()}, "profile");
    EXPECT_EQ(PelloDataTools::Load<Profile>("profile", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Data file profile holds version 3 of Profile; this build reads up to version 2"));
    PelloDataTools::Save(Sample(), "profile");
    EXPECT_NE(PelloDataTools::Load<ProfileV3>("profile", nullptr), nullptr);
}

TEST_F(DataToolsTest, DamagedFilesAreRefused) {
    PelloDataTools::Save(Sample(), "good");
    const std::string good = ReadRaw("good");
    std::string wrongField = good;
    // The marker sits nine bytes before the text, with eight bytes between them.
    wrongField[good.find("Ay") - 9] = 2;  // the name's String marker turned into Int32
    // The last four cases are well formed up to one point: bytes after a null object, an object
    // byte of 2, a bool value of 2, and a tag length of 255 with four bytes left.
    const std::string cases[] = {
        "",
        "not a data file",
        "QZD",
        good.substr(0, good.size() - 3),
        good + "x",
        wrongField,
        std::string("QZD\x01\x04\x00" "Flag\x01\x00\x00\x00\x00" "\x01\x01", 17),
        std::string("QZD\x01\x04\x00" "Flag\x01\x00\x00\x00\x02", 15),
        std::string("QZD\x01\x04\x00" "Flag\x01\x00\x00\x00\x01" "\x01\x02", 17),
        std::string("QZD\x01\xFF\x00" "Flag", 10),
    };
    // Both loads must give null, but one "Corrupt" line is enough: a file tagged Flag, for
    // example, can be turned down as a Profile for its tag alone.
    for (const std::string& bytes : cases) {
        log.Clear();
        WriteRaw("bad", bytes);
        const auto asProfile = PelloDataTools::Load<Profile>("bad", nullptr);
        const auto asFlag = PelloDataTools::Load<Flag>("bad", nullptr);
        EXPECT_EQ(asProfile, nullptr);
        EXPECT_EQ(asFlag, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Corrupt data file bad")) << ::testing::PrintToString(bytes);
    }
}

TEST_F(DataToolsTest, AHugeCountInADamagedFileIsRefused) {
    PelloDataTools::Save(Profile{"n", 1, 2, {}}, "p");
    std::string bytes = ReadRaw("p");
    // With no scores the count is the last eight bytes of the file. It becomes 2^63 - 1, which
    // must be refused before the vector is resized to it.
    bytes.replace(bytes.size() - 8, 8, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 8));
    WriteRaw("p", bytes);
    EXPECT_EQ(PelloDataTools::Load<Profile>("p", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Corrupt data file p"));
}

TEST_F(DataToolsTest, NamesThatLeaveTheDataFolderAreRefused) {
    // The subfolder really exists, so "a/b" would be writable if the name were let through.
    fs::create_directories(folder / "a");
    const std::vector<std::string> names = {"../x", "a/b", "a\\b", "..", "../../etc/passwd", "/tmp/x", "", "c:x",
                                            std::string("x\0y", 3), "x/../../y"};
    for (const std::string& name : names) {
        log.Clear();
        EXPECT_FALSE(PelloDataTools::Save(Sample(), name)) << name;
        EXPECT_EQ(PelloDataTools::Load(name, std::make_shared<Profile>()), nullptr) << name;
        EXPECT_FALSE(PelloDataTools::IsFileExists(name)) << name;
        EXPECT_FALSE(PelloDataTools::Delete(name)) << name;
        // Four errors, one each from Save, Load, IsFileExists and Delete; clearing the log per
        // name keeps the count exact.
        EXPECT_EQ(log.Count(LogLevel::Error, "Refused data file name \"" + name +
                                                 "\": data files must be plain names inside the data folder"),
                  4)
            << name;
    }
    EXPECT_FALSE(fs::exists(folder.parent_path() / "x.qzd"));
    EXPECT_TRUE(fs::is_empty(folder / "a"));
}

TEST_F(DataToolsTest, AnUnwritableFileIsReportedAsFalse) {
    // A directory in the file's place makes opening fail whatever the user's rights are, and it
    // does not count as an existing data file.
    fs::create_directories(folder / "blocked.qzd");
    EXPECT_FALSE(PelloDataTools::Save(Sample(), "blocked"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Cannot write data file "));
    EXPECT_FALSE(PelloDataTools::IsFileExists("blocked"));
}

TEST_F(DataToolsTest, PathIsTheDataFolderNameAndExtension) {
    // The name has a dot of its own: the extension must be appended, since replacing one would
    // turn save.v1 into save.qzd.
    EXPECT_EQ(PelloDataTools::PathOf("save.v1"), fs::path(folder.string() + "/save.v1.qzd"));
}

}  // namespace
}  // namespace Pello::Data
