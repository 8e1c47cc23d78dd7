/*
 * Checks the preload name lists against the shipped tables, and the resource manager's counting
 * and caching. The manager tests use a loader that holds its loads until told to complete them, so
 * they can look at the state between request and completion. Missing and failed assets must still
 * count, or progress would stop short of its end.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/ShellHarness.h"
#include "app/res/ResMgr.h"
#include "app/ui/UIMgr.h"
#include "app/unit/UnitMgr.h"
#include "data/tables/TableData.h"
#include "start/PreloadLists.h"

using engine::LoadMode;
using engine::LogKind;

namespace {

bool holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

TEST(PreloadListsTest, TheShippedTablesGiveTheListedAssetsEachOnce) {
    TableData::init();
    PreloadLists lists = PreloadLists::build();
    EXPECT_EQ(lists.prefabList.size(), 229u);
    EXPECT_EQ(lists.spriteList.size(), 234u);
    EXPECT_EQ(lists.audioList.size(), 21u);
    for (const auto* list : {&lists.prefabList, &lists.spriteList, &lists.audioList}) {
        std::set<std::string> distinct(list->begin(), list->end());
        // Plain adds are not checked for repeats while building, so a table row that reuses a name
        // shows up here.
        EXPECT_EQ(distinct.size(), list->size());
        EXPECT_FALSE(distinct.contains(""));
    }
    for (const char* absent : {"LogoScene", "MainSceneLayer", "AdsLayer", "StrengthLayer", "DropUnit", "Dialog"})
        EXPECT_FALSE(holds(lists.prefabList, absent)) << absent;
    EXPECT_EQ(lists.prefabList.front(), "RealNameLayer");
    EXPECT_EQ(lists.prefabList.back(), "Monster_2002");
    EXPECT_EQ(lists.spriteList.front(), "life_0");
    // Index 3 follows the three life pictures, life_0 to life_2.
    EXPECT_EQ(lists.spriteList[3], "box_11");
    EXPECT_EQ(lists.spriteList.back(), "headRect_1");
    EXPECT_EQ(lists.audioList.front(), "main");
    EXPECT_EQ(lists.audioList.back(), "hit_3");
    // The twenty-four chapters share twelve pictures.
    EXPECT_EQ(std::count_if(lists.spriteList.begin(), lists.spriteList.end(),
                            [](const std::string& s) { return s.starts_with("stage_"); }),
              12);
}

class ResMgrTest : public ::testing::Test {
protected:
    // Manual mode holds loads back until completePending. The two maps have no components, as only
    // their loading matters.
    ResMgrTest() : shell(engine::testing::DriverOptions{.loadMode = LoadMode::Manual}) {
        auto& catalogue = shell.driver().catalogue();
        catalogue.addTemplate("Map_1", {{"components", nlohmann::json::array()}});
        catalogue.addTemplate("Map_2", {{"components", nlohmann::json::array()}});
        res = &shell.make(Game::resMgr);
    }
    engine::AssetLoader& loader() { return shell.driver().loader(); }

    MiniShell shell;
    ResMgr* res = nullptr;
};

TEST_F(ResMgrTest, ThePreloadCountsEveryEntryOnceLoadedMissingOrFailedAndThenFinishes) {
    res->prefabList = {"Tip", "NoSuchLayer", "Map_1"};
    res->spriteList = {"logo_star", "no_such_sprite"};
    res->audioList = {"ui_tip"};
    // Map_1 is in the catalogue but its load fails, unlike NoSuchLayer, which the catalogue lacks.
    loader().failAddress("Map_1");
    res->preloadRes();
    // 3 prefabs, 2 sprites and 1 clip.
    EXPECT_EQ(res->totalCount, 6);
    // The two names the assets lack count at once, with a warning each and no error.
    EXPECT_EQ(res->loadCount, 2);
    EXPECT_FLOAT_EQ(res->GetLoadingProcess(), 2.0f / 6.0f);
    EXPECT_EQ(logged(LogKind::Warning).size(), 2u);
    EXPECT_FALSE(res->isPreLoadFinish);

    // The four open loads end here; the failed Map_1 counts like the rest, so 2 + 4 gives 6.
    loader().completePending();
    EXPECT_EQ(res->loadCount, 6);
    EXPECT_TRUE(res->isPreLoadFinish);
    EXPECT_FLOAT_EQ(res->GetLoadingProcess(), 1.0f);
    EXPECT_NE(res->getPrefab("Tip"), nullptr);
    EXPECT_NE(res->getSprite("logo_star"), nullptr);
    EXPECT_NE(res->GetAudioClip("ui_tip"), nullptr);
    // Counted, but a failed load leaves nothing in the cache.
    EXPECT_EQ(res->getPrefab("Map_1"), nullptr);
    EXPECT_EQ(res->getPrefab("NoSuchLayer"), nullptr);
    // One name can be a template and a sprite at once; the caches are apart.
    EXPECT_EQ(res->getSprite("Tip"), nullptr);
}

TEST_F(ResMgrTest, ABatchCallsBackOnceWhenEveryEntryIsCountedAndLeavesThePreloadAlone) {
    int calls = 0;
    res->loadPrefabList({}, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "an empty batch calls back at once";

    res->loadPrefabList({"Map_1", "Map_2", "NoSuchMap"}, [&] { ++calls; });
    // The missing NoSuchMap does not hold the batch up, but the callback still waits for the two
    // maps being loaded.
    EXPECT_EQ(calls, 1);
    loader().completePending();
    EXPECT_EQ(calls, 2);
    EXPECT_NE(res->getPrefab("Map_2"), nullptr);

    // Cached names count at once: a second battle with the same map starts without loading.
    res->loadPrefabList({"Map_1", "Map_2"}, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(loader().pendingCount(), 0u);
    // Batches keep out of the preload's counters, so a battle's loading does not disturb the
    // preload's progress.
    EXPECT_EQ(res->loadCount, 0);
    EXPECT_EQ(res->totalCount, 0);
    EXPECT_FALSE(res->isPreLoadFinish);
}

// A name the assets lack is named once per run, by whoever meets it first: the preload, the
// unit pool, the layer manager.
TEST_F(ResMgrTest, AMissingAssetIsNamedOnceHoweverOftenItIsAskedFor) {
    // Drops lines logged during set-up, since the errors are counted as a total below.
    engine::Log::clearEntries();
    res->prefabList = {"NoSuchLayer"};
    res->preloadRes();
    auto& units = shell.make(Game::unitMgr);
    auto& layers = shell.make(Game::uiMgr);
    // Nine requests for missing names, after the preload has already met NoSuchLayer.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(units.getUnit("NoSuchLayer", nullptr), nullptr);
        EXPECT_EQ(units.getUnit("NoSuchUnit", nullptr), nullptr);
        layers.openLayer("NoSuchLayer", 1, nullptr);
    }
    // Counts warnings and errors alike, looking for the name in single quotes.
    auto naming = [](const std::string& name) {
        int n = 0;
        for (LogKind kind : {LogKind::Warning, LogKind::Error})
            for (const auto& line : logged(kind))
                if (line.find("'" + name + "'") != std::string::npos) ++n;
        return n;
    };
    // This one is the preload's warning; the unit pool and the layer manager add nothing.
    EXPECT_EQ(naming("NoSuchLayer"), 1);
    EXPECT_EQ(naming("NoSuchUnit"), 1);
    EXPECT_EQ(logged(LogKind::Error).size(), 1u) << "the unit pool's report of a unit it cannot make";
}
