#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/tags/TCamp.h"
#include "battle/BattleMath.h"
#include "battle/bullet/Bullet_4.h"
#include "battle/bullet/Bullet_6.h"
#include "support/BattleHarness.h"

namespace {

class BulletTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.startQuietBattle();
        Game::dataMgr->isHeroInvincible = true;
    }
    int bulletsOf(int id) {
        return static_cast<int>(std::count_if(h.scene().bulletList.begin(), h.scene().bulletList.end(),
                                              [id](const auto& b) { return b && b->data && b->data->id == id; }));
    }
    BulletUnit* firstOf(int id) {
        for (auto& b : h.scene().bulletList)
            if (b && b->data && b->data->id == id) return b.get();
        return nullptr;
    }
    // Hits a fighter has taken from bullets of 1 damage each.
    static int hitsOn(const MonsterUnit& m, float full) { return static_cast<int>(std::lround(full - m.data->nowHp)); }
    void seconds(float s) { h.driver.steps(static_cast<int>(std::lround(s * 60.0f))); }

    BattleHarness h;
};

TEST_F(BulletTest, BulletsHitOtherCampsWithinTheirBudget) {
    // Two monsters on one spot: the frost arrow's budget of one takes the first and refuses the
    // second entering in the same step.
    MonsterUnit& a = h.addMonster(1, {3, 3});
    MonsterUnit& b = h.addMonster(1, {3.2f, 3});
    const float full = a.data->nowHp;
    h.addBullet(1020, {3.1f, 3, 0}, {6, 3, 0}, {1, 0}, TCamp::hero, 1.0f / 0.6f);
    h.driver.steps(3);
    EXPECT_EQ(hitsOn(a, full) + hitsOn(b, full), 1);
    EXPECT_EQ(bulletsOf(1020), 0);

    // A monster's arrow passes through monsters untouched; a trap's zone hurts every side.
    const float before = a.data->nowHp + b.data->nowHp;
    h.addBullet(29, {2, 3, 0}, {6, 3, 0}, {1, 0}, TCamp::monster);
    seconds(0.6f);
    EXPECT_EQ(a.data->nowHp + b.data->nowHp, before);
    h.addBullet(72, {3.1f, 3, 0}, {3.1f, 3, 0}, {1, 0}, TCamp::trap, 1.0f / 0.3f);
    h.driver.steps(3);
    EXPECT_EQ(a.data->nowHp + b.data->nowHp, before - 2);
}

TEST_F(BulletTest, RepeatHitsFollowTheMonotonicClockWhateverTheWallClockDoes) {
    MonsterUnit& m = h.addMonster(1, {3, 3});
    const float full = m.data->nowHp;
    h.addBullet(47, m.centerPos(), m.centerPos(), {1, 0}, TCamp::hero, 5.0f);  // 0.2 x 5: 1 a hit, every 0.5 s
    h.driver.steps(2);
    EXPECT_EQ(hitsOn(m, full), 1);
    seconds(0.5f);
    h.driver.clock().wall -= 3'600'000;  // the device's clock is set back an hour
    seconds(1.3f);
    EXPECT_EQ(hitsOn(m, full), 4);  // at entry, then every step found more than 0.5 s after the last

    // Out and back in: hit again at once, as a first contact.
    m.object().transform().setPosition({6, 6, 0});
    h.driver.steps(3);
    m.object().transform().setPosition({3, 3, 0});
    h.driver.steps(3);
    EXPECT_EQ(hitsOn(m, full), 5);
}

