// Tween records in fixed-size chunks: slots stay in place as the pool grows, and stay close.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_record.h"

namespace engine {

class TweenPool {
public:
    TweenRecord& operator[](uint32_t slot) { return chunks_[slot >> kShift][slot & kMask]; }
    const TweenRecord& operator[](uint32_t slot) const {
        return chunks_[slot >> kShift][slot & kMask];
    }
    uint32_t Size() const { return size_; }

    // A fresh slot at the end; records already handed out do not move.
    uint32_t Grow() {
        if ((size_ >> kShift) == chunks_.size())
            chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
        return size_++;
    }

private:
    static constexpr uint32_t kShift = 8;
    static constexpr uint32_t kChunk = 1u << kShift;
    static constexpr uint32_t kMask = kChunk - 1;

    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    uint32_t size_ = 0;
};

}  // namespace engine
