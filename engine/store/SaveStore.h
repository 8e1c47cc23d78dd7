#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The outcome of a read: the text, nothing when the key holds no record, or an error when the
// store could not be read. A failed read is not an absent record: never create a new player
// over a store that failed to read.
struct [[nodiscard]] StoreLoad {
    std::optional<std::string> text;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The outcome of a write: empty error means the record is on disk (or in memory) whole.
struct [[nodiscard]] StoreSave {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// The local key-value save store. Each save replaces the record of its key whole: after a
// crash the key holds the old or the new text, never a mix. Main thread only.
class SaveStore {
public:
    virtual ~SaveStore() = default;
    virtual StoreLoad load(const std::string& key) = 0;
    virtual StoreSave save(const std::string& key, const std::string& text) = 0;
    // The keys that start with prefix, in ascending order (an empty list when the store cannot
    // be read).
    virtual std::vector<std::string> keysWithPrefix(const std::string& prefix) = 0;
    // Removes a key's record; removing an absent key succeeds.
    virtual StoreSave remove(const std::string& key) = 0;
    // Empty while saves can succeed; otherwise why this store only reads (its records still
    // load, every save fails).
    virtual std::string readOnlyReason() const { return {}; }
};

}  // namespace engine
