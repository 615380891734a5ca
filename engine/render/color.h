// Where the game finds the colour types until it includes them from the core.
#pragma once

#include "engine/core/color.h"
