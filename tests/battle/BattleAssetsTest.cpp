/*
 * Checks the data tables against the templates they name. A row's template is built detached from
 * the scene, and the component it carries must be of the class that the row's type and extra
 * values call for; maps are opened through the unit manager, and emitters are fired in a running
 * battle. Every test first starts a quiet battle, since the managers and the hero it uses come
 * from there. Log counts are compared with a reading taken beforehand, so entries from the
 * start-up do not count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/tags/TCamp.h"
#include "battle/BattleMath.h"
#include "battle/bullet/Bullet_101.h"
#include "battle/bullet/Bullet_102.h"
#include "battle/bullet/Bullet_103.h"
#include "battle/bullet/Bullet_104.h"
#include "battle/bullet/Bullet_106.h"
#include "battle/bullet/Bullet_107.h"
#include "battle/bullet/Bullet_108.h"
#include "battle/bullet/Bullet_109.h"
#include "battle/bullet/Bullet_2.h"
#include "battle/bullet/Bullet_201.h"
#include "battle/bullet/Bullet_3.h"
#include "battle/bullet/Bullet_301.h"
#include "battle/bullet/Bullet_4.h"
#include "battle/bullet/Bullet_5.h"
#include "battle/bullet/Bullet_6.h"
#include "battle/bullet/Bullet_601.h"
#include "battle/bullet/Bullet_7.h"
#include "battle/bullet/Bullet_8.h"
#include "battle/emitter/Emitter_103.h"
#include "battle/emitter/Emitter_2.h"
#include "battle/emitter/Emitter_3.h"
#include "battle/emitter/Emitter_301.h"
#include "battle/fighter/Monster_4.h"
#include "battle/scene/MapUnit.h"
#include "data/tables/TableData.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "support/BattleHarness.h"

namespace {

// The unit a template makes, built away from the scene.
template <class T>
std::unique_ptr<engine::Object> build(const std::string& address) {
    auto tmpl = engine::Engine::instance().subsystem<engine::AssetLoader>()->catalogue().resolveTemplate(address);
    // An address the catalogue cannot resolve gives null, which the callers assert on with the
    // address in the message.
    return tmpl ? tmpl->instantiateDetached() : nullptr;
}

// Whether the bullet template's kind reads its row the way the row is laid out.
bool fitsRow(const TBullet& row, engine::Object& o) {
    auto* b = o.getComponent<BulletUnit>();
    // Both parts are needed whatever the type: a bullet component and some collider.
    if (!b || !o.getComponent<engine::Collider>()) return false;
    const std::size_t other = row.otherInfo.size();
    // The type picks the family, and the number of otherInfo values picks the class within it. A
    // type 1 row with one value fits Bullet_102, 107 or 109; Bullet_104 fits only for ids 1100 to
    // 1102, so id 1103 on it fails.
    switch (row.type) {
        case 1:
            if (other == 1) return dynamic_cast<Bullet_102*>(b) || dynamic_cast<Bullet_107*>(b) || dynamic_cast<Bullet_109*>(b) ||
                                   (row.id >= 1100 && row.id <= 1102 && dynamic_cast<Bullet_104*>(b));
            if (other == 2) return dynamic_cast<Bullet_106*>(b) || (dynamic_cast<Bullet_103*>(b) && row.lifeTime > 0);
            if (other == 3) return dynamic_cast<Bullet_101*>(b) || (dynamic_cast<Bullet_108*>(b) && row.lifeTime > 0);
            // Reached with no values or more than three. A dynamic_cast to a base class also
            // succeeds on what derives from it, so the special kinds have to be ruled out one by
            // one.
            return dynamic_cast<Bullet_1*>(b) && !dynamic_cast<Bullet_102*>(b) && !dynamic_cast<Bullet_107*>(b) &&
                   !dynamic_cast<Bullet_109*>(b) && !dynamic_cast<Bullet_101*>(b) && !dynamic_cast<Bullet_103*>(b) &&
                   !dynamic_cast<Bullet_104*>(b) && !dynamic_cast<Bullet_106*>(b) && !dynamic_cast<Bullet_108*>(b);
        case 2: return other ? dynamic_cast<Bullet_201*>(b) != nullptr : dynamic_cast<Bullet_2*>(b) && !dynamic_cast<Bullet_201*>(b);
        case 3: return other ? dynamic_cast<Bullet_301*>(b) != nullptr : dynamic_cast<Bullet_3*>(b) && !dynamic_cast<Bullet_301*>(b);
        // Rows 11 and 101 are marked boomerangs but carry homing values: they are homing shots.
        case 4: return row.typeInfo.size() == 6 ? dynamic_cast<Bullet_3*>(b) != nullptr : dynamic_cast<Bullet_4*>(b) != nullptr;
        case 5: return dynamic_cast<Bullet_5*>(b) != nullptr;
        case 6: return other ? dynamic_cast<Bullet_601*>(b) != nullptr : dynamic_cast<Bullet_6*>(b) && !dynamic_cast<Bullet_601*>(b);
        // The check at the top accepts any collider; this type must have a box.
        case 7: return dynamic_cast<Bullet_7*>(b) && o.getComponent<engine::BoxCollider2D>();
        case 8: return dynamic_cast<Bullet_8*>(b) != nullptr;
        // A type without a case fails, so a new one in the table needs its rule here.
        default: return false;
    }
}

class BattleAssetsTest : public ::testing::Test {
protected:
    BattleHarness h;
};

TEST_F(BattleAssetsTest, EveryTableTemplateCarriesTheKindItsRowsNeed) {
    h.startQuietBattle();
    const std::size_t errors = engine::Log::count(engine::LogKind::Error);
    for (const TBullet& row : TableData::TBulletArr) {
        auto o = build<BulletUnit>(row.prefab);
        // Stops the test, because the next line dereferences the unit. The fit itself is only
        // expected, so one run reports every misfit.
        ASSERT_NE(o, nullptr) << row.prefab;
        EXPECT_TRUE(fitsRow(row, *o)) << "bullet " << row.id << " on " << row.prefab;
    }
    for (const TEmitter& row : TableData::TEmitterArr) {
        auto o = build<EmitterUnit>(row.prefab);
        ASSERT_NE(o, nullptr) << row.prefab;
        auto* e = o->getComponent<EmitterUnit>();
        // For type 3 the two comparisons must agree: the prefab named Emitter_301 carries that
        // class and no other prefab does, while both kinds must be an Emitter_3.
        const bool fits = row.type == 2   ? dynamic_cast<Emitter_2*>(e) != nullptr
                          : row.type == 3 ? (row.prefab == "Emitter_301") == (dynamic_cast<Emitter_301*>(e) != nullptr) &&
                                                dynamic_cast<Emitter_3*>(e)
                          : row.otherInfo.size() == 2 ? dynamic_cast<Emitter_103*>(e) != nullptr
                                                      : dynamic_cast<Emitter_1*>(e) && !dynamic_cast<Emitter_103*>(e);
        EXPECT_TRUE(fits) << "emitter " << row.id << " on " << row.prefab;
    }
    for (const TMonster& row : TableData::TMonsterArr) {
        auto o = build<MonsterUnit>(row.prefab);
        ASSERT_NE(o, nullptr) << row.prefab;
        auto* m = o->getComponent<MonsterUnit>();
        // Comparing two booleans checks both directions: ids from 2001 up must be a Monster_4,
        // lower ids must not.
        EXPECT_EQ(dynamic_cast<Monster_4*>(m) != nullptr, row.id >= 2001) << row.prefab;
        EXPECT_EQ(o->tag(), TCamp::monster);
    }
    for (const THero& row : TableData::THeroArr) {
        auto o = build<HeroUnit>(row.battlePrefab);
        ASSERT_NE(o, nullptr) << row.battlePrefab;
        EXPECT_NE(o->getComponent<HeroUnit>(), nullptr);
        EXPECT_EQ(o->tag(), TCamp::hero);
    }
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error), errors);  // no field a component does not know
}

TEST_F(BattleAssetsTest, EveryMapMeasuresItsBackgroundAndGivesAStartPoint) {
    h.startQuietBattle();
    std::set<std::string> maps;
    // The set drops repeats, so a map shared by several stages is measured once.
    for (const TStage& row : TableData::TStageArr) maps.insert(row.prefab);
    for (const auto& address : maps) {
        h.cacheTemplate(address);
        // Cleared so that the size read below was set by this map and not left by the one before.
        GameScene::CurMapSize = {};
        auto* map = dynamic_cast<MapUnit*>(Game::unitMgr->getUnit(address, nullptr));
        ASSERT_NE(map, nullptr) << address;
        EXPECT_GE(GameScene::CurMapSize.x, 1504.0f) << address;
        EXPECT_NE(map->enterObj.get(), nullptr) << address;
        Game::unitMgr->removeUnit(map);
    }
}

TEST_F(BattleAssetsTest, EveryEmitterRowFiresOnBothSidesWithoutAFault) {
    h.startQuietBattle();
    h.addMonster(1, {3, 3});
    h.addMonster(6, {-3, 4});
    const std::size_t faults = engine::Log::count(engine::LogKind::Error) + engine::Log::count(engine::LogKind::Exception);
    const engine::Vec3 from = h.hero().centerPos();
    for (const TEmitter& row : TableData::TEmitterArr) {
        // Each row is fired along the same line both ways, first from the hero's side with the
        // hero passed along, then from the monsters' side.
        h.addEmitter(row.id, from, {3, 3, 0}, BattleMath::dirTo(from, {3, 3, 0}), TCamp::hero, 10, &h.hero());
        h.addEmitter(row.id, {3, 3, 0}, from, BattleMath::dirTo({3, 3, 0}, from), TCamp::monster, 10);
        h.driver.steps(3);
    }
    // Eight seconds at 60 frames a second for the last emitters to finish.
    h.driver.steps(60 * 8);
    EXPECT_EQ(engine::Log::count(engine::LogKind::Error) + engine::Log::count(engine::LogKind::Exception), faults);
    EXPECT_TRUE(h.scene().emitterList.empty());  // every one of them ends
}

}  // namespace
