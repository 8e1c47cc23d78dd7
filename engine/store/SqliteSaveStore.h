#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/SaveStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Settings;

// The save store on disk: one SQLite file with one table kv(key TEXT PRIMARY KEY, value TEXT)
// in WAL mode with synchronous=FULL, so a save that returned ok survives a crash or a power
// cut and a save cut off half-way leaves the previous record. One upsert per save.
class SqliteSaveStore : public SaveStore {
public:
    struct Options {
        std::string fileName = "save.db";
        int busyTimeoutMs = 2000;  // how long a save waits for another process holding the file
    };

    struct [[nodiscard]] Opened {
        std::unique_ptr<SqliteSaveStore> store;
        std::string error;  // set when store is null
    };

    // Opens (and creates when missing, the directory included) the store in directory.
    static Opened open(const std::filesystem::path& directory, const Options& options);
    static Opened open(const std::filesystem::path& directory) { return open(directory, Options{}); }
    // The directory and time-out from settings: saveDir (default defaultDirectory()) and
    // storeBusyTimeoutMs.
    static Opened openFromSettings(const Settings& settings);

    // $XDG_DATA_HOME/glimmerhold, else ~/.local/share/glimmerhold, else ./save.
    static std::filesystem::path defaultDirectory();

    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    StoreLoad load(const std::string& key) override;
    StoreSave save(const std::string& key, const std::string& text) override;

    const std::filesystem::path& path() const { return path_; }

private:
    SqliteSaveStore() = default;
    std::string lastError(const char* what) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
