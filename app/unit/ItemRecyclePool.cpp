#include "app/unit/ItemRecyclePool.h"

std::int64_t ItemRecyclePool::GetNextID() {
    std::int64_t id;
    if (!freed_.empty()) {
        id = freed_.top();
        freed_.pop();
    } else {
        id = static_cast<std::int64_t>(inUse_.size());
        inUse_.push_back(false);
    }
    inUse_[static_cast<std::size_t>(id)] = true;
    ++inUseCount_;
    return id;
}

void ItemRecyclePool::RecycleID(std::int64_t id) {
    if (!inUse(id)) return;
    inUse_[static_cast<std::size_t>(id)] = false;
    --inUseCount_;
    freed_.push(id);
}
