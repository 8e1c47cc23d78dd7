#pragma once

#include <map>

#include "engine/store/SaveStore.h"

namespace engine {

// A save store in memory for tests, which can be told to fail. A failed save changes nothing.
class MemorySaveStore : public SaveStore {
public:
    StoreLoad load(const std::string& key) override;
    StoreSave save(const std::string& key, const std::string& text) override;
    std::vector<std::string> keysWithPrefix(const std::string& prefix) override;
    StoreSave remove(const std::string& key) override;

    std::string readOnlyReason() const override { return readOnly_; }

    // Makes the store read-only (saves fail) with this reason; empty makes it writable again.
    void setReadOnly(std::string reason) { readOnly_ = std::move(reason); }
    // Puts a record in place without counting a save (fixtures).
    void put(const std::string& key, const std::string& text) { records_[key] = text; }
    void failNextSaves(int count) { failSaves_ = count; }
    void failNextLoads(int count) { failLoads_ = count; }

    // Saves that succeeded so far.
    int saveCount() const { return saveCount_; }
    const std::map<std::string, std::string>& records() const { return records_; }

private:
    std::map<std::string, std::string> records_;
    int failSaves_ = 0;
    int failLoads_ = 0;
    int saveCount_ = 0;
    std::string readOnly_;
};

}  // namespace engine
