#pragma once

#include <cstdint>
#include <vector>

// Hands out small unique numbers: always the smallest non-negative number not in use. The
// numbers are bits of words, and a second row of bits marks the full words, so a take finds the
// lowest free number by looking at a handful of words, and a give-back clears two bits. The take
// starts at the lowest word of that second row with a clear bit, kept as numbers come and go: a
// crowded battle holds a hundred thousand numbers, two dozen such words all full.
class ItemRecyclePool {
public:
    std::int64_t GetNextID();
    // Frees a number; one not in use is ignored.
    void RecycleID(std::int64_t id);

    bool inUse(std::int64_t id) const {
        if (id < 0) return false;
        const auto word = static_cast<std::size_t>(id) / 64;
        return word < used_.size() && (used_[word] >> (static_cast<std::uint64_t>(id) % 64) & 1u);
    }
    std::size_t inUseCount() const { return inUseCount_; }

private:
    std::vector<std::uint64_t> used_;  // bit i of word w: the number w * 64 + i is in use
    std::vector<std::uint64_t> full_;  // bit j of word k: every number of used_[k * 64 + j] is in use
    std::size_t open_ = 0;             // every word of full_ below this one is all ones
    std::size_t inUseCount_ = 0;
};
