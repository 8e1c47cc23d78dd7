#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/tags/TCamp.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/bullet/Bullet_8.h"
#include "battle/emitter/Emitter_3.h"
#include "support/BattleHarness.h"

namespace {

class EmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.startQuietBattle();
        Game::dataMgr->isHeroInvincible = true;
    }
    std::vector<BulletUnit*> bulletsOf(int id) {
        std::vector<BulletUnit*> out;
        for (auto& b : h.scene().bulletList)
            if (b && b->data && b->data->id == id) out.push_back(b.get());
        return out;
    }
    EmitterUnit* emitterOf(int id) {
        for (auto& e : h.scene().emitterList)
            if (e && e->data && e->data->id == id) return e.get();
        return nullptr;
    }
    void addEmitter(int id, engine::Vec3 from, engine::Vec2 dir, int dirType = -1, BaseUnit* owner = nullptr) {
        auto data = EmitterData::create(id, from, from + engine::Vec3(dir * 3.0f), dir);
        if (dirType >= 0) data->dirType = dirType;
        data->setAttack(10, 0);
        data->setCamp(TCamp::hero);
        data->setOwner(owner);
        h.scene().addEmitter(data);
    }
    static std::vector<float> anglesOf(const std::vector<BulletUnit*>& bullets) {
        std::vector<float> out;
        for (auto* b : bullets) out.push_back(std::round(DataTool::dirToAngle(b->data->dir)));
        return out;
    }
    void seconds(float s) { h.driver.steps(static_cast<int>(std::lround(s * 60.0f))); }

    BattleHarness h;
    const engine::Vec3 origin{2, 5, 0};
};

TEST_F(EmitterTest, FanSpreadsItsBulletsAroundItsDirectionAtItsRadius) {
    addEmitter(28, origin, {0, 1});  // 5 bullets, 72 degrees apart, 0.3 out, along dir
    const auto fan = bulletsOf(28);
    ASSERT_EQ(fan.size(), 5u);
    EXPECT_EQ(anglesOf(fan), (std::vector<float>{-54, 18, 90, 162, 234 - 360}));
    for (auto* b : fan) EXPECT_NEAR((b->data->fromPos - (origin + engine::Vec3(b->data->dir * 0.3f))).length(), 0.0f, 1e-4f);
    EXPECT_NE(emitterOf(28), nullptr);  // a lifetime of 0: it shot at once and leaves in its first frame
    h.driver.step();
    EXPECT_EQ(emitterOf(28), nullptr);

    addEmitter(101, origin, {0, 1}, 7);  // a direction kind of neither 0 nor 1 aims at 0 degrees
    EXPECT_EQ(anglesOf(bulletsOf(101)), (std::vector<float>{0}));
    addEmitter(46, origin, {0, 1});  // kind 1: six shards a full circle at a random turn
    auto shards = anglesOf(bulletsOf(46));
    ASSERT_EQ(shards.size(), 6u);
    for (std::size_t i = 1; i < shards.size(); ++i) EXPECT_NEAR(std::fmod(shards[i] - shards[0] + 720.0f, 60.0f), 0.0f, 1.01f);
}

TEST_F(EmitterTest, MovingFanLeavesATrailAlongItsPath) {
    addEmitter(1260, origin, {1, 0});  // 11 u/s, a spike every 0.1 s, six of them
    seconds(0.05f);
    EXPECT_TRUE(bulletsOf(1260).empty());  // the first shot comes one interval after the start
    std::vector<engine::Vec3> trail;  // where each spike was put down, in order
    for (int frame = 0; frame < 70; ++frame) {
        h.driver.step();
        for (auto* b : bulletsOf(1260))
            if (std::none_of(trail.begin(), trail.end(), [&](engine::Vec3 p) { return p == b->data->fromPos; }))
                trail.push_back(b->data->fromPos);
    }
    ASSERT_EQ(trail.size(), 6u);
    for (std::size_t i = 1; i < trail.size(); ++i) {
        EXPECT_NEAR(trail[i].x - trail[i - 1].x, 1.1f, 0.25f);
        EXPECT_NEAR(trail[i].y, origin.y, 1e-3f);
    }
}

TEST_F(EmitterTest, ChainLinksFromTheFarthestMonsterInRangeInwardEachOnce) {
    const float offsets[] = {4.1f, 1.0f, 3.9f, 2.0f};  // measured from the emitter; 4.1 is out of range
    for (float d : offsets) h.addMonster(1, {origin.x + d, origin.y - 0.05f});
    auto distanceOfCentre = [&](engine::Vec3 p) { return std::round((p.x - origin.x) * 10.0f) / 10.0f; };
    addEmitter(1390, origin, {1, 0});  // 8 links, range 4
    const auto links = bulletsOf(1390);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(distanceOfCentre(links[0]->data->toPos), 3.9f);
    EXPECT_EQ(distanceOfCentre(links[1]->data->toPos), 2.0f);
    EXPECT_EQ(distanceOfCentre(links[2]->data->toPos), 1.0f);
    EXPECT_EQ(links[1]->data->fromPos, links[0]->data->toPos);
    EXPECT_EQ(links[0]->data->fromPos, origin);
}

