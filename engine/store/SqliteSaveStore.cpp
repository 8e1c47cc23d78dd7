/*
 * Stores save records in one SQLite file. Opening a store takes the folder's lock first, then
 * tries a writable connection, sets a damaged file aside and retries once, and falls back to a
 * read-only connection when writing is impossible. The prepared read and upsert statements live as
 * long as the connection, and each use resets them. A store that could only be opened for reading
 * carries its reason in readOnly_, which save and remove test before touching the database.
 * Closing finalizes the statements, then the connection, and last releases the lock.
 */
#include "engine/store/SqliteSaveStore.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Resets a statement however the step ended, so the next call starts clean.
struct StatementReset {
    // Borrowed, not owned: closeDb finalizes it, so a guard must go out of scope before closeDb
    // runs.
    sqlite3_stmt* stmt;
    ~StatementReset() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

bool isDamaged(int rc) {
    // The low byte of an extended result code is its primary code: 779 & 0xff = 11, which is
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isNotWritable(int rc) {
    const int primary = rc & 0xff;
    // I/O errors count here too, so open answers them with a read-only store instead of giving up
    // or moving the file.
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH || primary == SQLITE_IOERR;
}

std::int64_t unixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A file URI for SQLite: every byte outside the unreserved set is percent-encoded.
std::string fileUri(const fs::path& path, const char* query) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file:";
    // Unsigned bytes matter: a negative char would be invalid for isalnum and would index outside
    // hex. A space (0x20) becomes "%20", and "?" becomes "%3F", which would otherwise start the
    // query part early.
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + "?" + query;
}

// Why the folder or the file cannot be written; empty when both can (or the file is missing).
std::string notWritableReason(const fs::path& directory, const fs::path& file) {
    // The folder must be writable as well as the file, because SQLite creates its -wal and -shm
    // files beside the database.
    if (::access(directory.c_str(), W_OK) != 0)
        return "the save folder '" + directory.string() + "' is not writable (" + std::strerror(errno) + ")";
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)
        return "the save file '" + file.string() + "' is not writable (" + std::strerror(errno) + ")";
    return {};
}

}  // namespace

fs::path SqliteSaveStore::defaultDirectory() {
    // Only absolute folders count: a relative one would name another save for every working
    // folder the game is started from (and the base-directory rules say to ignore it).
    auto absolute = [](const char* dir) { return dir && *dir && fs::path(dir).is_absolute(); };
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) return fs::path(xdg) / "glimmerhold";
    const char* home = std::getenv("HOME");
    // Declared outside the if because pw_dir points into this buffer, and home is still read after
    // the block ends.
    std::vector<char> buffer;
    if (!absolute(home)) {
        // Started without a usable HOME (a service, a bare launcher): the account's own home.
        const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        // sysconf gives -1 when the system names no size, so a fixed size is used then.
        buffer.resize(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        home = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found ? found->pw_dir
                                                                                                   : nullptr;
    }
    if (absolute(home)) return fs::path(home) / ".local" / "share" / "glimmerhold";
    // Last resort when no absolute home is known: this one does depend on the working folder.
    return fs::path("save");
}

fs::path SqliteSaveStore::directoryFromSettings(const Settings& settings) {
    // An empty saveDir counts as unset.
    std::string dir = settings.getString("saveDir");
    return dir.empty() ? defaultDirectory() : fs::path(dir);
}

SqliteSaveStore::Opened SqliteSaveStore::openFromSettings(const Settings& settings) {
    Options options;
    // The default in Options doubles as the fallback, so it is written in one place.
    options.busyTimeoutMs = settings.getInt("storeBusyTimeoutMs", options.busyTimeoutMs);
    return open(directoryFromSettings(settings), options);
}

