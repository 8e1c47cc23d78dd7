#include "engine/store/SqliteSaveStore.h"

#include <cstdlib>
#include <system_error>

#include <sqlite3.h>

#include "engine/settings/Settings.h"

namespace engine {
namespace {

// Resets a statement however the step ended, so the next call starts clean.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

std::filesystem::path SqliteSaveStore::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "glimmerhold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "glimmerhold";
    return std::filesystem::path("save");
}

SqliteSaveStore::Opened SqliteSaveStore::openFromSettings(const Settings& settings) {
    Options options;
    options.busyTimeoutMs = settings.getInt("storeBusyTimeoutMs", options.busyTimeoutMs);
    std::string dir = settings.getString("saveDir");
    return open(dir.empty() ? defaultDirectory() : std::filesystem::path(dir), options);
}

SqliteSaveStore::Opened SqliteSaveStore::open(const std::filesystem::path& directory, const Options& options) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) return {nullptr, "save store: cannot create directory '" + directory.string() + "': " + ec.message()};

    std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore());
    store->path_ = directory / options.fileName;
    int rc = sqlite3_open_v2(store->path_.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return {nullptr, store->lastError("open")};
    sqlite3_extended_result_codes(store->db_, 1);
    sqlite3_busy_timeout(store->db_, options.busyTimeoutMs);

    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT);";
    if (sqlite3_exec(store->db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return {nullptr, store->lastError("set up")};
    if (sqlite3_prepare_v2(store->db_, "SELECT value FROM kv WHERE key = ?1", -1, &store->select_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(store->db_,
                           "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &store->upsert_, nullptr) != SQLITE_OK) {
        return {nullptr, store->lastError("prepare")};
    }
    return {std::move(store), {}};
}

SqliteSaveStore::~SqliteSaveStore() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

std::string SqliteSaveStore::lastError(const char* what) const {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return "save store '" + path_.string() + "': " + what + " failed: " + message;
}

StoreLoad SqliteSaveStore::load(const std::string& key) {
    StatementReset reset{select_};
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return {std::nullopt, lastError("read")};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    int size = sqlite3_column_bytes(select_, 0);
    // A stored NULL reads as an empty record rather than as no record.
    return {std::string(text ? text : "", static_cast<std::size_t>(size)), {}};
}

StoreSave SqliteSaveStore::save(const std::string& key, const std::string& text) {
    StatementReset reset{upsert_};
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(upsert_) != SQLITE_DONE) return {lastError("write")};
    return {};
}

}  // namespace engine
