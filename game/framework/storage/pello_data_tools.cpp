// File handling of data files: names, paths, reading, writing and refusing what is not ours.
#include "game/framework/storage/pello_data_tools.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace Pello::Data {
namespace {

// Anything that could reach outside the data folder, or that no file system takes.
bool IsPlainName(const std::string& name) {
    // The test for ".." is deliberately broad: "a..b" is refused too.
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // The explicit length 4 keeps the NUL in the set; taken as a plain C string, the literal would
    // end before it.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
}

// Describes errno as it stands now, so it belongs right after the C file call that failed.
std::string Reason() { return std::strerror(errno); }

// Closes the file on every early return. unique_ptr does not call its deleter for null, so a
// failed fopen can be wrapped as well.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// The gate for every file operation here: the others get their path from it and give up when it
// returns nothing, so a refused name never reaches the file system.
std::optional<std::filesystem::path> PelloDataTools::PathOf(const std::string& fileName) {
    if (!IsPlainName(fileName)) {
        engine::Log::Error("Refused data file name \"" + fileName +
                           "\": data files must be plain names inside the data folder");
        return std::nullopt;
    }
    // Joined as text, because folderName is "/" and the path operator would treat that as a new
    // root. The name "save" gives the data folder followed by "/save.qzd".
    return std::filesystem::path(engine::DataFolder::Path().string() + std::string(folderName) + fileName +
                                 std::string(extension));
}

bool PelloDataTools::IsFileExists(const std::string& fileName) {
    const auto path = PathOf(fileName);
    std::error_code error;
    // The error_code overload does not throw; a failed query reads as "no file", and so does a
    // directory.
    return path && std::filesystem::is_regular_file(*path, error);
}

bool PelloDataTools::Delete(const std::string& fileName) {
    const auto path = PathOf(fileName);
    if (!path) return false;
    std::error_code error;
    // Removing a file that is not there sets no error, so that case counts as success.
    std::filesystem::remove(*path, error);
    if (error) engine::Log::Error("Cannot delete data file " + path->string() + ": " + error.message());
    return !error;
}

bool PelloDataTools::WriteFile(const std::string& fileName, std::string_view tag, std::uint32_t version,
                               const std::vector<std::uint8_t>* fields) {
    const auto path = PathOf(fileName);
    if (!path) return false;
    // The whole content is built before fopen, because mode "wb" empties an existing file at once.
    const std::vector<std::uint8_t> bytes = DataFileEnvelope::Pack(tag, version, fields);
    std::FILE* raw = std::fopen(path->c_str(), "wb");
    if (raw == nullptr) {
        engine::Log::Error("Cannot write data file " + path->string() + ": " + Reason());
        return false;
    }
    FileHandle file(raw);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here first.
    // release() gives up ownership so that the handle does not close the file a second time.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) engine::Log::Error("Cannot write data file " + path->string() + ": " + Reason());
    return written && closed;
}

std::optional<std::vector<std::uint8_t>> PelloDataTools::ReadFile(const std::string& fileName) {
    const auto path = PathOf(fileName);
    if (!path) return std::nullopt;
    FileHandle file(std::fopen(path->c_str(), "rb"));
    if (file == nullptr) {
        engine::Log::Error("Cannot read data file " + path->string() + ": " + Reason());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error; without this check a partly read file would
    // pass as complete. An empty file gives an empty vector, which is left to Unpack to judge.
    if (std::ferror(file.get()) != 0) {
        engine::Log::Error("Cannot read data file " + path->string() + ": " + Reason());
        return std::nullopt;
    }
    return bytes;
}

std::optional<DataFileEnvelope::Contents> PelloDataTools::Open(const std::string& fileName,
                                                               const std::vector<std::uint8_t>& bytes,
                                                               std::string_view tag, std::uint32_t maxVersion) {
    auto contents = DataFileEnvelope::Unpack(bytes);
    if (!contents) {
        ReportCorrupt(fileName);
        return std::nullopt;
    }
    // The tag is compared before the version, since version numbers count separately for each
    // type.
    if (contents->tag != tag) {
        engine::Log::Error("Data file " + fileName + " is not a " + std::string(tag));
        return std::nullopt;
    }
    // Older layouts pass and are left to the object, which sees the version through its reader:
    // with maxVersion 3, versions up to 3 are accepted and 4 is refused.
    if (contents->version > maxVersion) {
        engine::Log::Error("Data file " + fileName + " holds version " + std::to_string(contents->version) + " of " +
                           std::string(tag) + "; this build reads up to version " + std::to_string(maxVersion));
        return std::nullopt;
    }
    return contents;
}

// Shared by Open, for a damaged frame, and Load, for fields that do not match the object.
void PelloDataTools::ReportCorrupt(const std::string& fileName) {
    engine::Log::Error("Corrupt data file " + fileName);
}

}  // namespace Pello::Data
