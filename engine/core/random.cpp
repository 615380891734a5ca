// A small xorshift generator of our own, so a seed gives the same draws on every platform.
#include "engine/core/random.h"

namespace engine {

namespace {

uint32_t seedUsed = 1;
uint64_t state = 0x9E3779B97F4A7C15ull;

uint64_t SplitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

void Random::Seed(uint32_t seed) {
    seedUsed = seed;
    state = SplitMix(seed);
    if (state == 0) state = 1;
}

uint32_t Random::CurrentSeed() { return seedUsed; }

uint32_t Random::NextBits() {
    // xorshift64*: fast, good enough for gameplay, identical everywhere.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t pick = (static_cast<uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float Random::Value() {
    // 24 bits cover every float step in [0, 1]; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
