// Batch tracking by mesh and material, and the signature of what the static map holds.
#include "engine/render/shadow_cache.h"

#include <iterator>

namespace engine {
namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Mix(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

uint64_t Mix(uint64_t hash, uint64_t value) {
    return Mix(hash, &value, sizeof value);
}

uint64_t TransformsHash(const DrawBatch& batch) {
    uint64_t h = Mix(kFnvOffset, batch.transforms.size());
    return Mix(h, batch.transforms.data(), batch.transforms.size() * sizeof(glm::mat4));
}

}  // namespace

ShadowCache::Plan ShadowCache::Update(const std::vector<DrawBatch>& batches, const glm::mat4& lightViewProj) {
    ++frame_;
    Plan plan;
    uint64_t signature = Mix(kFnvOffset, &lightViewProj, sizeof lightViewProj);
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& batch = batches[i];
        if (!batch.material->CastsShadows()) continue;
        const uint64_t key = Mix(Mix(kFnvOffset, batch.mesh->Id()), batch.material->Id());
        const uint64_t hash = TransformsHash(batch);
        auto [it, added] = tracks_.try_emplace(key, Track{hash, frame_, frame_});
        Track& track = it->second;
        // A batch missing last frame may come back anywhere.
        if (!added && (track.transformsHash != hash || track.seenAt != frame_ - 1)) {
            track.transformsHash = hash;
            track.changedAt = frame_;
        }
        track.seenAt = frame_;
        if (frame_ - track.changedAt >= kSettleFrames) {
            plan.staticCasters.push_back(i);
            signature = Mix(Mix(Mix(signature, key), hash), batch.mesh->Version());
        } else {
            plan.movingCasters.push_back(i);
        }
    }
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        it = frame_ - it->second.seenAt > kSettleFrames ? tracks_.erase(it) : std::next(it);
    }
    // Zero is kept for "nothing cached".
    if (signature == 0) signature = 1;
    plan.redrawStatic = signature != staticSignature_;
    staticSignature_ = signature;
    return plan;
}

}  // namespace engine
