// The layout of save.db, and the check that an opened file is a save this build can read.
#pragma once

#include <string>

struct sqlite3;

namespace engine {

class SaveSchema {
public:
    // PRAGMA user_version of the files this build writes; raise it with a migration step.
    static constexpr int kVersion = 1;

    enum class Check { Ready, NotASave, TooNew, Failed };

    // Creates the tables in an empty file, checks them in an existing one, and sets the journal
    // (WAL, synchronous NORMAL). Anything but Ready comes with *why set.
    static Check Prepare(sqlite3* db, std::string* why);

    // True for the result codes that mean the bytes are not a sound database.
    static bool IsDamaged(int resultCode);
};

}  // namespace engine