TEST_F(BulletTest, StraightShotsEndAtTheirDistanceOrLifetime) {
    // Row 3 flies 4 u/s for 6 units (1.5 s, inside its 3 s life); row 62 slows from 7 to a stop
    // after 1 s and hangs there until its lifetime of 4 s.
    h.addBullet(3, {-6, 6, 0}, {0, 6, 0}, {1, 0}, TCamp::monster);
    h.addBullet(62, {-6, 8, 0}, {0, 8, 0}, {1, 0}, TCamp::monster);
    seconds(1.4f);
    EXPECT_EQ(bulletsOf(3), 1);
    seconds(0.2f);
    EXPECT_EQ(bulletsOf(3), 0);
    BulletUnit* scythe = firstOf(62);
    ASSERT_NE(scythe, nullptr);
    const float stopped = scythe->position().x;
    EXPECT_NEAR(stopped, -6 + 3.5f, 0.15f);
    seconds(2.0f);
    EXPECT_FLOAT_EQ(scythe->position().x, stopped);
    seconds(0.5f);
    EXPECT_EQ(bulletsOf(62), 0);
}

TEST_F(BulletTest, GrowingBulletsSwellOverTheirLifeAndTheSnowballBurstsAtItsEnd) {
    // The poison pool grows from 0.5 to 2 over its 5 s; the snowball from 0.6 to 1.2 over its
    // 1.2 s as it rolls, and then bursts.
    const engine::Transform& pool = h.addBullet(1240, {-6, 6, 0}, {-6, 6, 0}, {1, 0}, TCamp::monster)->object().transform();
    const engine::Transform& ball = h.addBullet(1410, {-6, 8, 0}, {0, 8, 0}, {1, 0}, TCamp::monster)->object().transform();
    EXPECT_FLOAT_EQ(pool.localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(ball.localScale().x, 0.6f);
    seconds(0.6f);
    EXPECT_NEAR(pool.localScale().x, 0.5f + 1.5f * 0.6f / 5.0f, 0.02f);
    EXPECT_NEAR(ball.localScale().y, 0.6f + 0.6f * 0.6f / 1.2f, 0.02f);
    EXPECT_EQ(bulletsOf(1420), 0);
    seconds(0.7f);
    EXPECT_EQ(bulletsOf(1410), 0);
    EXPECT_GE(bulletsOf(1420), 1) << "the burst";
    EXPECT_EQ(bulletsOf(1240), 1);
}

TEST_F(BulletTest, FollowUpsSpawnOnHitLifeEndRemovalAndLanding) {
    struct Case {
        int bullet;
        const char* when;
        int followUp;
        int expected;  // follow-up bullets on the field right after
    } cases[] = {
        {1200, "hit", 1210, 1},    // the explosive arrow blows up on its hit
        {1320, "hit", 1330, 1},    // the seeking orb bursts where it hits
        {1270, "life", 1280, 1},   // the mushroom bursts when its life ends
        {77, "removal", 78, 1},    // the spider's shot leaves a web however it ends
        {45, "landing", 46, 6},    // the frost mouth's shot shatters where it lands
        {67, "landing", 68, 1},    // the hen's egg bursts where it lands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bullet);
        MonsterUnit& target = h.addMonster(1, {3, 4});
        const engine::Vec3 at = target.centerPos();
        const std::string camp = std::string(c.when) == "hit" || c.bullet == 1270 ? TCamp::hero : TCamp::trap;
        const engine::Vec3 from = std::string(c.when) == "hit" ? engine::Vec3{at.x - 2, at.y, 0} : engine::Vec3{at.x - 3, at.y, 0};
        h.addBullet(c.bullet, c.bullet == 1270 || c.bullet == 45 ? at : from, at, {1, 0}, camp, 10.0f);
        ASSERT_TRUE(h.runUntil([&] { return bulletsOf(c.followUp) > 0; }, 300)) << c.when;
        EXPECT_EQ(bulletsOf(c.followUp), c.expected);
        BulletUnit* first = firstOf(c.followUp);
        EXPECT_LT((first->data->fromPos - at).length(), 1.2f);  // where the first one ended
        EXPECT_FLOAT_EQ(first->data->attack, 10.0f);  // the follow-up is as strong as its bullet's shot
        seconds(5.0f);
        Game::unitMgr->removeUnit(&target);
        h.scene().removeMonster(&target);
    }
}

TEST_F(BulletTest, FallingAndLobbedBulletsHitOnlyWithTheirLandingPulse) {
    for (int id : {1040, 1130}) {  // the blizzard's shard falls, the poison bomb is lobbed
        SCOPED_TRACE(id);
        MonsterUnit& landing = h.addMonster(1, {4, 4});
        MonsterUnit& under = h.addMonster(1, {1, 4});  // below the lob's flight
        const float full = landing.data->nowHp;
        BulletUnit* b = h.addBullet(id, {-2, 4, 0}, landing.centerPos(), BattleMath::dirTo({-2, 4, 0}, landing.centerPos()),
                                    TCamp::hero, 10.0f);
        ASSERT_NE(b, nullptr);
        if (auto* lob = dynamic_cast<Bullet_6*>(b)) {
            EXPECT_GT(lob->flightTime(), 0.3f);
        }
        ASSERT_TRUE(h.runUntil([&] { return bulletsOf(id) == 0; }, 300));
        EXPECT_LT(landing.data->nowHp, full);
        EXPECT_EQ(under.data->nowHp, full);
        for (MonsterUnit* m : {&landing, &under}) {
            Game::unitMgr->removeUnit(m);
            h.scene().removeMonster(m);
        }
    }
}

// The hero's thorn boomerang hits a monster going out and again coming back; each hit pushes
// it along the blade's flight: away from the hero, then back towards the hero.
// The thunder orb (range 4): after each hit it turns toward the nearest other monster in range
// of it. Monster b lies 3 above the first, d straight ahead at 3.5: the orb goes to b, never on
// to d, nor to c far off. With no other monster in range it keeps its course.
TEST_F(BulletTest, AThunderOrbTurnsAfterEachHitToTheNearestOtherMonsterInItsRange) {
    MonsterUnit& a = h.addMonster(1, {3, 3});
    MonsterUnit& b = h.addMonster(1, {3, 6});
    MonsterUnit& c = h.addMonster(1, {9, 12});
    MonsterUnit& d = h.addMonster(1, {6.5f, 3});
    const float full = a.data->nowHp;
    h.addBullet(1100, {1, a.centerPos().y, 0}, {6, 3, 0}, {1, 0}, TCamp::hero, 1.0f);
    ASSERT_TRUE(h.runUntil([&] { return hitsOn(a, full) > 0; }, 120));
    h.driver.steps(90);
    EXPECT_GT(hitsOn(b, full), 0);
    EXPECT_EQ(hitsOn(c, full), 0);
    EXPECT_EQ(hitsOn(d, full), 0);

    MonsterUnit& lone = h.addMonster(1, {-6, -6});
    const float loneFull = lone.data->nowHp;
    BulletUnit* orb = h.addBullet(1100, {-8, lone.centerPos().y, 0}, {-2, lone.centerPos().y, 0}, {1, 0}, TCamp::hero, 1.0f);
    ASSERT_NE(orb, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return hitsOn(lone, loneFull) > 0; }, 120));
    EXPECT_EQ(orb->data->dir, (engine::Vec2{1, 0}));
}

