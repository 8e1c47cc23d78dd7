// The ordinary mishaps that used to cost a player their progress: a damaged or repaired record,
// a store that only reads, a second copy of the game, times from the future, a clock set back
// and forth. Each plays launches of the game on one store, as a player would.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/util/DataTool.h"
#include "data/player/NativeDataCodec.h"
#include "data/tables/TConstant.h"
#include "engine/settings/Settings.h"
#include "engine/store/SqliteSaveStore.h"
#include "support/PlayerDataFixture.h"

namespace {

using Json = nlohmann::ordered_json;

// The store of one launch, on the one "disk" the launches share.
class DiskStore : public engine::SaveStore {
public:
    explicit DiskStore(engine::MemorySaveStore& disk) : disk_(disk) {}
    engine::StoreLoad load(const std::string& key) override { return disk_.load(key); }
    engine::StoreSave save(const std::string& key, const std::string& text) override { return disk_.save(key, text); }
    std::vector<std::string> keysWithPrefix(const std::string& prefix) override { return disk_.keysWithPrefix(prefix); }
    engine::StoreSave remove(const std::string& key) override { return disk_.remove(key); }
    std::string readOnlyReason() const override { return disk_.readOnlyReason(); }

private:
    engine::MemorySaveStore& disk_;
};

class SaveMishapsTest : public testsupport::PlayerDataFixture {
protected:
    // A launch of the game on the disk, with the device clock at deviceMs.
    DataMgr& launch(std::optional<std::int64_t> deviceMs = std::nullopt) {
        if (deviceMs) clock.wall = *deviceMs;
        // The previous launch's manager (the fixture's, at first) goes, as the game's process
        // would.
        Game::dataMgr = Game::create<DataMgr>();
        game = Game::dataMgr.get();
        game->useSaveStore(std::make_unique<DiskStore>(disk));
        game->Init();
        return *game;
    }
    void endFrame() {
        if (NativeData::isSave) game->nativeData->saveData();
    }
    NativeData& rec() { return *game->nativeData; }
    std::string stored() { return disk.records().at(NativeData::kSaveKey); }
    std::vector<std::string> keys(const std::string& prefix) { return disk.keysWithPrefix(prefix); }

    // A valid stored record (a new player's) with some fields replaced.
    static std::string recordWith(const std::function<void(Json&)>& patch) {
        auto fresh = NativeData::create(nullptr);
        NativeData::isSave = false;
        Json j = Json::parse(NativeDataCodec::write(*fresh));
        j["skillBoxList"] = Json::parse(R"([{"id":1,"element":1},{"id":2,"element":3},{"id":3,"element":5}])");
        patch(j);
        return j.dump();
    }

    // 10 March, 9:00, online: the day signed, power at 10 from then on, seven videos watched.
    void playTheTenthOfMarch() {
        launch(localMs(2026, 3, 10, 9));
        game->acceptServerTime(localMs(2026, 3, 10, 9));
        ASSERT_TRUE(game->signTheDay());
        rec().powerNum = 10;
        rec().setPowerBackTime(localMs(2026, 3, 10, 9) / 1000);
        rec().dayAdsCount = 7;
        endFrame();
        heard.clear();
    }

    // Online again at 10:00 the same day: an hour's power and nothing of the day a second time.
    void expectTheTenthOfMarchAtTen() {
        game->acceptServerTime(localMs(2026, 3, 10, 10));
        game->checkPowerBack();
        EXPECT_EQ(heardCount(EEvent::newDay), 0);
        EXPECT_EQ(heardCount(EEvent::canSign), 0);
        EXPECT_EQ(rec().dayAdsCount, 7);
        EXPECT_EQ(rec().powerNum, 16);  // an hour's regeneration, not a refill
        EXPECT_FALSE(game->canSignToday());
    }

