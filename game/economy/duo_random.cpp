// Random Duo draws, through the engine's one seeded generator so runs replay.
#include "engine/core/random.h"
#include "game/economy/duo.h"
#include "game/economy/duo_extensions.h"

// Draws an offset, adds it to the flat index of min and converts the sum back, so draws are even
// over exponents, not over the numbers they stand for.
Duo Duo::Random(const Duo& min, int range) {
    return DuoExtensions::ToDuo(engine::Random::Range(0, range) + DuoExtensions::ToInt(min));
}

Duo Duo::Random(const Duo& min, const Duo& max) {
    const std::optional<Duo> span = max - min;
    // No span means max is below min.
    if (!span) return min;
    return DuoExtensions::ToDuo(engine::Random::Range(0, DuoExtensions::ToInt(*span)) + DuoExtensions::ToInt(min));
}

Duo Duo::WeightedRandom(const Duo& min, int range, float weightedAmount) {
    if (weightedAmount > engine::Random::Range(0.0f, 1.0f)) return DuoExtensions::ToDuo(DuoExtensions::ToInt(min) + range);
    // With range 4 the offset is 4 on a hit and 0 to 2 otherwise; 3 is not drawn.
    return Random(min, range - 1);
}