TEST_F(BulletTest, ABoomerangPushesWhatItHitsAlongItsFlightBothWays) {
    HeroUnit& hero = h.hero();
    const engine::Vec3 from = hero.centerPos();
    MonsterUnit& m = h.addMonster(1, {from.x + 3.0f, from.y});
    const float full = m.data->nowHp;
    auto* blade = dynamic_cast<Bullet_4*>(h.addBullet(1070, from, from + engine::Vec3{6, 0, 0}, {1, 0}, TCamp::hero, 1.0f, &hero));
    ASSERT_NE(blade, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return hitsOn(m, full) == 1; }, 120));
    EXPECT_FALSE(blade->isBack);
    EXPECT_GT(m.nowRepelDir.x, 0.9f) << "pushed away from the hero";

    ASSERT_TRUE(h.runUntil([&] { return hitsOn(m, full) == 2; }, 240));
    EXPECT_TRUE(blade->isBack);
    const engine::Vec2 home = BattleMath::dirTo(m.centerPos(), hero.centerPos());
    EXPECT_GT(m.nowRepelDir.x * home.x + m.nowRepelDir.y * home.y, 0.9f)
        << "pushed towards the hero, along the way back: " << m.nowRepelDir.x << ", " << m.nowRepelDir.y;
}

TEST_F(BulletTest, AWebSlowsWhileStoodInAndLetsGoWhenItLeavesTheField) {
    HeroUnit& hero = h.hero();
    const float speed = hero.moveSpeed();
    BulletUnit* web = h.addBullet(78, hero.centerPos(), hero.centerPos(), {1, 0}, TCamp::monster);
    BulletUnit* second = h.addBullet(78, hero.centerPos(), hero.centerPos(), {1, 0}, TCamp::monster);
    h.driver.steps(3);
    EXPECT_NEAR(hero.moveSpeed(), speed * 0.6f, 1e-4f);  // two webs, two slows
    EXPECT_EQ(hero.abilityList.size(), 2u);
    h.scene().removeBullet(web);  // a web that ends takes its slow back
    EXPECT_NEAR(hero.moveSpeed(), speed * 0.8f, 1e-4f);
    EXPECT_EQ(hero.abilityList.size(), 1u);
    hero.object().transform().setPosition({5, -5, 0});  // walking out of the other
    h.driver.steps(3);
    EXPECT_NEAR(hero.moveSpeed(), speed, 1e-4f);
    EXPECT_TRUE(hero.abilityList.empty());
    EXPECT_TRUE(second->hitDic.empty());
}