SqliteSaveStore::Opened SqliteSaveStore::open(const fs::path& directory, const Options& options) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    // An error is ignored if the directory is there after all; only a missing folder stops the
    // open.
    if (ec && !fs::is_directory(directory)) {
        return {nullptr, "save store: cannot create the save folder '" + directory.string() + "': " + ec.message(),
                Failure::other};
    }

    // The constructor is private, so make_unique cannot reach it. From here on each early return
    // destroys the store, which closes the connection and drops the lock.
    std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore());
    store->path_ = directory / options.fileName;

    // The lock comes first, so no second copy reads, moves or writes anything meanwhile. In a
    // folder where the lock file cannot even be made, this copy never writes, so it needs none.
    const fs::path lockPath = directory / kLockFileName;
    // O_CLOEXEC keeps the descriptor out of programs started by the game; an inherited copy would
    // hold the lock after the game has ended.
    store->lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so a lock file that can only be read still serves.
    if (store->lockFd_ < 0) store->lockFd_ = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of blocking start-up until
    // the other copy quits.
    if (store->lockFd_ >= 0 && ::flock(store->lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            return {nullptr, "another copy of the game is already using the save folder '" + directory.string() + "'",
                    Failure::inUse};
        }
        Log::warning("save store: the save folder '" + directory.string() + "' cannot be locked (" +
                     std::strerror(err) + ")");
    }

    std::string reason = notWritableReason(directory, store->path_);
    // A known obstacle skips the writable attempt and goes straight to the read-only open below.
    if (reason.empty()) {
        std::string error;
        int rc = store->openWritable(options.busyTimeoutMs, error);
        if (rc != 0 && isDamaged(rc)) {
            // The connection must be closed before the rename, or it would go on using the moved
            // file.
            store->closeDb();
            // Keep the damaged file (and its journal) whole under a name of its own.
            const std::string stamp = ".corrupt-" + std::to_string(unixSeconds());
            fs::path aside = store->path_.string() + stamp;
            // Two moves in the same second would share a name, so a number is added:
            // "save.db.corrupt-1000", then "save.db.corrupt-1000.1".
            for (int n = 1; fs::exists(aside) && n < 100; ++n) aside = store->path_.string() + stamp + "." + std::to_string(n);
            std::error_code moved;
            fs::rename(store->path_, aside, moved);
            // Without the rename the damaged file stays where it is, so the open fails rather than
            // starting over on top of it.
            if (moved) return {nullptr, "save store: '" + store->path_.string() + "' is damaged (" + error +
                                            ") and cannot be moved aside: " + moved.message(), Failure::other};
            // SQLite finds these files by the database's name, so one left behind would sit beside
            // the new database while holding the old one's pages. Either may be absent.
            for (const char* suffix : {"-wal", "-shm"}) {
                std::error_code ignored;
                if (fs::exists(store->path_.string() + suffix, ignored))
                    fs::rename(store->path_.string() + suffix, aside.string() + suffix, ignored);
            }
            store->movedAside_ = aside;
            Log::error("save store: '" + store->path_.string() + "' is damaged (" + error + "); it was moved to '" +
                       aside.string() + "' and a new save file was started");
            // One retry only: if the fresh file fails too, rc falls through to the checks below.
            rc = store->openWritable(options.busyTimeoutMs, error);
        }
        if (rc != 0 && isNotWritable(rc) && !isDamaged(rc)) {
            store->closeDb();
            // Setting reason is what leads to the read-only open below; other codes, such as a
            // busy database, end the open with an error.
            reason = "the save file '" + store->path_.string() + "' cannot be written (" + error + ")";
        } else if (rc != 0) {
            return {nullptr, error, Failure::other};
        }
    }
    if (!reason.empty()) {
        std::string error = store->openReadOnly(options.busyTimeoutMs);
        if (!error.empty()) return {nullptr, error, Failure::other};
        // Set only once the read-only open has worked; from then on save and remove refuse with
        // this text.
        store->readOnly_ = reason;
        Log::error("save store: " + reason + "; this run's progress will not be saved");
    }
    return {std::move(store), {}, Failure::none};
}

int SqliteSaveStore::openWritable(int busyTimeoutMs, std::string& error) {
    // SQLite usually hands back a handle even when opening fails, so db_ may need closing after an
    // error; it stays null when memory ran out.
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const char* what) {
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        error = lastError(what);
        // Zero means ready to the caller, so a failure without a code of its own is turned into
        // SQLITE_ERROR.
        return code == 0 ? SQLITE_ERROR : code;
    };
    if (rc != SQLITE_OK) return fail("open");
    sqlite3_extended_result_codes(db_, 1);
    // Set before the first statement, so that the set-up below also waits for a busy file.
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    // SQLite may quietly open a protected file read-only although write access was requested, so
    // the open's success alone proves nothing.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is write-protected";
        return SQLITE_READONLY;
    }
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT);";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return fail("set up");
    // A damaged page shows here rather than in the middle of a later save.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr) != SQLITE_OK) return fail("check");
    rc = sqlite3_step(check);
    // The text belongs to the statement and is copied before sqlite3_finalize frees it. A run
    // without a row leaves verdict empty, which counts as damage.
    std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(check, 0)
                              ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                              : std::string();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail("check");
    if (verdict != "ok") {
        error = "integrity check: " + verdict;
        return SQLITE_CORRUPT;
    }
    if (sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &select_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_,
                           "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK) {
        return fail("prepare");
    }
    return 0;
}

