/*
 * Puts the SQLite save store through reopening, failed writes, a killed process, damaged files,
 * read-only folders and a second copy of the program, then checks the in-memory store's staged
 * failures. Each fixture test works in its own folder, where the store keeps save.db. Since an
 * open store keeps others out of its folder, tests close one, by a block's end or reset(), before
 * opening the next. Results carry either a store or an error text, so the store is asserted before
 * it is used.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <sqlite3.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/settings/Settings.h"
#include "engine/store/MemorySaveStore.h"
#include "engine/store/SqliteSaveStore.h"
#include "support/Unprivileged.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SqliteSaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs going on at the same time out of each other's
        // folders. The folder is only cleared here, not made: open() creates it, and tests that
        // place files in it first create it themselves.
        dir = fs::path(::testing::TempDir()) /
              ("store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(SqliteSaveStoreTest, KeepsRecordsAcrossReopeningInANewDirectory) {
    // The s suffix makes a std::string with its full length, so the zero byte inside is part of
    // the record. A plain literal would end there, and the test would miss a store that cuts text
    // at a zero.
    const std::string record = "{\"goldNum\":12,\"name\":\"冒险者\",\"nul\":\"a\0b\"}"s;
    {
        auto opened = SqliteSaveStore::open(dir / "nested");
        ASSERT_TRUE(opened.store) << opened.error;
        auto empty = opened.store->load("NativeData");
        EXPECT_TRUE(empty.ok());
        // A key that was never saved is a successful load without text, so a new player can be
        // told from a read failure.
        EXPECT_FALSE(empty.text);
        ASSERT_TRUE(opened.store->save("NativeData", "old"));
        ASSERT_TRUE(opened.store->save("NativeData", record));
        ASSERT_TRUE(opened.store->save("other", ""));
    }
    auto reopened = SqliteSaveStore::open(dir / "nested");
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->load("NativeData").text, record);
    // An empty record is still a record: the text is present and empty, unlike a missing key.
    EXPECT_EQ(reopened.store->load("other").text, "");
    // Keys are data, never SQL.
    ASSERT_TRUE(reopened.store->save("x'); DROP TABLE kv; --", "v"));
    // Reading the old record again shows that the kv table outlived the quote and the DROP in that
    // key.
    EXPECT_EQ(reopened.store->load("NativeData").text, record);
}

TEST_F(SqliteSaveStoreTest, DirectoryComesFromSettings) {
    Settings s([](const std::string&) { return std::nullopt; });
    s.set("saveDir", (dir / "from-settings").string());
    auto opened = SqliteSaveStore::openFromSettings(s);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->path(), dir / "from-settings" / "save.db");
}

// Where the save lies when no setting names it. A relative folder in the environment would give
// another save for every folder the game is started from, so it is passed over.
TEST(SqliteSaveStoreDefault, TheDefaultFolderIsAbsoluteWhateverTheEnvironment) {
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    };
    Saved saved[] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
    // Values are copied into strings because the setenv calls below may invalidate the pointers
    // getenv returned.
    for (Saved& s : saved)
        if (const char* v = std::getenv(s.name)) s.value = v;
    // The account's home folder from the user database is the last resort, used when neither
    // variable holds an absolute path.
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const fs::path accountHome = fs::path(account->pw_dir) / ".local" / "share" / "glimmerhold";
    struct Case {
        const char* xdg;   // null: unset
        const char* home;  // null: unset
        fs::path expected;
    };
    // Unset, empty and relative are treated alike at each level: XDG_DATA_HOME first, then HOME,
    // then the account. Only the first level goes without the .local/share part.
    const Case cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/glimmerhold"},
        {nullptr, "/home/player", "/home/player/.local/share/glimmerhold"},
        {"", "/home/player", "/home/player/.local/share/glimmerhold"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/glimmerhold"},
        {nullptr, nullptr, accountHome},
        {nullptr, "relative/home", accountHome},
        {"relative/xdg", "", accountHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
        c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(SqliteSaveStore::defaultDirectory(), c.expected);
    }
    // The loop uses EXPECT, which does not leave the test, so this restore is reached even after a
    // mismatch. Variables that were unset at the start are unset again.
    for (const Saved& s : saved) s.value ? ::setenv(s.name, s.value->c_str(), 1) : ::unsetenv(s.name);
}

TEST_F(SqliteSaveStoreTest, ReportsFailureToOpenAndToWrite) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    // The parent is a regular file, so the folder cannot be created, whatever the user's rights.
    auto blocked = SqliteSaveStore::open(dir / "file" / "below");
    EXPECT_FALSE(blocked.store);
    EXPECT_NE(blocked.error.find("cannot create the save folder"), std::string::npos) << blocked.error;

    SqliteSaveStore::Options options;
    // Keeps the blocked save below short: it gives up after about 50 ms of waiting for the lock.
    options.busyTimeoutMs = 50;
    auto opened = SqliteSaveStore::open(dir, options);
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_TRUE(opened.store->save("NativeData", "before"));

    // Another process holding the file for writing past the busy time-out.
    sqlite3* other = nullptr;
    // A raw SQLite connection does not go through the store's own check for a second copy, so it
    // can open the file and compete for the write lock.
    ASSERT_EQ(sqlite3_open(opened.store->path().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and holds it until the ROLLBACK, which also
    // discards the inserted row.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('lock', 'x');", nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto failed = opened.store->save("NativeData", "after");
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.find("write failed"), std::string::npos) << failed.error;
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The refused save must leave the earlier record as it was.
    EXPECT_EQ(opened.store->load("NativeData").text, "before");
    EXPECT_TRUE(opened.store->save("NativeData", "after"));  // the statement is usable again
    EXPECT_EQ(opened.store->load("NativeData").text, "after");
}

// Each record says how long it is, so a torn one is recognised.
std::string recordFor(long n) {
    std::string pad(1000 + (n * 7919) % 50000, static_cast<char>('a' + n % 26));
    return std::to_string(n) + ":" + std::to_string(pad.size()) + ":" + pad;
}

TEST_F(SqliteSaveStoreTest, ARecordSurvivesTheProcessKilledMidStreamOfSaves) {
    fs::create_directories(dir);
    {
        // The block closes this store before the fork: a SQLite connection must not be carried
        // into a child process, and the child could not open the folder while it was held.
        auto first = SqliteSaveStore::open(dir);
        ASSERT_TRUE(first.store) << first.error;
        ASSERT_TRUE(first.store->save("NativeData", recordFor(0)));
    }
    const fs::path progress = dir / "progress";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = SqliteSaveStore::open(dir);
        // _exit ends the child without running the test program's exit handlers. The codes 2 and 3
        // tell a failed open from a failed save.
        if (!opened.store) ::_exit(2);
        for (long n = 1;; ++n) {
            if (!opened.store->save("NativeData", recordFor(n))) ::_exit(3);
            // Written once save 20 has returned, which tells the parent that at least twenty
            // records are stored. The child goes on saving until it is killed.
            if (n == 20) std::ofstream(progress) << "saving";
        }
    }
    // Waits up to 500 x 10 ms, five seconds, for the child's sign.
    for (int i = 0; i < 500 && !fs::exists(progress); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Lets further saves run, so the kill lands somewhere in the stream and not right after the
    // sign.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // kill also succeeds on a child that has exited but not been waited for, so only the status
    // shows that the signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

    auto opened = SqliteSaveStore::open(dir);
    ASSERT_TRUE(opened.store) << opened.error;
    auto loaded = opened.store->load("NativeData");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    ASSERT_TRUE(loaded.text);
    long n = std::stol(loaded.text->substr(0, loaded.text->find(':')));
    // Which save was last is a matter of timing, but none that had returned before the sign may be
    // lost.
    EXPECT_GE(n, 20);
    // Comparing with the rebuilt record catches a mix of two saves as well as a short one.
    EXPECT_EQ(*loaded.text, recordFor(n));
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SqliteSaveStoreTest, ASecondStoreOnTheSameFolderIsRefusedWhileTheFirstIsOpen) {
    auto first = SqliteSaveStore::open(dir);
    ASSERT_TRUE(first.store) << first.error;
    ASSERT_TRUE(first.store->save("NativeData", "6000 gold"));

    auto second = SqliteSaveStore::open(dir);
    EXPECT_FALSE(second.store);
    // The caller can tell "another copy is running" from other failures without reading the error
    // text.
    EXPECT_EQ(second.failure, SqliteSaveStore::Failure::inUse);
    EXPECT_NE(second.error.find(dir.string()), std::string::npos) << second.error;
    // The first copy goes on saving; nothing of the second reached the file.
    ASSERT_TRUE(first.store->save("NativeData", "6100 gold"));
    // Closing the first store frees the folder for the next open.
    first.store.reset();

    auto later = SqliteSaveStore::open(dir);
    ASSERT_TRUE(later.store) << later.error;
    EXPECT_EQ(later.store->load("NativeData").text, "6100 gold");
}

TEST_F(SqliteSaveStoreTest, AFileThatIsNotADatabaseIsMovedAsideWholeAndAFreshStoreSaves) {
    fs::create_directories(dir);
    std::string junk(4096, '\0');
    std::uint32_t x = 12345;
    // Fills the file with scrambled bytes that are the same on every run; the unsigned 32-bit
    // product wraps by definition, and the top byte of each step is used.
    for (char& c : junk) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    std::ofstream(dir / "save.db", std::ios::binary) << junk;

    auto opened = SqliteSaveStore::open(dir);
    ASSERT_TRUE(opened.store) << opened.error;
    const fs::path aside = opened.store->movedAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), dir);
    EXPECT_TRUE(aside.filename().string().starts_with("save.db.corrupt-")) << aside;
    // The player's file is renamed or copied whole, so nothing that might be recovered from it is
    // lost.
    EXPECT_EQ(fileBytes(aside), junk);
    EXPECT_TRUE(opened.store->readOnlyReason().empty());
    ASSERT_TRUE(opened.store->save("NativeData", "new player"));
    opened.store.reset();

    auto reopened = SqliteSaveStore::open(dir);
    ASSERT_TRUE(reopened.store) << reopened.error;
    // movedAside speaks of this opening only: the fresh file was good, so nothing was moved this
    // time.
    EXPECT_TRUE(reopened.store->movedAside().empty());
    EXPECT_EQ(reopened.store->load("NativeData").text, "new player");
}

TEST_F(SqliteSaveStoreTest, ADamagedPageIsFoundAtOpenAndTheFileMovedAside) {
    {
        auto opened = SqliteSaveStore::open(dir);
        ASSERT_TRUE(opened.store) << opened.error;
        // 200 values of 500 bytes are about 100,000 bytes, which puts the range overwritten below
        // well inside the file.
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(opened.store->save("k" + std::to_string(i), std::string(500, 'v')));
    }
    // Scribble over the middle of the file, leaving its header intact.
    std::string bytes = fileBytes(dir / "save.db");
    ASSERT_GT(bytes.size(), 16384u);
    // Overwrites 4096 bytes from offset 8192. SQLite's header takes the first 100 bytes, so the
    // file still looks like a database, and looking at the header alone would not reveal the
    // damage.
    for (std::size_t i = 8192; i < 12288; ++i) bytes[i] = static_cast<char>(i * 31);
    std::ofstream(dir / "save.db", std::ios::binary | std::ios::trunc) << bytes;

    auto opened = SqliteSaveStore::open(dir);
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_FALSE(opened.store->movedAside().empty());
    EXPECT_EQ(fileBytes(opened.store->movedAside()), bytes);
    EXPECT_TRUE(opened.store->save("NativeData", "x"));
}

TEST_F(SqliteSaveStoreTest, AReadOnlyFolderLoadsTheRecordAndRefusesSaves) {
    {
        auto opened = SqliteSaveStore::open(dir);
        ASSERT_TRUE(opened.store) << opened.error;
        ASSERT_TRUE(opened.store->save("NativeData", "12345 gold"));
    }
    const std::string before = fileBytes(dir / "save.db");
    // The folder and the file belong to the test's user; the check runs as another.
    const int result = testsupport::runUnprivileged([&] {
        auto opened = SqliteSaveStore::open(dir);
        if (!opened.store) return 1;
        if (opened.store->readOnlyReason().find(dir.string()) == std::string::npos) return 2;
        if (opened.store->load("NativeData").text != "12345 gold") return 3;
        if (opened.store->save("NativeData", "0 gold").ok()) return 4;
        if (opened.store->remove("NativeData").ok()) return 5;
        // A second copy is still kept out.
        if (SqliteSaveStore::open(dir).failure != SqliteSaveStore::Failure::inUse) return 6;
        return 0;
    });
    EXPECT_EQ(result, 0);
    // Loading, the refused save and the refused removal must leave every byte of the file alone.
    EXPECT_EQ(fileBytes(dir / "save.db"), before);
}

TEST_F(SqliteSaveStoreTest, AFolderThatCannotBeMadeIsAnError) {
    fs::create_directories(dir);
    const int result = testsupport::runUnprivileged([&] {
        auto opened = SqliteSaveStore::open(dir / "below");
        // 1 means the open succeeded or was reported as a folder in use; 2 means the error text
        // was wrong.
        if (opened.store || opened.failure != SqliteSaveStore::Failure::other) return 1;
        return opened.error.find("cannot create the save folder") == std::string::npos ? 2 : 0;
    });
    EXPECT_EQ(result, 0);
}

TEST_F(SqliteSaveStoreTest, ListsAndRemovesKeysByPrefixTakingNoCharacterAsAPattern) {
    auto opened = SqliteSaveStore::open(dir);
    ASSERT_TRUE(opened.store) << opened.error;
    for (const char* key : {"a.1", "a.2", "a%3", "a_4", "b.1"}) ASSERT_TRUE(opened.store->save(key, "v"));
    EXPECT_EQ(opened.store->keysWithPrefix("a."), (std::vector<std::string>{"a.1", "a.2"}));
    // In an SQL LIKE pattern % matches any run of characters, so "a%" would have returned all four
    // keys that begin with a.
    EXPECT_EQ(opened.store->keysWithPrefix("a%"), (std::vector<std::string>{"a%3"}));
    ASSERT_TRUE(opened.store->remove("a.1"));
    // Removing a key that is not there counts as success.
    ASSERT_TRUE(opened.store->remove("absent"));
    EXPECT_EQ(opened.store->keysWithPrefix("a."), (std::vector<std::string>{"a.2"}));
}

TEST(MemorySaveStore, FailsTheNextSavesAndLoadsAsToldAndKeepsTheOldRecord) {
    MemorySaveStore store;
    ASSERT_TRUE(store.save("NativeData", "v1"));
    // The counter covers the next two saves, v2 and v3; v4 then goes through without a reset.
    store.failNextSaves(2);
    EXPECT_FALSE(store.save("NativeData", "v2").ok());
    auto second = store.save("NativeData", "v3");
    EXPECT_FALSE(second.ok());
    EXPECT_FALSE(second.error.empty());
    EXPECT_EQ(store.load("NativeData").text, "v1");
    EXPECT_TRUE(store.save("NativeData", "v4"));
    // Counts the saves that succeeded, v1 and v4, not the two that failed.
    EXPECT_EQ(store.saveCount(), 2);

    store.failNextLoads(1);
    auto failed = store.load("NativeData");
    EXPECT_FALSE(failed.ok());
    // A failed load and an absent key both come without text; ok() tells them apart.
    EXPECT_FALSE(failed.text);
    EXPECT_EQ(store.load("NativeData").text, "v4");
    EXPECT_FALSE(store.load("absent").text);
}

}  // namespace
}  // namespace engine