TEST_F(EmitterTest, AreaShotsLandAroundTheTargetAndThrownOnesStartAtTheEmitter) {
    const engine::Vec3 target = origin + engine::Vec3(3, 0, 0);
    addEmitter(12, origin, {1, 0});  // three falling shots within 1.5 of the target
    auto shots = bulletsOf(12);
    ASSERT_EQ(shots.size(), 3u);
    for (auto* b : shots) {
        EXPECT_LE(std::fabs(b->data->toPos.x - target.x), 1.5f);
        EXPECT_LE(std::fabs(b->data->toPos.y - target.y), 1.5f);
        EXPECT_GE(b->data->fromPos.y, b->data->toPos.y + 12.0f);  // they pick their start above
    }
    addEmitter(1130, origin, {1, 0});  // lobbed bombs, two a shot, thrown from the emitter
    seconds(0.05f);
    auto bombs = bulletsOf(1130);
    ASSERT_EQ(bombs.size(), 2u);
    for (auto* b : bombs) {
        EXPECT_EQ(b->data->fromPos, origin);
        EXPECT_LE(std::fabs(b->data->toPos.x - target.x), 1.8f);
    }
}

TEST_F(EmitterTest, TimedShotsStartOneIntervalLaterAndTheEmitterLeavesAtItsLifetime) {
    addEmitter(1040, origin, {1, 0});  // the blizzard: a shard every 0.1 s, 30 of them, 4 s
    EXPECT_TRUE(bulletsOf(1040).empty());
    ASSERT_NE(emitterOf(1040), nullptr);
    std::vector<std::pair<BulletUnit*, std::uint32_t>> seen;  // every shard, by unit and take
    for (int frame = 0; frame < 60 * 4 + 5; ++frame) {
        h.driver.step();
        for (auto* b : bulletsOf(1040)) {
            const std::pair key{b, b->object().generation()};
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
        if (frame == 60 * 3 + 30) {
            EXPECT_NE(emitterOf(1040), nullptr);
        }
    }
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_EQ(emitterOf(1040), nullptr);
}

TEST_F(EmitterTest, RingCarriesAndTurnsItsBulletsAndTakesOnlyItsOwnAwayWhenItLeaves) {
    HeroUnit& hero = h.hero();
    addEmitter(1080, hero.centerPos(), {1, 0}, -1, &hero);  // three fire balls 2 out, 480 degrees a second, 3 s
    auto* ring = dynamic_cast<Emitter_3*>(emitterOf(1080));
    ASSERT_NE(ring, nullptr);
    auto balls = bulletsOf(1080);
    ASSERT_EQ(balls.size(), 3u);
    for (auto* b : balls) {
        EXPECT_EQ(b->object().parent(), &ring->object());
        EXPECT_NEAR((b->position() - hero.centerPos()).length(), 2.0f, 1e-3f);
    }
    const engine::Vec3 start = balls[0]->position();
    seconds(0.25f);  // a third of a turn
    EXPECT_NEAR((balls[0]->position() - start).length(), 2.0f * std::sqrt(3.0f), 0.15f);

    // One ball ends early and goes to serve someone else; the ring must not take that one.
    h.scene().removeBullet(balls[2]);
    BulletUnit* other = h.addBullet(1080, {-5, 5, 0}, {-5, 5, 0}, {1, 0}, TCamp::hero);
    ASSERT_EQ(other, balls[2]);  // the pool hands the same unit out again
    seconds(3.0f);
    EXPECT_EQ(emitterOf(1080), nullptr);
    EXPECT_FALSE(balls[0]->object().activeSelf());
    EXPECT_FALSE(balls[1]->object().activeSelf());
    const auto left = bulletsOf(1080);
    EXPECT_EQ(left, (std::vector<BulletUnit*>{other}));
    EXPECT_TRUE(other->object().activeSelf());
}

TEST_F(EmitterTest, WeavingPairRunsAlongItsDirectionOnEitherSideAndLeavesAtItsLifetime) {
    addEmitter(1050, origin, {0, 1});
    auto blades = bulletsOf(1050);
    ASSERT_EQ(blades.size(), 2u);
    auto* up = dynamic_cast<Bullet_8*>(blades[0]);
    auto* down = dynamic_cast<Bullet_8*>(blades[1]);
    ASSERT_TRUE(up && down);
    EXPECT_TRUE(up->isUp);
    EXPECT_FALSE(down->isUp);
    seconds(0.3f);
    // Along +y in the world (the pair's x axis), weaving to either side of it.
    EXPECT_GT(up->position().y - origin.y, 1.2f);
    EXPECT_NEAR(up->position().y, down->position().y, 1e-3f);
    EXPECT_NEAR(up->position().x - origin.x, -(down->position().x - origin.x), 1e-3f);
    EXPECT_GT(std::fabs(up->position().x - origin.x), 0.3f);
    seconds(1.8f);
    EXPECT_EQ(emitterOf(1050), nullptr);  // the pair ages like every emitter
}

}  // namespace
