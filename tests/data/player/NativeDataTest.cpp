/*
 * Exercises the life of the player's saved record: creation, loading, repair and writing back.
 * Records are built as JSON text by the fixture, put into a store, and loaded either through
 * NativeData::create alone or through a whole DataMgr; the checks then read both the loaded object
 * and the text left in the store. NativeData::isSave is static, so all records share it: a change
 * raises it, and endFrame lowers it once the record needs no more writing. Because of that
 * sharing, tests that watch the flag must first bring it to a known state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/util/DataTool.h"
#include "data/player/NativeDataCodec.h"
#include "data/tables/TConstant.h"
#include "engine/store/SqliteSaveStore.h"
#include "support/PlayerDataFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class NativeDataTest : public testsupport::PlayerDataFixture {
protected:
    // The lookup throws when nothing was saved under the key, so a test that expected a write
    // fails here.
    Json storedJson() { return Json::parse(store->records().at(NativeData::kSaveKey)); }

    // A valid stored record (a new player's) with some fields replaced.
    std::string recordWith(const std::function<void(Json&)>& patch) {
        // The flag outlives any one record, so a value left by earlier steps is dropped before a
        // new one is made.
        NativeData::isSave = false;
        // With no store behind it, this record serves only as the source of the JSON.
        auto fresh = NativeData::create(nullptr);
        Json j = Json::parse(NativeDataCodec::write(*fresh));
        // A new record is written before its skill boxes are rolled. Filling in three makes the
        // text look like that of a player past the first frame.
        j["skillBoxList"] = Json::parse(R"([{"id":1,"element":1},{"id":2,"element":3},{"id":3,"element":5}])");
        // The patch runs last, so it can replace or erase any field, the skill boxes included.
        patch(j);
        return j.dump();
    }
};

TEST_F(NativeDataTest, NewPlayerIsWrittenOnceAtStartUpWithTheNewPlayerShape) {
    start();
    EXPECT_EQ(store->saveCount(), 1);
    Json j = storedJson();
    // Counts the top-level fields, so adding or removing a saved field means changing this number
    // too.
    EXPECT_EQ(j.size(), 58u);
    // The ordered JSON type keeps keys in written order, so this really is the first field of the
    // text; a sorting type would put another key first.
    EXPECT_EQ(j.begin().key(), "nativeId");
    EXPECT_EQ(j["nativeId"].get<std::string>().size(), 24u);
    EXPECT_EQ(j["nativeVersion"], TConstant::version);
    // The clock counts milliseconds and the record seconds.
    EXPECT_EQ(j["registerTime"], clock.wall / 1000);
    EXPECT_EQ(j["powerNum"], 90);
    EXPECT_EQ(j["playerLevel"], 1);
    EXPECT_EQ(j["isNew"], true);
    EXPECT_EQ(j["isSign"], true);
    EXPECT_EQ(j["wearEquipList"], Json::parse("[null,null,null,null,null,null]"));
    EXPECT_EQ(j["partLevelList"], Json::parse("[0,0,0,0,0,0]"));
    // Maps are stored as lists of [key, value] pairs rather than as objects, which keeps their
    // order.
    EXPECT_EQ(j["heroDic"], Json::parse("[[1,1],[2,1],[3,1],[4,1]]"));
    EXPECT_EQ(j["ownSkillDic"].size(), 12u);
    EXPECT_EQ(j["shopCrystalGetList"], Json(std::vector<bool>(9, false)));
    EXPECT_EQ(j["dateList"], Json::parse("[2026,1,1]"));  // 08:00 on 1 January, local
    ASSERT_EQ(j["shopEquipList"].size(), 10u);
    EXPECT_EQ(j["shopEquipList"][0]["isSelect"], true);

    // The skill boxes were rolled after that write: they go out at the frame's end, and a
    // frame without changes writes nothing.
    EXPECT_TRUE(NativeData::isSave);
    endFrame();
    EXPECT_EQ(store->saveCount(), 2);
    EXPECT_EQ(storedJson()["skillBoxList"].size(), 3u);
    // Two changes in one frame share one write: the count goes from 2 to 3, and the second
    // endFrame, with nothing changed, adds none.
    rec().changePlayerGold(5);
    rec().changePlayerCrystal(5);
    endFrame();
    endFrame();
    EXPECT_EQ(store->saveCount(), 3);
}

TEST_F(NativeDataTest, LoadingGivesBackEveryFieldAndTheOrderOfTheMaps) {
    std::string text = recordWith([](Json& j) {
        // Loading sets isNew to false whatever the text says, so the text must already say false
        // for the comparison below to hold.
        j["isNew"] = false;
        j["goldNum"] = 1234;
        j["lastSignDate"] = "2025-12-04T05:06:07";  // before the clock's 1 January 2026
        // The keys are out of numeric order on purpose: a map that sorted them would put 1 first
        // instead of 3.
        j["heroDic"] = Json::parse("[[3,7],[1,2],[4,1],[2,9]]");
        j["materialBagDic"] = Json::parse("[[301,5],[101,2],[205,1]]");
        j["wearEquipList"] = Json::parse(R"([null,{"id":12102,"quality":3},null,null,null,null])");
        j["equipBagList"] = Json::parse(R"([{"id":11102,"quality":2},{"id":11102,"quality":1}])");
        Json skills = j["ownSkillDic"];
        // Reversed for the same reason, so that the skills come in an order different from a new
        // player's.
        std::reverse(skills.begin(), skills.end());
        j["ownSkillDic"] = skills;
    });
    start(text);
    EXPECT_FALSE(NativeData::isSave);
    // Comparing the dumped text checks the order of fields and entries as well as their values.
    // Parsing and dumping the input first evens out its formatting.
    EXPECT_EQ(NativeDataCodec::write(rec()), Json::parse(text).dump());
    EXPECT_EQ(rec().lastSignDate.tm_mday, 4);
    EXPECT_EQ(dm.modRoleData->heroDic.begin()->first, 3);
    EXPECT_EQ(dm.modRoleData->materialBagDic.begin()->first, 301);
    EXPECT_EQ(dm.modSkillData->ownSkillDic.begin()->first, Json::parse(text)["ownSkillDic"][0][0].get<int>());
}

// One damaged or outdated record and what loading must make of it. The flag dirty is the value
// expected in NativeData::isSave after the load: most repairs leave it false, so the corrected
// value reaches the store only with a later write.
struct RepairCase {
    const char* name;
    std::function<void(Json&)> patch;
    std::function<void(const NativeData&)> check;
    bool dirty;
};

TEST_F(NativeDataTest, LoadedRecordsAreFixedUpAndRepaired) {
    const std::vector<RepairCase> cases = {
        {"chapter beyond the last", [](Json& j) { j["maxStage"] = 30; },
         [](const NativeData& d) { EXPECT_EQ(d.maxStage, 24); }, false},
        {"the tower's top floor, reached by winning floor 300", [](Json& j) { j["towerFloor"] = 301; },
         [](const NativeData& d) { EXPECT_EQ(d.towerFloor, 301); }, false},
        {"no lottery slots", [](Json& j) { j.erase("shopEquipList"); },
         [](const NativeData& d) { EXPECT_EQ(d.shopEquipList.size(), 10u); }, true},
        {"short crystal-pile list", [](Json& j) { j["shopCrystalGetList"] = Json::parse("[true]"); },
         [](const NativeData& d) {
             // The one stored entry keeps its value and the list is filled up to nine with false.
             std::vector<bool> want(9, false);
             want[0] = true;
             EXPECT_EQ(d.shopCrystalGetList, want);
         },
         false},
        {"heroes matched by id", [](Json& j) { j["heroDic"] = Json::parse("[[2,5],[77,3]]"), j["nowHero"] = 77; },
         [](const NativeData& d) {
             // Hero 2 keeps its level 5 and its place at the front, the unknown 77 is dropped, and
             // the missing heroes 1, 3 and 4 follow at level 1.
             EXPECT_EQ(d.heroDic.entries(), (std::vector<std::pair<int, int>>{{2, 5}, {1, 1}, {3, 1}, {4, 1}}));
             // The chosen hero 77 is no longer owned, so the choice moves to one that is.
             EXPECT_EQ(d.nowHero, 2);
         },
         false},
        {"game updated", [](Json& j) { j["nativeVersion"] = "1.0.0"; },
         [](const NativeData& d) {
             // The stored version differs from the current one, which raises the notice. The
             // record is also marked for writing, so that the new version gets stored.
             EXPECT_TRUE(d.showNotice);
             EXPECT_EQ(d.nativeVersion, TConstant::version);
         },
         true},
        {"unknown and out-of-range equipment",
         [](Json& j) {
             // The unknown id and the entry that is not an object are dropped, while the known
             // piece stays with its quality cut from 12 to 7.
             j["equipBagList"] = Json::parse(R"([{"id":99999,"quality":1},{"id":11102,"quality":12},"junk"])");
             // A boots piece worn as the weapon moves to the bag; the unknown one goes.
             j["wearEquipList"] = Json::parse(R"([{"id":26102,"quality":2},{"id":5,"quality":1}])");
             j["partLevelList"] = Json::parse("[3,500,-2]");
         },
         [](const NativeData& d) {
             // One piece is left from the bag and one came over from the worn list; the worn list
             // itself is filled up to six empty places.
             ASSERT_EQ(d.equipBagList.size(), 2u);
             EXPECT_EQ(d.equipBagList[0]->quality, 7);
             EXPECT_EQ(d.equipBagList[1]->id, 26102);
             EXPECT_EQ(d.wearEquipList.size(), 6u);
             EXPECT_TRUE(std::all_of(d.wearEquipList.begin(), d.wearEquipList.end(), [](auto& e) { return !e; }));
             // Each level is held between 0 and 70 and the list is filled with zeros: [3,500,-2]
             // gives 3, 70, 0 and then three more zeros.
             EXPECT_EQ(d.partLevelList, (std::vector<int>{3, 70, 0, 0, 0, 0}));
         },
         false},
        {"unknown materials and skills, a starting skill missing",
         [](Json& j) {
             // Only 101 survives: 999 is not a known material, and 102 is held zero times.
             j["materialBagDic"] = Json::parse("[[101,4],[999,3],[102,0]]");
             j["ownSkillDic"] = Json::parse(R"([[201,{"id":201,"level":1,"exp":0,"isLike":false}],
                                                [102,{"id":102,"level":99,"exp":-4,"isLike":true}]])");
         },
         [](const NativeData& d) {
             EXPECT_EQ(d.materialBagDic.entries(), (std::vector<std::pair<int, int>>{{101, 4}}));
             // Of the two stored skills only 102 stays, and it stays first; the missing starting
             // skills are added behind it to make twelve. Its level 99 becomes 30 and its
             // experience -4 becomes 0.
             EXPECT_EQ(d.ownSkillDic.size(), 12u);
             EXPECT_EQ(d.ownSkillDic.begin()->first, 102);
             EXPECT_EQ(d.ownSkillDic.begin()->second->level, 30);
             EXPECT_EQ(d.ownSkillDic.begin()->second->exp, 0);
         },
         false},
        {"values of the wrong kind or range",
         [](Json& j) {
             j["goldNum"] = "lots";
             j["playerLevel"] = 500;
             j["playerExp"] = 77;
             j["towerFloor"] = 0;
             j["lastSignDate"] = "yesterday";
             j["dateList"] = Json::parse("[2026]");
             j["signDay"] = 9;
         },
         [](const NativeData& d) {
             EXPECT_EQ(d.goldNum, 0);
             EXPECT_EQ(d.playerLevel, 60);
             // The stored 77 is not kept, since a player at level 60 holds no experience towards a
             // next level.
             EXPECT_EQ(d.playerExp, 0);
             EXPECT_EQ(d.towerFloor, 1);
             // tm_year counts from 1900, so this is the year 1, the date that stands for no
             // sign-in when the text can't be read as a date.
             EXPECT_EQ(d.lastSignDate.tm_year, 1 - 1900);
             // A list of the wrong length is replaced as a whole, not filled up: the 2026 is lost
             // too.
             EXPECT_EQ(d.dateList, (std::vector<int>{0, 0, 0}));
             EXPECT_EQ(d.signDay, 0);  // the sign-in is open, so the cycle starts again
         },
         false},
        // Counts and times no play can make: the rules do sums and differences on them (every
        // frame, for the power's time) that would overflow, and a count below 0 passes every
        // daily limit. Counts go back to the range play keeps them in (a daily one to its limit,
        // which still reads as used up), times to no later than the epoch's start.
        {"counts below zero or past their limits, times before 1970",
         [](Json& j) {
             j["goldNum"] = -5;
             j["crystalNum"] = -1;
             j["daySkillBoxBuyCount"] = std::numeric_limits<int>::max();
             j["dayQuickAdvCount"] = std::numeric_limits<int>::min();
             j["dayAdsPowerCount"] = 6;
             j["dayAdsCount"] = -2;
             j["adsCount"] = -3;
             j["advCount"] = -1;
             j["powerBackTime"] = std::numeric_limits<std::int64_t>::min();
             j["shopCrystalTime"] = -1;
         },
         [](const NativeData& d) {
             EXPECT_EQ(d.goldNum, 0);
             EXPECT_EQ(d.crystalNum, 0);
             EXPECT_EQ(d.daySkillBoxBuyCount, static_cast<int>(TableData::TSkillBuyArr.size()));  // past every price
             EXPECT_EQ(d.dayQuickAdvCount, 0);
             EXPECT_EQ(d.dayAdsPowerCount, TConstant::dayAdsPowerCount);
             EXPECT_EQ(d.dayAdsCount, 0);
             EXPECT_EQ(d.adsCount, 0);
             EXPECT_EQ(d.advCount, 0);
             EXPECT_EQ(d.powerBackTime, 0);
             EXPECT_EQ(d.shopCrystalTime, 0);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own store, so the seeding save below is the only one its count should
        // ever show.
        engine::MemorySaveStore mem;
        (void)mem.save(NativeData::kSaveKey, recordWith(c.patch));
        // Building the text also creates a record, so the flag is lowered again here to make its
        // later value come from this load alone.
        NativeData::isSave = false;
        auto loaded = NativeData::create(&mem);
        EXPECT_FALSE(loaded->isNew);
        c.check(*loaded);
        EXPECT_EQ(NativeData::isSave, c.dirty);
        EXPECT_EQ(mem.saveCount(), 1);  // loading itself writes nothing
    }
}

TEST_F(NativeDataTest, AnyFieldOfTheWrongKindLoadsAndTheRulesStillRun) {
    // Four kinds of value go into every field in turn. A field that accepts one of them by kind
    // still meets the others, and the nested array gives list fields an entry of the wrong shape.
    for (const Json& junk : {Json::object({{"x", 1}}), Json("text"), Json(nullptr), Json::array({Json::array()})}) {
        SCOPED_TRACE(junk.dump());
        std::string text = recordWith([&](Json& j) {
            for (auto& [key, value] : j.items()) value = junk;
        });
        // Game::dataMgr is the global access point, so the new manager takes its place while the
        // rules run, and the fixture's own is kept to be put back.
        auto kept = std::exchange(Game::dataMgr, Game::create<DataMgr>());
        DataMgr& other = *Game::dataMgr;
        auto mem = std::make_unique<engine::MemorySaveStore>();
        (void)mem->save(NativeData::kSaveKey, text);
        // The store has to be in place before Init, which loads the record from it.
        other.useSaveStore(std::move(mem));
        other.Init();
        EXPECT_EQ(other.nativeData->heroDic.size(), 4u);
        EXPECT_EQ(other.nativeData->wearEquipList.size(), 6u);
        EXPECT_EQ(other.modSkillData->ownSkillDic.size(), 12u);
        EXPECT_EQ(other.modShopData->shopEquipList.size(), 10u);
        // Merging walks the equipment lists, so it would trip over an entry the loading had let
        // through.
        other.modRoleData->QuickMerge();
        other.acceptServerTime(localMs(2026, 5, 1));
        EXPECT_NE(other.signTheDay(), nullptr);
        Game::dataMgr = std::move(kept);
    }
}

TEST_F(NativeDataTest, AnUnreadableRecordIsKeptAsideAndNeverOverwritten) {
    const std::string key = NativeData::kUnreadablePrefix + std::to_string(clock.wall / 1000);
    // The first text is cut off and does not parse; the second is valid JSON but not an object.
    // Both count as unreadable.
    for (const std::string text : {"{\"goldNum\": 12", "[1, 2, 3]"}) {
        SCOPED_TRACE(text);
        engine::MemorySaveStore mem;
        (void)mem.save(NativeData::kSaveKey, text);
        (void)mem.save(key, "an earlier copy");
        auto record = NativeData::create(&mem);
        EXPECT_TRUE(record->isNew);
        EXPECT_EQ(mem.records().at(key), "an earlier copy");
        // The name made from the current second is already taken, so the copy gets a suffix and
        // the earlier copy stays as it was.
        EXPECT_EQ(mem.records().at(key + ".1"), text);
        // With the old text put aside, the main key now holds the new player's record.
        EXPECT_TRUE(NativeDataCodec::read(mem.records().at(NativeData::kSaveKey), *record).readable);
    }
}

TEST_F(NativeDataTest, ARecordThatCannotBeReadIsNeverWrittenOver) {
    engine::MemorySaveStore mem;
    (void)mem.save(NativeData::kSaveKey, "the stored record");
    // Here the load itself fails, unlike an unreadable text: nothing is known of what is stored,
    // so there is nothing to copy aside and the record must stay in memory only.
    mem.failNextLoads(1);
    auto record = NativeData::create(&mem);
    EXPECT_FALSE(record->canSave());
    record->changePlayerGold(10);
    record->saveData();
    EXPECT_EQ(mem.records().at(NativeData::kSaveKey), "the stored record");
    // The one save is the seeding above; neither the change nor the direct saveData call reached
    // the store.
    EXPECT_EQ(mem.saveCount(), 1);
}

TEST_F(NativeDataTest, AFailedWriteKeepsTheRecordDirtyAndIsRetriedNextFrame) {
    start();
    endFrame();
    const std::string before = store->records().at(NativeData::kSaveKey);
    // Two refused saves cover the next two frames, so the third endFrame is the first that can
    // succeed.
    store->failNextSaves(2);
    rec().changePlayerGold(100);
    endFrame();
    endFrame();
    EXPECT_TRUE(NativeData::isSave);
    EXPECT_EQ(store->records().at(NativeData::kSaveKey), before);
    // Two failures in a row are reported once, which keeps a lasting fault from filling the log
    // every frame.
    EXPECT_EQ(errorsContaining("write failed"), 1u);
    // No new change is made: the flag left raised is enough to bring about the retry.
    endFrame();
    EXPECT_FALSE(NativeData::isSave);
    EXPECT_EQ(storedJson()["goldNum"], 100);
}

// While today's sign-in waits, every server reply (every 3 s, in battle too) marks the record
// to be written though nothing in it changed: the store is not asked to write the same record
// again (a write waits for the disk on the frame that makes it).
TEST_F(NativeDataTest, ServerRepliesThatChangeNothingWriteNothingWhileTheSignInWaits) {
    start();
    endFrame();
    // The last sign-in is set to the day before, so the server time below opens a new one.
    rec().lastSignDate = DataTool::timeStampToDate(localMs(2026, 1, 1));
    const std::int64_t morning = localMs(2026, 1, 2, 9);
    dm.acceptServerTime(morning);
    ASSERT_TRUE(rec().isSign);
    endFrame();  // the new day and the open sign-in go out
    const int written = store->saveCount();
    for (int seconds = 3; seconds <= 30; seconds += 3) {
        dm.acceptServerTime(morning + seconds * 1000);
        // The flag goes up with each of the ten replies and comes down at the frame's end, yet the
        // save count stays put, because the text equals the last one written.
        EXPECT_TRUE(NativeData::isSave);
        endFrame();
        EXPECT_FALSE(NativeData::isSave);
    }
    EXPECT_EQ(store->saveCount(), written);
    // A real change must still get through, so skipping equal records does not hold back a
    // different one.
    rec().changePlayerGold(5);
    endFrame();
    EXPECT_EQ(store->saveCount(), written + 1);
    EXPECT_EQ(storedJson()["goldNum"], rec().goldNum);
}

TEST_F(NativeDataTest, TheRecordSurvivesARestartInARealStoreFile) {
    // The process id keeps test runs going on at the same time apart, and a folder left under the
    // same name is cleared first.
    auto dir = std::filesystem::temp_directory_path() / ("gh-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto opened = engine::SqliteSaveStore::open(dir);
        ASSERT_TRUE(opened.store) << opened.error;
        dm.useSaveStore(std::move(opened.store));
        dm.Init();
        rec().changePlayerGold(321);
        dm.modRoleData->changeBagMaterial(301, 7);
        endFrame();
    }
    // One copy of the game per save folder: the first lets go of the store before the restart.
    dm.nativeData.reset();
    dm.useSaveStore(nullptr);
    // A second manager plays the restarted game. It shares no record with the first, so what it
    // knows can only come from the file.
    auto kept = std::exchange(Game::dataMgr, Game::create<DataMgr>());
    DataMgr& again = *Game::dataMgr;
    auto reopened = engine::SqliteSaveStore::open(dir);
    ASSERT_TRUE(reopened.store) << reopened.error;
    again.useSaveStore(std::move(reopened.store));
    again.Init();
    EXPECT_FALSE(again.nativeData->isNew);
    EXPECT_EQ(again.nativeData->goldNum, 321);
    EXPECT_EQ(again.modRoleData->getBagMaterialNum(301), 7);
    Game::dataMgr = std::move(kept);
    std::filesystem::remove_all(dir);
}

TEST_F(NativeDataTest, CountersAndStampsFollowTheirLimits) {
    start();
    // Writes out what start-up left pending, so the flag below reflects the time stamps alone.
    endFrame();
    const auto stamp = rec().powerBackTime;
    rec().setPowerBackTime(stamp);
    // An equal or earlier stamp is ignored and does not mark the record.
    rec().setPowerBackTime(stamp - 10);
    EXPECT_FALSE(NativeData::isSave);
    EXPECT_EQ(rec().powerBackTime, stamp);

    // At 30 the daily count is full: a further advert raises the lifetime total only, and no event
    // is sent.
    rec().dayAdsCount = 30;
    rec().addAdvCount();
    EXPECT_EQ(rec().totalAdsCount, 1);
    EXPECT_EQ(rec().dayAdsCount, 30);
    EXPECT_EQ(rec().adsCount, 0);
    EXPECT_EQ(heardCount(EEvent::dayAdsChange), 0);

    rec().goldNum = std::numeric_limits<int>::max() - 1;
    // The sum stops at the largest int instead of wrapping round to a negative amount.
    rec().changePlayerGold(50);
    EXPECT_EQ(rec().goldNum, std::numeric_limits<int>::max());
}

}  // namespace
