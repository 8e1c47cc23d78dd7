// Crash safety of the save: a child process saves the whole record over and over on a real
// store and reports each save that returned done; it is killed with SIGKILL at a random moment
// (while opening, loading, writing or between writes), 200 times on one folder. After every
// kill the record must load whole and be no older than the last save reported done.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/player/NativeData.h"
#include "data/player/NativeDataCodec.h"
#include "data/tables/TableData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteSaveStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTrials = 200;
constexpr int kBagSize = 400;  // a record of about 12 KB, so a kill often lands mid-write

// The child: load the record, then save it with gold counting up, reporting each done save's
// gold on the pipe. Never returns.
[[noreturn]] void saveForever(const fs::path& dir, int report) {
    engine::ManualClock clock;
    engine::Engine engine{engine::Engine::Config{&clock, true}};
    auto opened = engine::SqliteSaveStore::open(dir);
    if (!opened.store) ::_exit(2);
    auto record = NativeData::create(opened.store.get());
    if (record->equipBagList.size() < kBagSize) {
        for (int i = 0; i < kBagSize; ++i) {
            const TEquip& e = TableData::TEquipArr[static_cast<std::size_t>(i) % TableData::TEquipArr.size()];
            record->equipBagList.push_back(SaveEquipData::create(e.id, 1 + i % 7));
        }
    }
    for (;;) {
        record->goldNum += 1;
        NativeData::isSave = true;
        record->saveData();
        if (NativeData::isSave) ::_exit(3);
        const int gold = record->goldNum;
        if (::write(report, &gold, sizeof gold) != sizeof gold) ::_exit(4);
    }
}

TEST(SaveKill, TheRecordIsWholeAndNeverOlderThanTheLastSaveReportedDone) {
    engine::Log::setEcho(false);
    TableData::init();
    const fs::path dir = fs::path(::testing::TempDir()) / ("save-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::mt19937 rng(20261229);
    std::uniform_int_distribution<int> delayUs(0, 60'000);

    int lastDone = 0;  // gold of the last save any child reported done
    int killedMidRun = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(trial);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(dir, fds[1]);
        }
        ::close(fds[1]);
        // Every other trial waits for the child's first done save, so that however slow the
        // machine, half the kills land among the saves; the rest may land anywhere from the
        // start on.
        if (trial % 2 == 1) {
            pollfd first{fds[0], POLLIN, 0};
            ASSERT_EQ(::poll(&first, 1, 10'000), 1) << "the child reported no save";
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng) / 3));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        // Every report written before the kill is in the pipe now.
        int gold = 0;
        bool reported = false;
        while (::read(fds[0], &gold, sizeof gold) == sizeof gold) {
            lastDone = gold;
            reported = true;
        }
        ::close(fds[0]);
        killedMidRun += reported;

        auto opened = engine::SqliteSaveStore::open(dir);
        ASSERT_TRUE(opened.store) << opened.error;
        ASSERT_TRUE(opened.store->movedAside().empty()) << "the store was found damaged";
        auto loaded = opened.store->load(NativeData::kSaveKey);
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        if (!loaded.text) {
            ASSERT_EQ(lastDone, 0) << "the record is gone";
            continue;
        }
        NativeData record;
        auto read = NativeDataCodec::read(*loaded.text, record);
        ASSERT_TRUE(read.readable) << read.error;
        ASSERT_TRUE(read.skipped.empty());
        ASSERT_GE(record.goldNum, lastDone);
        // At most the one save that was under way when the kill came is beyond the reports.
        ASSERT_LE(record.goldNum, lastDone + 1);
        if (record.goldNum > 0) {
            ASSERT_EQ(record.equipBagList.size(), static_cast<std::size_t>(kBagSize));
        }
        lastDone = record.goldNum;  // the next child counts on from what is stored
    }
    // At least the waiting half fell among the saves.
    EXPECT_GE(killedMidRun, kTrials / 2);
    fs::remove_all(dir);
}

}  // namespace
