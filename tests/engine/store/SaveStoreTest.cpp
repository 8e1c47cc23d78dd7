#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/settings/Settings.h"
#include "engine/store/MemorySaveStore.h"
#include "engine/store/SqliteSaveStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SqliteSaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(SqliteSaveStoreTest, KeepsRecordsAcrossReopeningInANewDirectory) {
    const std::string record = "{\"goldNum\":12,\"name\":\"冒险者\",\"nul\":\"a\0b\"}"s;
    {
        auto opened = SqliteSaveStore::open(dir / "nested");
        ASSERT_TRUE(opened.store) << opened.error;
        auto empty = opened.store->load("NativeData");
        EXPECT_TRUE(empty.ok());
        EXPECT_FALSE(empty.text);
        ASSERT_TRUE(opened.store->save("NativeData", "old"));
        ASSERT_TRUE(opened.store->save("NativeData", record));
        ASSERT_TRUE(opened.store->save("other", ""));
    }
    auto reopened = SqliteSaveStore::open(dir / "nested");
    ASSERT_TRUE(reopened.store) << reopened.error;
    EXPECT_EQ(reopened.store->load("NativeData").text, record);
    EXPECT_EQ(reopened.store->load("other").text, "");
    // Keys are data, never SQL.
    ASSERT_TRUE(reopened.store->save("x'); DROP TABLE kv; --", "v"));
    EXPECT_EQ(reopened.store->load("NativeData").text, record);
}

TEST_F(SqliteSaveStoreTest, DirectoryComesFromSettings) {
    Settings s([](const std::string&) { return std::nullopt; });
    s.set("saveDir", (dir / "from-settings").string());
    auto opened = SqliteSaveStore::openFromSettings(s);
    ASSERT_TRUE(opened.store) << opened.error;
    EXPECT_EQ(opened.store->path(), dir / "from-settings" / "save.db");
}

TEST_F(SqliteSaveStoreTest, ReportsFailureToOpenAndToWrite) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    auto blocked = SqliteSaveStore::open(dir / "file" / "below");
    EXPECT_FALSE(blocked.store);
    EXPECT_NE(blocked.error.find("cannot create the save folder"), std::string::npos) << blocked.error;

    SqliteSaveStore::Options options;
    options.busyTimeoutMs = 50;
    auto opened = SqliteSaveStore::open(dir, options);
    ASSERT_TRUE(opened.store) << opened.error;
    ASSERT_TRUE(opened.store->save("NativeData", "before"));

    // Another process holding the file for writing past the busy time-out.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(opened.store->path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('lock', 'x');", nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto failed = opened.store->save("NativeData", "after");
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.find("write failed"), std::string::npos) << failed.error;
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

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
        auto first = SqliteSaveStore::open(dir);
        ASSERT_TRUE(first.store) << first.error;
        ASSERT_TRUE(first.store->save("NativeData", recordFor(0)));
    }
    const fs::path progress = dir / "progress";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto opened = SqliteSaveStore::open(dir);
        if (!opened.store) ::_exit(2);
        for (long n = 1;; ++n) {
            if (!opened.store->save("NativeData", recordFor(n))) ::_exit(3);
            if (n == 20) std::ofstream(progress) << "saving";
        }
    }
    for (int i = 0; i < 500 && !fs::exists(progress); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

    auto opened = SqliteSaveStore::open(dir);
    ASSERT_TRUE(opened.store) << opened.error;
    auto loaded = opened.store->load("NativeData");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    ASSERT_TRUE(loaded.text);
    long n = std::stol(loaded.text->substr(0, loaded.text->find(':')));
    EXPECT_GE(n, 20);
    EXPECT_EQ(*loaded.text, recordFor(n));
}

TEST(MemorySaveStore, FailsTheNextSavesAndLoadsAsToldAndKeepsTheOldRecord) {
    MemorySaveStore store;
    ASSERT_TRUE(store.save("NativeData", "v1"));
    store.failNextSaves(2);
    EXPECT_FALSE(store.save("NativeData", "v2").ok());
    auto second = store.save("NativeData", "v3");
    EXPECT_FALSE(second.ok());
    EXPECT_FALSE(second.error.empty());
    EXPECT_EQ(store.load("NativeData").text, "v1");
    EXPECT_TRUE(store.save("NativeData", "v4"));
    EXPECT_EQ(store.saveCount(), 2);

    store.failNextLoads(1);
    auto failed = store.load("NativeData");
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.text);
    EXPECT_EQ(store.load("NativeData").text, "v4");
    EXPECT_FALSE(store.load("absent").text);
}

}  // namespace
}  // namespace engine
