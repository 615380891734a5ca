// Which database a write-ahead log belongs to. SQLite applies any valid "<file>-wal" to the file
// beside it: the salts in a log's frames only tell its current frames from older ones of the same
// log, and nothing ties a log to a database. So the store stamps the file: a random number in the
// database header's application_id, renewed before every checkpoint, and written into the first
// frame of every log started on that file. A log belongs to the file whose stamp one of its page-1
// images carries (a kill during a checkpoint may leave the file with either the old stamp or the
// new one, both of which the log holds).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class SaveLog {
public:
    // The database header's application_id, the stamp's place in page 1.
    static constexpr int kStampOffset = 68;

    struct Contents {
        // Frames SQLite would apply: valid frames up to the last commit.
        bool hasCommits = false;
        // The stamp in each committed image of page 1, in log order.
        std::vector<uint32_t> stamps;
    };

    // Reads the log as SQLite's recovery does: frames count while their salts match the header's
    // and their checksums chain, up to the last commit frame. A missing, short or foreign-format
    // file holds no commits.
    static Contents Read(const std::filesystem::path& log);

    // True when SQLite may apply the log to a file stamped fileStamp: the log holds nothing to
    // apply, or one of its page-1 images carries the stamp. A file stamped 0 predates stamps; a
    // log without stamps either is taken as its own, as SQLite always did.
    static bool BelongsTo(const Contents& log, uint32_t fileStamp);
};

}  // namespace engine
