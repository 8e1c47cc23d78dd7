#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

// Hands out small unique numbers: always the smallest non-negative number not in use. Numbers
// freed below the highest one handed out wait in a min-heap, so a take or a give-back costs a
// logarithm of the freed count and never a walk over the numbers in use.
class ItemRecyclePool {
public:
    std::int64_t GetNextID();
    // Frees a number; one not in use is ignored.
    void RecycleID(std::int64_t id);

    bool inUse(std::int64_t id) const {
        return id >= 0 && id < static_cast<std::int64_t>(inUse_.size()) && inUse_[static_cast<std::size_t>(id)];
    }
    std::size_t inUseCount() const { return inUseCount_; }

private:
    std::vector<bool> inUse_;  // by number, up to the highest handed out
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> freed_;
    std::size_t inUseCount_ = 0;
};
