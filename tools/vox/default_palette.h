// The palette of a .vox file without an RGBA chunk.
#pragma once

#include "tools/vox/vox_file.h"

namespace vox {

Palette DefaultPalette();

}  // namespace vox
