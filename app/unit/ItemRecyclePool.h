#pragma once

#include <cstdint>
#include <unordered_set>

// Hands out small unique numbers: always the smallest non-negative number not in use.
class ItemRecyclePool {
public:
    std::unordered_set<std::int64_t> recycledIDs;  // the numbers in use

    std::int64_t GetNextID();
    // Frees a number; one not in use is ignored.
    void RecycleID(std::int64_t id) { recycledIDs.erase(id); }
};
