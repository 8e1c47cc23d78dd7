#include "app/unit/ItemRecyclePool.h"

std::int64_t ItemRecyclePool::GetNextID() {
    std::int64_t id = 0;
    while (recycledIDs.contains(id)) ++id;
    recycledIDs.insert(id);
    return id;
}