// The window closes while the hero stands in a web: the managers go first, then the battle, and
// the web's goodbye takes the slow back with no pool left to give it to.
TEST_F(BulletTest, TheGameClosesCleanlyWhileAFighterStandsInAWeb) {
    HeroUnit& hero = h.hero();
    h.addBullet(78, hero.centerPos(), hero.centerPos(), {1, 0}, TCamp::monster);
    h.driver.steps(3);
    ASSERT_EQ(hero.abilityList.size(), 1u);
    Game::shutdown();
    engine::Engine::instance().shutdown();
}

TEST_F(BulletTest, AZoneForgetsAFighterThatDiesInIt) {
    MonsterUnit& m = h.addMonster(1, {3, 3});
    BulletUnit* zone = h.addBullet(47, m.centerPos(), m.centerPos(), {1, 0}, TCamp::hero, 5.0f);
    h.driver.steps(2);
    ASSERT_EQ(zone->hitDic.size(), 1u);
    m.data->nowHp = 1;
    seconds(0.6f);
    EXPECT_TRUE(m.isDie);
    EXPECT_TRUE(zone->hitDic.empty());
}

TEST_F(BulletTest, ABeamHitsAlongItsLengthAndALinkStaysAfterItsBudget) {
    MonsterUnit& near = h.addMonster(1, {4.5f, 6});
    MonsterUnit& beyond = h.addMonster(1, {5.6f, -6});
    const float full = near.data->nowHp;
    h.addBullet(1170, {0, 6, 0}, {5, 6, 0}, {1, 0}, TCamp::hero);   // a beam of 5
    h.addBullet(1170, {0, -6, 0}, {5, -6, 0}, {1, 0}, TCamp::hero);
    h.driver.steps(3);
    EXPECT_LT(near.data->nowHp, full);
    EXPECT_EQ(beyond.data->nowHp, full);

    BulletUnit* link = h.addBullet(1390, {0, 0, 0}, beyond.centerPos(), BattleMath::dirTo({0, 0, 0}, beyond.centerPos()), TCamp::hero);
    h.driver.steps(3);
    EXPECT_LT(beyond.data->nowHp, full);
    EXPECT_EQ(link->nowHitTimes, 1);
    EXPECT_TRUE(link->object().activeSelf());  // harmless until its lifetime ends
    h.driver.steps(20);
    EXPECT_FALSE(link->object().activeSelf());
}

}  // namespace
