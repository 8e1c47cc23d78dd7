/*
 * Keeps save records in a sorted map and fails loads or saves on request, so code using a store
 * can be tested against errors.
 */
#include "engine/store/MemorySaveStore.h"

namespace engine {

StoreLoad MemorySaveStore::load(const std::string& key) {
    if (failLoads_ > 0) {
        --failLoads_;
        return {std::nullopt, "memory store: read of '" + key + "' failed as asked"};
    }
    auto it = records_.find(key);
    if (it == records_.end()) return {};
    return {it->second, {}};
}

StoreSave MemorySaveStore::save(const std::string& key, const std::string& text) {
    // The read-only test comes first, so such a save uses up none of the requested failures.
    if (!readOnly_.empty()) return {"memory store: read-only: " + readOnly_};
    if (failSaves_ > 0) {
        --failSaves_;
        return {"memory store: write of '" + key + "' failed as asked"};
    }
    records_[key] = text;
    ++saveCount_;
    return {};
}

std::vector<std::string> MemorySaveStore::keysWithPrefix(const std::string& prefix) {
    std::vector<std::string> keys;
    // Sorted keys put matches side by side: "p/" starts at "p/1" and stops at "q".
    for (auto it = records_.lower_bound(prefix); it != records_.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

StoreSave MemorySaveStore::remove(const std::string& key) {
    if (!readOnly_.empty()) return {"memory store: read-only: " + readOnly_};
    records_.erase(key);
    return {};
}

}  // namespace engine
