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

// World box of every instance of the batch.
void Bounds(const DrawBatch& batch, glm::vec3& min, glm::vec3& max) {
    const glm::vec3 lo = batch.mesh->BoundsMin(), hi = batch.mesh->BoundsMax();
    bool any = false;
    for (const auto& m : batch.transforms) {
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p(m * glm::vec4((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                            (corner & 4) ? hi.z : lo.z, 1.0f));
            min = any ? glm::min(min, p) : p;
            max = any ? glm::max(max, p) : p;
            any = true;
        }
    }
}

}  // namespace

void ShadowCache::TrackStatic(const DrawBatch& batch, Track& track, Plan& plan, bool& dirty) {
    const uint64_t version = batch.mesh->Version();
    if (track.meshVersion == version) return;
    const bool hadBounds = track.meshVersion != 0;
    const glm::vec3 oldMin = track.boundsMin, oldMax = track.boundsMax;
    Bounds(batch, track.boundsMin, track.boundsMax);
    track.meshVersion = version;
    if (!hadBounds) return;
    // Both the old and the new shape must be redrawn: what went away leaves no shadow.
    const glm::vec3 lo = glm::min(oldMin, track.boundsMin), hi = glm::max(oldMax, track.boundsMax);
    plan.dirtyMin = dirty ? glm::min(plan.dirtyMin, lo) : lo;
    plan.dirtyMax = dirty ? glm::max(plan.dirtyMax, hi) : hi;
    dirty = true;
}

ShadowCache::Plan ShadowCache::Update(const std::vector<DrawBatch>& batches, const glm::mat4& lightViewProj) {
    ++frame_;
    Plan plan;
    uint64_t signature = Mix(kFnvOffset, &lightViewProj, sizeof lightViewProj);
    bool dirty = false;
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
            signature = Mix(Mix(signature, key), hash);
            TrackStatic(batch, track, plan, dirty);
        } else {
            track.meshVersion = 0;
            plan.movingCasters.push_back(i);
        }
    }
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        it = frame_ - it->second.seenAt > kSettleFrames ? tracks_.erase(it) : std::next(it);
    }
    // Zero is kept for "nothing cached".
    if (signature == 0) signature = 1;
    // A changed set of static casters needs the whole map; changed meshes alone only their part.
    const bool setChanged = signature != staticSignature_;
    plan.redrawStatic = setChanged || dirty;
    plan.partial = !setChanged && dirty;
    staticSignature_ = signature;
    return plan;
}

}  // namespace engine