    engine::MemorySaveStore disk;
    DataMgr* game = nullptr;  // owned by Game::dataMgr
};

struct RepairCase {
    const char* what;
    std::function<void(Json&)> patch;
    std::function<void(const NativeData&)> check;
};

TEST_F(SaveMishapsTest, ARepairedRecordIsCopiedWholeBeforeItsFirstSaveAndRepairedOnlyOnce) {
    const std::vector<RepairCase> cases = {
        {"a text where a number belongs",
         [](Json& j) {
             j["goldNum"] = "12345";
             j["crystalNum"] = 77;
         },
         [](const NativeData& d) {
             EXPECT_EQ(d.goldNum, 0);
             EXPECT_EQ(d.crystalNum, 78);
         }},
        {"a misnamed key",
         [](Json& j) {
             j.erase("goldNum");
             j["goldNumm"] = 12345;
         },
         [](const NativeData& d) { EXPECT_EQ(d.goldNum, 0); }},
        {"a level out of range", [](Json& j) { j["playerLevel"] = 999; },
         [](const NativeData& d) { EXPECT_EQ(d.playerLevel, 60); }},
        {"a skill beyond the level cap (a later version's)", [](Json& j) { j["ownSkillDic"][0][1]["level"] = 35; },
         [](const NativeData& d) { EXPECT_EQ(d.ownSkillDic.begin()->second->level, TConstant::skillMaxLevel); }},
        {"a volume above full", [](Json& j) { j["musicVolume"] = 1.5; },
         [](const NativeData& d) { EXPECT_EQ(d.musicVolume, 1.0f); }},
        {"no nativeId", [](Json& j) { j.erase("nativeId"); },
         [](const NativeData& d) { EXPECT_EQ(d.nativeId.size(), 24u); }},
        {"a nativeId that is not a text", [](Json& j) { j["nativeId"] = 5; },
         [](const NativeData& d) { EXPECT_EQ(d.nativeId.size(), 24u); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        disk = engine::MemorySaveStore();
        const std::string original = recordWith(c.patch);
        disk.put(NativeData::kSaveKey, original);

        launch();
        rec().changePlayerCrystal(1);
        endFrame();
        c.check(rec());
        ASSERT_NE(stored(), original);
        const auto copies = keys(NativeData::kRepairedPrefix);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0], NativeData::kRepairedPrefix + std::to_string(clock.wall / 1000));
        EXPECT_EQ(disk.records().at(copies[0]), original);  // byte for byte

        // The next launch reads the repaired record: no repair, no further copy, one identity.
        const std::string id = rec().nativeId;
        const std::string written = stored();
        clock.advance(60);
        launch();
        rec().changePlayerCrystal(1);
        endFrame();
        EXPECT_EQ(rec().nativeId, id);
        EXPECT_EQ(keys(NativeData::kRepairedPrefix).size(), 1u);
        EXPECT_NE(stored(), written);
    }
}

TEST_F(SaveMishapsTest, OnlyTheNewestThreeRepairedCopiesStay) {
    std::vector<std::string> originals;
    for (int n = 0; n < 5; ++n) {
        originals.push_back(recordWith([n](Json& j) { j["goldNum"] = "gold " + std::to_string(n); }));
        disk.put(NativeData::kSaveKey, originals.back());
        launch();
        NativeData::isSave = true;
        endFrame();
        clock.advance(100);
    }
    const auto copies = keys(NativeData::kRepairedPrefix);
    ASSERT_EQ(copies.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(disk.records().at(copies[i]), originals[i + 2]);

    // Those were stamped by a clock set ahead, now put right: the new copy still stays, beside
    // the newest two of the others.
    const std::string late = recordWith([](Json& j) { j["goldNum"] = "gold after the clock"; });
    disk.put(NativeData::kSaveKey, late);
    launch(clock.wall - 3'600'000);
    NativeData::isSave = true;
    endFrame();
    const auto kept = keys(NativeData::kRepairedPrefix);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(disk.records().at(NativeData::kRepairedPrefix + std::to_string(clock.wall / 1000)), late);
    EXPECT_EQ(disk.records().count(copies[0]), 0u);
    EXPECT_EQ(disk.records().at(copies[1]), originals[3]);
    EXPECT_EQ(disk.records().at(copies[2]), originals[4]);
}

TEST_F(SaveMishapsTest, WhenTheCopyCannotBeMadeTheRecordIsNotOverwrittenAndTheSaveIsTriedAgain) {
    const std::string original = recordWith([](Json& j) { j["goldNum"] = "12345"; });
    disk.put(NativeData::kSaveKey, original);
    launch();
    disk.failNextSaves(1);
    rec().changePlayerGold(10);
    endFrame();
    EXPECT_EQ(stored(), original);
    EXPECT_TRUE(NativeData::isSave);
    endFrame();
    EXPECT_FALSE(NativeData::isSave);
    EXPECT_EQ(Json::parse(stored())["goldNum"], 10);
    EXPECT_EQ(disk.records().at(keys(NativeData::kRepairedPrefix).at(0)), original);
}

TEST_F(SaveMishapsTest, ARecordNested100000DeepIsKeptAsideAndANewPlayerIsSaved) {
    const std::string deep = R"({"goldNum":12345,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    disk.put(NativeData::kSaveKey, deep);
    launch();
    EXPECT_TRUE(rec().isNew);
    const auto kept = keys(NativeData::kUnreadablePrefix);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(disk.records().at(kept[0]), deep);
    EXPECT_TRUE(Json::parse(stored())["isNew"].get<bool>());
    EXPECT_EQ(errorsContaining("nested deeper than 64 levels"), 1u);
}

TEST_F(SaveMishapsTest, AReadOnlyStoreShowsTheProgressAndSaysOnceThatThisRunIsNotSaved) {
    const std::string original = recordWith([](Json& j) { j["goldNum"] = 12345; });
    disk.put(NativeData::kSaveKey, original);
    disk.setReadOnly("the save folder '/saves' is not writable (Permission denied)");
    launch();
    EXPECT_EQ(rec().goldNum, 12345);
    EXPECT_FALSE(rec().canSave());
    EXPECT_EQ(errorsContaining("'/saves' is not writable"), 1u);
    EXPECT_EQ(game->takeSaveNotice(), DataMgr::kNotSavedTip);
    EXPECT_EQ(game->takeSaveNotice(), std::nullopt);

    rec().changePlayerGold(5);
    for (int i = 0; i < 3; ++i) endFrame();
    EXPECT_EQ(stored(), original);
    EXPECT_EQ(disk.saveCount(), 0);

    disk.setReadOnly("");
    launch();
    EXPECT_EQ(game->takeSaveNotice(), std::nullopt);
}

TEST_F(SaveMishapsTest, ASecondCopyOfTheGameOnTheSameFolderExitsNamingIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("gh-second-copy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto first = engine::SqliteSaveStore::open(dir);
    ASSERT_TRUE(first.store) << first.error;
    ASSERT_TRUE(first.store->save(NativeData::kSaveKey, recordWith([](Json& j) { j["goldNum"] = 6000; })));
    engine::settings().set("saveDir", dir.string());
    EXPECT_EXIT(
        {
            Game::dataMgr = Game::create<DataMgr>();
            Game::dataMgr->Init();
        },
        ::testing::ExitedWithCode(DataMgr::kExitSaveInUse), "another copy of the game is already using the save folder");
    EXPECT_EQ(Json::parse(*first.store->load(NativeData::kSaveKey).text)["goldNum"], 6000);
    engine::settings().set("saveDir", nlohmann::json());
    first.store.reset();
    std::filesystem::remove_all(dir);
}

// --- time -----------------------------------------------------------------------------------

TEST_F(SaveMishapsTest, AServerTimeOf2199FollowedByTheCorrectTimeFreezesNothing) {
    launch(localMs(2026, 3, 1, 9));
    game->acceptServerTime(localMs(2026, 3, 1, 9));
    rec().powerNum = 80;
    game->acceptServerTime(localMs(2199, 6, 1));  // one bad reply
    game->checkPowerBack();
    endFrame();
    EXPECT_EQ(rec().dateList, (std::vector<int>{2199, 6, 1}));

    // The next launch gets the correct time: the times from 2199 come down to it.
    launch(localMs(2026, 3, 2, 9));
    rec().powerNum = 80;
    heard.clear();
    game->acceptServerTime(localMs(2026, 3, 2, 9));
    EXPECT_EQ(rec().dateList, (std::vector<int>{2026, 3, 2}));
    EXPECT_EQ(rec().powerBackTime, localMs(2026, 3, 2, 9) / 1000);
    EXPECT_EQ(heardCount(EEvent::newDay), 0);  // the day's reset already ran (on the bad reply)
    EXPECT_EQ(errorsContaining("later than"), 0u);

    game->acceptServerTime(localMs(2026, 3, 2, 9) + 600'000);
    game->checkPowerBack();
    EXPECT_EQ(rec().powerNum, 81);  // power regenerates again
    game->acceptServerTime(localMs(2026, 3, 3, 9));
    EXPECT_EQ(heardCount(EEvent::newDay), 1);  // and the next day resets
    EXPECT_TRUE(game->canSignToday());
    EXPECT_TRUE(game->signTheDay());
}

TEST_F(SaveMishapsTest, ADeviceClockAYearAheadAtFirstLaunchFreezesNothing) {
    launch(localMs(2027, 3, 1, 9));  // the new player's times come from this clock
    endFrame();
    EXPECT_EQ(rec().dateList, (std::vector<int>{2027, 3, 1}));

    launch(localMs(2026, 3, 1, 9));
    game->acceptServerTime(localMs(2026, 3, 1, 9));
    EXPECT_EQ(rec().shopCrystalTime, localMs(2026, 3, 1, 9) / 1000);
    EXPECT_EQ(rec().dateList, (std::vector<int>{2026, 3, 1}));
    rec().powerNum = 80;
    game->acceptServerTime(localMs(2026, 3, 1, 9) + 600'000);
    game->checkPowerBack();
    EXPECT_EQ(rec().powerNum, 81);
    heard.clear();
    game->acceptServerTime(localMs(2026, 3, 2, 9));
    EXPECT_EQ(heardCount(EEvent::newDay), 1);
}

TEST_F(SaveMishapsTest, ADeviceClockSetBackGivesNothingOnceTheServerTimeArrives) {
    playTheTenthOfMarch();
    launch(localMs(2026, 3, 1, 9));  // the device clock set back nine days
    expectTheTenthOfMarchAtTen();
}

TEST_F(SaveMishapsTest, AnOfflineSessionWithTheClockSetBackSavesNoneOfItsPulledDownTimes) {
    playTheTenthOfMarch();
    launch(localMs(2026, 3, 1, 9));  // the device clock set back nine days, and no server
    rec().changePlayerGold(50);      // a battle won offline: the record is saved
    endFrame();
    const Json saved = Json::parse(stored());
    EXPECT_EQ(saved["powerBackTime"], localMs(2026, 3, 10, 9) / 1000);
    EXPECT_EQ(saved["dateList"], Json::parse("[2026, 3, 10]"));

    launch(localMs(2026, 3, 10, 10));  // the clock put right, and online again
    expectTheTenthOfMarchAtTen();
}

TEST_F(SaveMishapsTest, AClockToggledBetweenTwoDatesGrantsEachDayOnce) {
    int signIns = 0;
    int freeDraws = 0;
    for (int restart = 0; restart < 20; ++restart) {
        const std::int64_t now = restart % 2 == 0 ? localMs(2026, 5, 1, 23, 30) : localMs(2026, 5, 2, 0, 30);
        launch(now);
        game->acceptServerTime(now);
        if (game->canSignToday() && game->signTheDay()) ++signIns;
        if (rec().isDayFreeEquip) {
            rec().getDayFreeEquip();  // the day's free lottery draw
            ++freeDraws;
        }
        endFrame();
    }
    EXPECT_EQ(signIns, 2);    // 1 May and 2 May
    EXPECT_EQ(freeDraws, 2);  // the new player's day and 2 May
    EXPECT_EQ(heardCount(EEvent::newDay), 1);
}

TEST_F(SaveMishapsTest, TheSignInIsNotOfferedBeforeTheFirstServerTime) {
    launch();
    EXPECT_TRUE(rec().isSign);  // a new player's first day
    EXPECT_FALSE(game->canSignToday());
    EXPECT_FALSE(game->signTheDay());
    heard.clear();
    game->acceptServerTime(clock.wall);
    EXPECT_TRUE(game->canSignToday());
    EXPECT_EQ(heardCount(EEvent::canSign), 1);  // the red point appears now
    game->acceptServerTime(clock.wall + 1000);
    EXPECT_EQ(heardCount(EEvent::canSign), 1);
    EXPECT_TRUE(game->signTheDay());
}

}  // namespace
