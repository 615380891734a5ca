// libFuzzer target: any bytes through the .vox reader and the scene builder.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tools/vox/vox_reader.h"
#include "tools/vox/vox_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto file = vox::Reader::Parse(std::span<const uint8_t>(data, size), "fuzz.vox", error);
    if (file) vox::SceneBuilder::Build(*file, "fuzz.vox", error);
    return 0;
}
