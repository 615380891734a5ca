// libFuzzer target: any text through the level JSON loader and its content checks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/site/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    LevelFile::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
    return 0;
}
