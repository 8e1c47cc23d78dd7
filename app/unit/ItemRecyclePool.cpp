#include "app/unit/ItemRecyclePool.h"

#include <algorithm>
#include <bit>

std::int64_t ItemRecyclePool::GetNextID() {
    // The lowest word with a free number: every word below it is full. Past the words there are
    // (their full bits are clear), that is the next new word.
    std::size_t word = full_.size() * 64;
    for (; open_ < full_.size(); ++open_)
        if (full_[open_] != ~std::uint64_t{0}) {
            word = open_ * 64 + static_cast<std::size_t>(std::countr_one(full_[open_]));
            break;
        }
    if (word >= used_.size()) {
        used_.push_back(0);
        word = used_.size() - 1;
        if (word / 64 >= full_.size()) full_.push_back(0);
    }
    std::uint64_t& bits = used_[word];
    const int bit = std::countr_one(bits);
    bits |= std::uint64_t{1} << bit;
    if (bits == ~std::uint64_t{0}) full_[word / 64] |= std::uint64_t{1} << (word % 64);
    ++inUseCount_;
    return static_cast<std::int64_t>(word * 64 + static_cast<std::size_t>(bit));
}

void ItemRecyclePool::RecycleID(std::int64_t id) {
    if (!inUse(id)) return;
    const auto n = static_cast<std::size_t>(id);
    used_[n / 64] &= ~(std::uint64_t{1} << (n % 64));
    full_[n / 64 / 64] &= ~(std::uint64_t{1} << (n / 64 % 64));
    open_ = std::min(open_, n / 64 / 64);
    --inUseCount_;
}
