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
//
// One copy of the game per folder: the store holds an exclusive lock on "save.lock" in its
// folder for as long as it lives, and a second open of the same folder fails as `inUse`.
// A folder or file that cannot be written opens read-only (records load, saves fail, and
// readOnlyReason() says why). A file that is not a database, or that SQLite reports corrupt,
// is renamed to "<file>.corrupt-<unix seconds>" (its -wal and -shm along with it) and a fresh
// store takes its place.
class SqliteSaveStore : public SaveStore {
public:
    struct Options {
        std::string fileName = "save.db";
        int busyTimeoutMs = 2000;  // how long a save waits for another process holding the file
    };

    enum class Failure { none, inUse, other };

    struct [[nodiscard]] Opened {
        std::unique_ptr<SqliteSaveStore> store;
        std::string error;  // set when store is null
        Failure failure = Failure::none;
    };

    static constexpr const char* kLockFileName = "save.lock";

    // Opens (and creates when missing, the directory included) the store in directory.
    static Opened open(const std::filesystem::path& directory, const Options& options);
    static Opened open(const std::filesystem::path& directory) { return open(directory, Options{}); }
    // The directory and time-out from settings: saveDir (default defaultDirectory()) and
    // storeBusyTimeoutMs.
    static Opened openFromSettings(const Settings& settings);
    static std::filesystem::path directoryFromSettings(const Settings& settings);

    // $XDG_DATA_HOME/glimmerhold, else ~/.local/share/glimmerhold (HOME, else the account's home
    // in the password database), else ./save. A relative XDG_DATA_HOME or HOME is passed over.
    static std::filesystem::path defaultDirectory();

    ~SqliteSaveStore() override;
    SqliteSaveStore(const SqliteSaveStore&) = delete;
    SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

    StoreLoad load(const std::string& key) override;
    StoreSave save(const std::string& key, const std::string& text) override;
    std::vector<std::string> keysWithPrefix(const std::string& prefix) override;
    StoreSave remove(const std::string& key) override;
    std::string readOnlyReason() const override { return readOnly_; }

    const std::filesystem::path& path() const { return path_; }
    // Where a damaged file found at open was moved; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }

private:
    SqliteSaveStore() = default;
    std::string lastError(const char* what) const;
    // 0 when the store is ready; otherwise the SQLite result code of the step that failed, with
    // the message in error.
    int openWritable(int busyTimeoutMs, std::string& error);
    std::string openReadOnly(int busyTimeoutMs);
    void closeDb();

    std::filesystem::path path_;
    std::filesystem::path movedAside_;
    std::string readOnly_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;  // null in a read-only store whose file does not exist
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
