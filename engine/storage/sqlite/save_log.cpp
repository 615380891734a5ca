// The log format is SQLite's (https://www.sqlite.org/fileformat2.html#walformat): a 32-byte
// header, then frames of a 24-byte header and one page. Checksums run over 32-bit words in the
// byte order the header's magic number names.
#include "engine/storage/sqlite/save_log.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x377f0682;  // the low bit set: big-endian checksums
constexpr uint32_t kVersion = 3007000;
constexpr size_t kHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;

uint32_t BigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

uint32_t LittleEndian(const unsigned char* bytes) {
    return uint32_t{bytes[3]} << 24 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[1]} << 8 |
           uint32_t{bytes[0]};
}

struct Checksum {
    uint32_t first = 0;
    uint32_t second = 0;
    bool operator==(const Checksum&) const = default;
};

// Adds a run of bytes (a multiple of 8) to a running checksum, as walChecksumBytes does.
Checksum Add(Checksum sum, const unsigned char* bytes, size_t count, bool bigEndian) {
    for (size_t at = 0; at + 8 <= count; at += 8) {
        const uint32_t x0 = bigEndian ? BigEndian(bytes + at) : LittleEndian(bytes + at);
        const uint32_t x1 = bigEndian ? BigEndian(bytes + at + 4) : LittleEndian(bytes + at + 4);
        sum.first += x0 + sum.second;
        sum.second += x1 + sum.first;
    }
    return sum;
}

Checksum Stored(const unsigned char* bytes) {
    return {BigEndian(bytes), BigEndian(bytes + 4)};
}

bool ValidPageSize(uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

SaveLog::Contents SaveLog::Read(const std::filesystem::path& log) {
    Contents contents;
    std::ifstream in(log, std::ios::binary);
    unsigned char header[kHeaderBytes];
    if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) return contents;
    const uint32_t magic = BigEndian(header);
    const uint32_t pageSize = BigEndian(header + 8);
    if ((magic & ~1u) != kMagic || BigEndian(header + 4) != kVersion || !ValidPageSize(pageSize)) {
        return contents;
    }
    const bool bigEndian = (magic & 1u) != 0;
    Checksum sum = Add({}, header, kHeaderBytes - 8, bigEndian);
    if (!(sum == Stored(header + 24))) return contents;

    // One frame at a time: a log is read whatever its size, and a torn last frame ends it.
    std::vector<unsigned char> frame(kFrameHeaderBytes + pageSize);
    std::vector<uint32_t> uncommitted;
    while (in.read(reinterpret_cast<char*>(frame.data()),
                   static_cast<std::streamsize>(frame.size()))) {
        const unsigned char* page = frame.data() + kFrameHeaderBytes;
        const uint32_t pageNumber = BigEndian(frame.data());
        if (pageNumber == 0 || !std::equal(frame.data() + 8, frame.data() + 16, header + 16)) break;
        sum = Add(sum, frame.data(), 8, bigEndian);
        sum = Add(sum, page, pageSize, bigEndian);
        if (!(sum == Stored(frame.data() + 16))) break;
        if (pageNumber == 1) uncommitted.push_back(BigEndian(page + kStampOffset));
        // A commit frame records the database's size in pages after it.
        if (BigEndian(frame.data() + 4) != 0) {
            contents.hasCommits = true;
            contents.stamps.insert(contents.stamps.end(), uncommitted.begin(), uncommitted.end());
            uncommitted.clear();
        }
    }
    return contents;
}

bool SaveLog::BelongsTo(const Contents& log, uint32_t fileStamp) {
    if (!log.hasCommits) return true;
    const auto& stamps = log.stamps;
    if (std::find(stamps.begin(), stamps.end(), fileStamp) != stamps.end()) return true;
    return fileStamp == 0 &&
           std::all_of(stamps.begin(), stamps.end(), [](uint32_t stamp) { return stamp == 0; });
}

}  // namespace engine
