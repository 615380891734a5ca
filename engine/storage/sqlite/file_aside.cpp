// Aside names carry the UTC time so that a player's support request can be matched to a log line.
#include "engine/storage/sqlite/file_aside.h"

#include <array>
#include <system_error>

namespace engine {
namespace {

// The write-ahead log goes with its database: without it the aside copy would lose its last saves.
constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

bool Taken(const std::filesystem::path& name) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(name, ignored))) return true;
    for (const char* companion : kCompanions) {
        if (std::filesystem::exists(
                std::filesystem::symlink_status(WithSuffix(name, companion), ignored))) {
            return true;
        }
    }
    return false;
}

std::string UtcStamp(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool RenameTo(const std::filesystem::path& from, const std::filesystem::path& to,
              std::string* error) {
    std::error_code failure;
    std::filesystem::rename(from, to, failure);
    if (!failure) return true;
    *error = "Cannot rename " + from.string() + " to " + to.string() + ": " + failure.message();
    return false;
}

}  // namespace

std::filesystem::path AsideName(const std::filesystem::path& file, std::time_t now,
                                const std::string& label) {
    const std::filesystem::path base = WithSuffix(file, "." + label + "-" + UtcStamp(now));
    std::filesystem::path name = base;
    for (int copy = 2; Taken(name); ++copy) {
        name = base;
        name += '-';
        name += std::to_string(copy);
    }
    return name;
}

bool MoveAside(const std::filesystem::path& file, std::time_t now, std::filesystem::path* movedTo,
               std::string* error) {
    *movedTo = AsideName(file, now);
    if (!RenameTo(file, *movedTo, error)) return false;
    for (const char* companion : kCompanions) {
        const std::filesystem::path from = WithSuffix(file, companion);
        std::error_code ignored;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ignored))) continue;
        if (!RenameTo(from, WithSuffix(*movedTo, companion), error)) return false;
    }
    return true;
}

bool MoveLogAside(const std::filesystem::path& log, std::time_t now, std::filesystem::path* movedTo,
                  std::string* error) {
    *movedTo = AsideName(log, now, "foreign");
    return RenameTo(log, *movedTo, error);
}

}  // namespace engine
