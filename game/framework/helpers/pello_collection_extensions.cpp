// Weighted random index over integer priorities.
#include "game/framework/helpers/pello_collection_extensions.h"

#include <cstdint>

// Picks an index by walking running sums up to a random draw. Weights {1, 3} draw 0 to 4: 0 and 1
// give index 0, 2 to 4 give index 1.
int PelloCollectionExtensions::GetPriorityRandomIndex(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    int64_t sum = 0;
    for (int w : weights) sum += w;
    const int r = engine::Random::Range(0, static_cast<int>(sum) + 1);
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}
