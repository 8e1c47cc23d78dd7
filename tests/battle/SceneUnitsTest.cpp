/*
 * Checks the parts of the battle scene around the fighters: the marker that announces a monster,
 * the map and the camera. Units are taken from the pool by hand and the frames are stepped one by
 * one, because the expectations are exact frame counts and positions. The map size is shared
 * static state that the camera's bounds depend on, and the time scale is global, so the tests that
 * change the scale set it back to 1.
 */
#include <gtest/gtest.h>

#include "app/tags/TUnit.h"
#include "battle/scene/CameraFollow.h"
#include "battle/scene/MapUnit.h"
#include "battle/scene/RefreshUnit.h"
#include "engine/render/Camera.h"
#include "support/BattleHarness.h"

namespace {

class SceneUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { h.startQuietBattle(); }
    BattleHarness h;
};

TEST_F(SceneUnitsTest, MarkerCountsOneFixedStepPerFrameWhateverTheFrameRateAndTimeScale) {
    struct Case {
        float frameDelta;
        float timeScale;
    } cases[] = {{1 / 60.0f, 1}, {1 / 30.0f, 1}, {1 / 60.0f, 0}};
    h.cacheTemplate("Monster_1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameDelta);
        engine::Engine::instance().time().setTimeScale(c.timeScale);
        auto* marker = dynamic_cast<RefreshUnit*>(Game::unitMgr->getUnit(TUnit::RefreshUnit, AddMonsterData::create(1, {3, 2})));
        ASSERT_NE(marker, nullptr);
        // The marker was taken straight from the pool, so it is added to the scene's unit list by
        // hand.
        h.scene().unitList.push_back(marker);
        const std::size_t monsters = h.scene().monsterList.size();
        int frames = 0;
        // The cap of 100 frames keeps a marker that never delivers from hanging the test.
        while (h.scene().monsterList.size() == monsters && frames < 100) {
            h.driver.step(c.frameDelta);
            ++frames;
        }
        // The same count is expected at 30 frames a second and with time stopped, since a frame
        // adds a fixed 0.02 whatever its length.
        EXPECT_EQ(frames, 25);  // 0.5 in 0.02 steps
        EXPECT_EQ(h.scene().monsterList.back()->object().transform().position(), (engine::Vec3{3, 2, 0}));
        // Frame 25 + 24 = 49 is 0.98, so the marker is still there. Two more frames make 1.02 and
        // it is gone.
        h.driver.steps(24, c.frameDelta);
        EXPECT_TRUE(marker->object().activeSelf());
        h.driver.steps(2, c.frameDelta);
        EXPECT_FALSE(marker->object().activeSelf());  // at 1.0, about 25 frames after the monster came
    }
    engine::Engine::instance().time().setTimeScale(1);
}

TEST_F(SceneUnitsTest, MapShowsItsHintOnlyWhileChapterOneIsTheTopAndMeasuresItsBackground) {
    MapUnit& map = *h.scene().map.get();
    EXPECT_EQ(map.teachObj->activeSelf(), true);  // a player in chapter 1
    EXPECT_EQ(GameScene::CurMapSize, (engine::Vec2{1504, 2048}));
    // Returning the map to the pool and taking it again makes it decide anew about the hint, now
    // for a player past chapter 1.
    Game::unitMgr->removeUnit(&map);

    Game::dataMgr->nativeData->maxStage = 2;
    h.cacheTemplate("map_7");
    auto* again = dynamic_cast<MapUnit*>(Game::unitMgr->getUnit("map_1", nullptr));
    ASSERT_EQ(again, &map);
    EXPECT_EQ(map.teachObj->activeSelf(), false);
    auto* big = dynamic_cast<MapUnit*>(Game::unitMgr->getUnit("map_7", nullptr));
    ASSERT_NE(big, nullptr);
    // Taking a map replaces the shared size with that of its own background, here 1.25 times the
    // first in both directions.
    EXPECT_EQ(GameScene::CurMapSize, (engine::Vec2{1880, 2560}));
}

TEST_F(SceneUnitsTest, CameraEasesToTheHeroWithinBoundsScaledToTheMap) {
    CameraFollow& camera = *CameraFollow::main();
    HeroUnit& hero = h.hero();
    // The bounds of 3.92 and 3.84 shrink to 1.96 and 1.92, so the hero at 2.5 stands outside both.
    GameScene::CurMapSize = {752, 1024};  // half the default: half the bounds
    hero.object().transform().setPosition({2.5f, 2.5f, 0});
    camera.setPos({0, 0, 3});
    // The given depth of 3 is ignored: the camera keeps its own -10.
    EXPECT_EQ(camera.object().transform().position(), (engine::Vec3{0, 0, -10}));
    h.driver.step();
    const engine::Vec3 one = camera.object().transform().position();
    // The easing aims at the bound, not at the hero: 1.96 / 60 is about 0.033, where aiming at 2.5
    // would give 0.042.
    EXPECT_NEAR(one.x, (3.92f / 2) * (1 / 60.0f), 1e-4f);  // a sixtieth of the way to the bound
    for (int i = 0; i < 600; ++i) {
        // The hero is put back every frame, so the camera settles against a fixed point.
        hero.object().transform().setPosition({2.5f, 2.5f, 0});
        h.driver.step();
    }
    engine::Vec3 settled = camera.object().transform().position();
    EXPECT_NEAR(settled.x, 3.92f / 2, 1e-2f);
    EXPECT_NEAR(settled.y, 3.84f / 2, 1e-2f);
    EXPECT_FLOAT_EQ(settled.z, -10.0f);

    // A hero past the bounds is still wholly in view: the camera goes as far as it must.
    hero.object().transform().setPosition({5, 5, 0});
    h.driver.step();
    settled = camera.object().transform().position();
    const float halfW = engine::CameraView::kDefaultSize * 720.0f / 1280.0f;
    // Sideways the camera passes its bound of 1.96, just far enough to leave the kept margin
    // between the hero and the edge of the view.
    EXPECT_NEAR(settled.x, 5.0f - (halfW - CameraFollow::kKeepInView.x), 1e-3f);
    // Upwards the view is tall enough to show the hero from the bound, so y stays at 1.92.
    EXPECT_NEAR(settled.y, 3.84f / 2, 1e-2f);

    engine::Engine::instance().time().setTimeScale(0);  // a paused battle holds the camera
    hero.object().transform().setPosition({-5, -5, 0});
    h.driver.steps(10);
    EXPECT_EQ(camera.object().transform().position(), settled);
    engine::Engine::instance().time().setTimeScale(1);

    camera.reSet();
    EXPECT_EQ(camera.target.get(), nullptr);
    EXPECT_EQ(camera.object().transform().position(), (engine::Vec3{0, 0, -10}));
}

}  // namespace
