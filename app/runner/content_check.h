// --check-content: every level and data file loaded and checked as the game would, one line each.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Prints "ok <file>: <summary>" or "bad <file>: <reason>" per file; the exit code (0 when all pass).
int CheckContent(const std::filesystem::path& assets, std::ostream& out);

}  // namespace app