std::string SqliteSaveStore::openReadOnly(int busyTimeoutMs) {
    std::error_code ec;
    // The empty string means success here, with db_ and select_ left null; load and keysWithPrefix
    // handle that.
    if (!fs::exists(path_, ec)) return {};  // nothing saved yet: every load finds no record
    // A plain read-only open reads the journal too; a folder where SQLite cannot make its
    // shared-memory file needs the file opened as unchanging instead.
    for (bool immutable : {false, true}) {
        // Clears whatever the previous round left open, even after a failed open.
        closeDb();
        const std::string uri = fileUri(path_, immutable ? "mode=ro&immutable=1" : "mode=ro");
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) continue;
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        if (sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &select_, nullptr) != SQLITE_OK) continue;
        StatementReset reset{select_};
        sqlite3_bind_text(select_, 1, "", 0, SQLITE_STATIC);
        // A trial lookup makes SQLite read the table. Its answer is irrelevant: a row or no row
        // both prove that the file can be read.
        const int rc = sqlite3_step(select_);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return {};
    }
    // The message belongs to the connection, so it is fetched before closeDb.
    std::string error = lastError("read-only open");
    closeDb();
    return error;
}

void SqliteSaveStore::closeDb() {
    // Statements go first, since sqlite3_close refuses a connection that still has some. These
    // calls accept null, and the pointers are cleared afterwards, so closeDb can run repeatedly.
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
    select_ = upsert_ = nullptr;
    db_ = nullptr;
}

SqliteSaveStore::~SqliteSaveStore() {
    closeDb();
    // Released after the database is closed, so the next copy cannot get in while this one is
    // still finishing.
    if (lockFd_ >= 0) ::close(lockFd_);  // closing drops the lock
}

std::string SqliteSaveStore::lastError(const char* what) const {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return "save store '" + path_.string() + "': " + what + " failed: " + message;
}

StoreLoad SqliteSaveStore::load(const std::string& key) {
    // No statement means a read-only store without a file, so the key has no record and this is no
    // error.
    if (!select_) return {};
    StatementReset reset{select_};
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return {std::nullopt, lastError("read")};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    // Asked for after sqlite3_column_text, so it is the byte length of that text; using it keeps
    // any zero bytes inside a record.
    int size = sqlite3_column_bytes(select_, 0);
    // A stored NULL reads as an empty record rather than as no record.
    return {std::string(text ? text : "", static_cast<std::size_t>(size)), {}};
}

StoreSave SqliteSaveStore::save(const std::string& key, const std::string& text) {
    if (!readOnly_.empty()) return {"save store: read-only: " + readOnly_};
    if (!upsert_) return {"save store '" + path_.string() + "': not open"};
    StatementReset reset{upsert_};
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    // No transaction is open around the upsert, so SQLITE_DONE means it has been committed by
    // itself.
    if (sqlite3_step(upsert_) != SQLITE_DONE) return {lastError("write")};
    return {};
}

std::vector<std::string> SqliteSaveStore::keysWithPrefix(const std::string& prefix) {
    std::vector<std::string> keys;
    if (!db_) return keys;
    sqlite3_stmt* stmt = nullptr;
    // substr rather than LIKE or GLOB: no character of the prefix is a pattern.
    if (sqlite3_prepare_v2(db_, "SELECT key FROM kv WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key", -1, &stmt,
                           nullptr) != SQLITE_OK)
        return keys;
    // With the prefix "a_", "a_1" matches but "ab1" does not, whereas LIKE would take the
    // underscore for any character.
    sqlite3_bind_text(stmt, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return keys;
}

StoreSave SqliteSaveStore::remove(const std::string& key) {
    if (!readOnly_.empty()) return {"save store: read-only: " + readOnly_};
    if (!db_) return {"save store '" + path_.string() + "': not open"};
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &stmt, nullptr) != SQLITE_OK)
        return {lastError("remove")};
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    // Deleting a key that has no row also ends in SQLITE_DONE, so it succeeds.
    if (rc != SQLITE_DONE) return {lastError("remove")};
    return {};
}

}  // namespace engine
