/*
 * Checks how fighters deal, take and avoid damage, and how they run, attack and die, in a battle
 * that a harness starts quietly with the hero marked invincible. A test writes attributes or
 * fields straight onto the units, then either calls the damage rule by hand with a far-off bullet
 * or steps frames until the effect shows. Tests where the hero must lose health clear the
 * invincible flag first. Two helpers count the scene's listed bullets and emitters by table id,
 * which is how shots, blasts and fired skills are noticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/event/EventMgr.h"
#include "app/tags/TCamp.h"
#include "battle/action/RunAction.h"
#include "battle/fighter/HpbarUnit.h"
#include "battle/hud/NumUnit.h"
#include "battle/pickup/HeartUnit.h"
#include "data/tables/combat/THeart.h"
#include "data/player/JoyData.h"
#include "data/player/SkillData.h"
#include "data/tables/TableData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "support/BattleHarness.h"

namespace {

// Empty entries, entries without data and inactive objects are skipped, so a bullet that is still
// listed but already switched off does not count.
int bulletsOf(GameScene& s, int id) {
    return static_cast<int>(std::count_if(s.bulletList.begin(), s.bulletList.end(), [id](const auto& b) {
        return b && b->data && b->data->id == id && b->object().activeSelf();
    }));
}

// Unlike the bullet count, this one does not ask whether the object is active: a listed emitter
// counts as long as it has data.
int emittersOf(GameScene& s, int id) {
    return static_cast<int>(std::count_if(s.emitterList.begin(), s.emitterList.end(),
                                          [id](const auto& e) { return e && e->data && e->data->id == id; }));
}

class FighterTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.startQuietBattle();
        Game::dataMgr->isHeroInvincible = true;
    }
    // A bullet far from everybody, for calling the damage rule by hand (its pulse touches no one).
    BulletUnit& looseBullet(int id = 16) {
        return *h.addBullet(id, {-7, 9, 0}, {-7, 9, 0}, {1, 0}, TCamp::hero);
    }
    // Puts a monster where it wants to be: on its approach point next to the hero.
    void onApproachPoint(MonsterUnit& m) {
        // The spot is meant for the monster's centre, but setPosition moves its origin, so the gap
        // between the two is taken off. With the hero's centre at (0, 0), an offset of (2, 0) and
        // a centre 0.5 above the origin, the origin goes to (2, -0.5) and the centre lands on (2,
        // 0).
        const engine::Vec3 spot = h.hero().centerPos() + m.targetOffsetPos - (m.centerPos() - m.object().transform().position());
        m.object().transform().setPosition(spot);
    }

    BattleHarness h;
};

// One row of the damage table: attributes given to the monster and the bullet, then the expected
// outcome. The damage is kept positive here and negated when compared with the number's text.
struct DamageCase {
    float crit, tough, finalAttack, defence;
    int damage;
    bool isCrit;
    const char* colour;  // of the number over a monster
};

TEST_F(FighterTest, DamageRuleAppliesCritToughnessAndDefenceAndNeverHeals) {
    // The first row is 10 x (1 - 0.25) = 7.5, rounded up to 8. The second is 20 x 0.75 = 15, which
    // also fixes the order of steps: doubling after the rounding would give 16.
    const DamageCase cases[] = {
        {0.0f, 0.0f, 10, 0.25f, 8, false, "white"},  // ceil(7.5)
        {2.0f, 0.0f, 10, 0.25f, 15, true, "yellow"},  // a sure crit doubles first
        {0.3f, 0.3f, 10, 0.0f, 10, false, "white"},  // crit no higher than toughness: never a crit
        {1.0f, 1.0f, 10, 0.0f, 10, false, "white"},  // not even a sure crit
        {0.0f, 0.0f, 10, 1.5f, 0, false, "white"},   // a defence past 1 deals nothing instead of healing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Each row gets a new monster because changeAttrData adds to the present value, so one
        // row's toughness and defence would otherwise pile onto the next.
        MonsterUnit& m = h.addMonster(1, {5, 5});
        m.data->changeAttrData(EAttrType::tough, c.tough);
        m.data->changeAttrData(EAttrType::defence, c.defence);
        BulletUnit& b = looseBullet();
        b.data->crit = c.crit;
        b.data->finalAttack = c.finalAttack;
        const float before = m.data->nowHp;
        m.beAttack(b);
        EXPECT_FLOAT_EQ(m.data->nowHp, before - static_cast<float>(c.damage));
        EXPECT_FLOAT_EQ(m.hpBar->percent(), m.data->nowHp / m.attr(EAttrType::hp));
        // The newest number is the last in the list, so it must be read right after the hit,
        // before anything else adds one.
        NumUnit* number = h.scene().numList.back().get();
        ASSERT_NE(number, nullptr);
        // The text carries the minus sign, as in "-8". A hit for nothing reads "0", since the
        // negation is done on an integer.
        EXPECT_EQ(number->numText->text(), std::to_string(-c.damage));
        const engine::Color colour = number->numText->color();
        // Blue alone tells the two colours apart: white has it in full, yellow has almost none.
        EXPECT_EQ(colour.b > 0.5f, std::string(c.colour) == "white");
        EXPECT_EQ(number->data->isCirt, c.isCrit);
    }
}

TEST_F(FighterTest, NumbersStayHiddenWhenThePlayerHidesThem) {
    MonsterUnit& m = h.addMonster(1, {5, 5});
    BulletUnit& b = looseBullet();
    // Set when the monster is already on the field, so the setting has to take effect at the hit
    // itself.
    Game::dataMgr->nativeData->hideText = true;
    const std::size_t shown = h.scene().numList.size();
    m.beAttack(b);
    EXPECT_EQ(h.scene().numList.size(), shown);
}

TEST_F(FighterTest, HeartsHealTheLivingHeroOnly) {
    HeroUnit& hero = h.hero();
    Game::dataMgr->isHeroInvincible = false;
    engine::Object* holder = engine::Object::create("heart");
    auto* heart = holder->addComponent<HeartUnit>();
    heart->data = HeartData::create(2);  // a tenth of the hero's hp
    const float hp = hero.attr(EAttrType::hp);
    // Half health leaves room for the whole heal, so a cap at full health cannot hide part of it.
    hero.data->nowHp = hp * 0.5f;
    hero.collectHeart(*heart);
    // The heal is rounded up after the bonus is applied. With 105 hp and no bonus, a tenth is
    // 10.5, so 11 is added and health goes from 52.5 to 63.5.
    EXPECT_FLOAT_EQ(hero.data->nowHp, hp * 0.5f + std::ceil(hp * 0.1f * (1 + hero.attr(EAttrType::heratHpUp))));
    EXPECT_EQ(h.scene().numList.back()->data->num, static_cast<int>(std::ceil(hp * 0.1f * (1 + hero.attr(EAttrType::heratHpUp)))));

    hero.isDie = true;  // a fallen hero picks nothing up
    const float before = hero.data->nowHp;
    hero.collectHeart(*heart);
    EXPECT_EQ(hero.data->nowHp, before);
    // The test created this object itself rather than taking it from a pool, so it also has to
    // destroy it.
    holder->destroy();
}

TEST_F(FighterTest, RepelReplacesDecaysBeforeUseAndPushesAlongTheBullet) {
    MonsterUnit& m = h.addMonster(1, {5, 5});
    BulletUnit& b = looseBullet();  // row 16: pushed 3 along the bullet's direction
    // The bullet was fired along (1, 0). Turning it before the hit shows that the push follows the
    // direction the bullet has at that moment.
    b.data->dir = {0, 1};
    m.beAttack(b);
    EXPECT_FLOAT_EQ(m.nowRepel, 3.0f);
    EXPECT_EQ(m.nowRepelDir, (engine::Vec2{0, 1}));
    h.driver.step();
    // The decay comes before the use: the velocity below is 2 x 2.4 = 4.8, where the undecayed
    // repel would have given 6.
    EXPECT_FLOAT_EQ(m.nowRepel, 2.4f);
    EXPECT_NEAR(m.body->velocity().y, 4.8f, 1e-4f);  // twice the repel, on top of no velocity of its own
    h.driver.steps(30);
    EXPECT_EQ(m.nowRepel, 0.0f);  // below 0.1 it stops
}

TEST_F(FighterTest, HeroRunsAtTheJoystickWithTheMoveAttackRatioAndNeverBackwards) {
    // The hero's own speed is 6. Attacking on the move scales it to 6 x 0.667 = 4.002, and a
    // change of -10 would make it -4, which must come out as standing still rather than running
    // backwards.
    struct Case {
        bool moveAttack;
        float speedChange;
        float expected;
    } cases[] = {{false, 0, 6.0f}, {true, 0, 6.0f * 0.667f}, {false, -10, 0.0f}};
    HeroUnit& hero = h.hero();
    for (const auto& c : cases) {
        Game::dataMgr->nativeData->moveAttack = c.moveAttack;
        hero.data->changeAttrData(EAttrType::moveSpeed, c.speedChange);
        // Rebuilt after the mode and the speed are changed, so the actions start out under this
        // case's settings.
        hero.InitActionList();
        Game::evnetMgr->sendEvent(EEvent::joyMove, JoyData::create({1, 0}));
        h.driver.step();
        EXPECT_NEAR(hero.body->velocity().x, c.expected, 1e-4f) << c.moveAttack << " " << c.speedChange;
        // Releasing the joystick and undoing the speed change put the hero back as it was, which
        // the next case relies on since all of them share one hero.
        Game::evnetMgr->sendEvent(EEvent::joyEnd, JoyData::create({}));
        hero.data->changeAttrData(EAttrType::moveSpeed, -c.speedChange);
    }
}

TEST_F(FighterTest, StopToAttackHeroAttacksOnlyWhileTheJoystickIsReleased) {
    HeroUnit& hero = h.hero();
    MonsterUnit& target = h.addMonster(1, {hero.centerPos().x + 3, hero.centerPos().y});
    const float full = target.data->nowHp;
    // Speed drops from 6 to 0.1, so 90 frames move the hero by about 0.15 at most. The target
    // stays as near as it was, and the missing damage cannot be put down to distance.
    hero.data->changeAttrData(EAttrType::moveSpeed, -5.9f);  // it barely moves while pushed
    hero.InitActionList();
    Game::evnetMgr->sendEvent(EEvent::joyMove, JoyData::create({0, 1}));
    h.driver.steps(90);
    EXPECT_EQ(target.data->nowHp, full);

    Game::dataMgr->nativeData->moveAttack = true;  // the other mode attacks on the move
    hero.InitActionList();
    // No joyEnd was sent, so the hero is still being pushed here. Damage now proves that this mode
    // attacks while moving.
    h.driver.steps(60);
    EXPECT_LT(target.data->nowHp, full);
}

TEST_F(FighterTest, AttackShootsAtItsWindUpFinishesAfterRecoveryAndWaitsOutItsCooldown) {
    // Monster 2's attack: cooldown 3, wind-up 0.5, recovery 0.4; a fresh fighter waits one cycle.
    for (float speedUp : {0.0f, 0.3f}) {
        SCOPED_TRACE(speedUp);
        MonsterUnit& m = h.addMonster(2, {4, 4}, false);
        m.data->changeAttrData(EAttrType::attackSpeedUp, speedUp);
        onApproachPoint(m);
        // The speed-up divides every part of the cycle. At 0.3 the factor is about 0.77, so the
        // 3.9 s cycle shrinks to 3.0 s and the 0.5 s wind-up to about 0.38 s.
        const float k = 1.0f / (1.0f + speedUp);
        // Steps finer than a normal frame keep the measured times sharp: the tolerance of 0.03
        // below is three of them.
        const float dt = 0.01f;
        // A value of -1 means the moment has not been seen yet, and each moment is recorded once.
        float t = 0, started = -1, shot = -1, finished = -1, ready = -1;
        // Bullets left over from the first pass may still be flying, so a shot is recognised by
        // the count rising above this one.
        const int before = bulletsOf(h.scene(), 11);
        while (t < 9.0f && ready < 0) {
            // Sampled before the step, so that comparing it with the state afterwards catches the
            // frame in which the attack starts or ends.
            const bool wasAttacking = m.isAttacking;
            h.driver.step(dt);
            t += dt;
            if (!wasAttacking && m.isAttacking && started < 0) started = t;
            if (shot < 0 && bulletsOf(h.scene(), 11) > before) shot = t;
            if (wasAttacking && !m.isAttacking && finished < 0) finished = t;
            if (finished > 0 && m.isCanAttack && ready < 0) ready = t;
        }
        EXPECT_NEAR(started, 3.9f * k, 0.03f);
        EXPECT_NEAR(shot - started, 0.5f * k, 0.03f);
        EXPECT_NEAR(finished - started, 0.9f * k, 0.03f);
        // Counted from the start of the attack: 0.9 for wind-up and recovery, then the cooldown of
        // 3.
        EXPECT_NEAR(ready - started, 3.9f * k, 0.03f);
        // The unit goes back to its pool and also leaves the scene's monster list, so the second
        // pass does not run with this monster in the field.
        Game::unitMgr->removeUnit(&m);
        h.scene().removeMonster(&m);
    }
}

TEST_F(FighterTest, MonsterAtExactlyItsRangeDoesNotStartRunningButKeepsRunning) {
    MonsterUnit& m = h.addMonster(1, {5, 5});
    RunAction run;
    run.unit = &m;
    // The distance is written by hand, exactly on the boundary. Starting needs more than the
    // range, while keeping on accepts an equal distance, so the two checks disagree here.
    m.targetDistance = m.attr(EAttrType::attackScope);
    EXPECT_FALSE(run.checkActionBegin());
    EXPECT_TRUE(run.checkActionKeep());
    h.scene().isEnd = true;  // a held battle stops every monster
    EXPECT_FALSE(run.checkActionKeep());
}

TEST_F(FighterTest, HeroShrugsOffHitsInItsHurtCooldownAndUnderItsReviveShield) {
    HeroUnit& hero = h.hero();
    Game::dataMgr->isHeroInvincible = false;
    BulletUnit& b = looseBullet();
    b.data->finalAttack = 1;
    // Strikes twice with a pause of gap seconds and returns the health lost. The attack is 1, so
    // the loss equals the number of hits that counted.
    auto hitsTaken = [&](float gap) {
        h.driver.steps(60);  // out of any earlier cooldown
        const float before = hero.data->nowHp;
        hero.beAttack(b);
        h.driver.steps(static_cast<int>(gap * 60.0f));
        hero.beAttack(b);
        return static_cast<int>(std::lround(before - hero.data->nowHp));
    };
    // The two gaps bracket the cooldown: after 18 frames the second hit is still ignored, after 30
    // it lands.
    EXPECT_EQ(hitsTaken(0.3f), 1);
    EXPECT_EQ(hitsTaken(0.5f), 2);

    const std::size_t pulses = h.driver.haptics().size();
    Game::dataMgr->nativeData->closeVibration = true;
    // Both hits still cost health with vibration closed, so an unchanged pulse count shows that
    // only the vibration was dropped.
    EXPECT_EQ(hitsTaken(0.5f), 2);
    EXPECT_EQ(h.driver.haptics().size(), pulses);

    hero.relife();
    const float full = hero.data->nowHp;
    // One second in, any hurt cooldown has passed, so only the shield can stop this hit.
    h.driver.steps(60);
    hero.beAttack(b);
    EXPECT_EQ(hero.data->nowHp, full);
    // Together with the 60 frames before, this makes 190, just past the 180 of the shield.
    h.driver.steps(130);  // the 3 s shield is over
    hero.beAttack(b);
    EXPECT_LT(hero.data->nowHp, full);
}

TEST_F(FighterTest, SkillsFireOnTheirOwnTriggerOnly) {
    HeroUnit& hero = h.hero();
    GameData& run = h.run();
    // Finds the first pooled skill with the given trigger and raises its chance to 100 on the
    // shared record, so it fires without luck. An empty pointer means the pool has none, which the
    // assertion below catches.
    auto firstOf = [&](ETrigger trigger) {
        for (auto& [id, s] : run.skillPoolDic)
            if (s->skillData->triggerType == static_cast<int>(trigger)) {
                s->ratio = 100;
                return s;
            }
        return SkillDataPtr{};
    };
    SkillDataPtr onAttack = firstOf(ETrigger::onAttack), onHit = firstOf(ETrigger::onHit);
    ASSERT_TRUE(onAttack && onHit);
    // The run holds just these two skills, so no other one can add to the list of fired ids.
    run.hasSkillList = {onAttack, onHit};
    const int attackEmitter = onAttack->skillData->emitterArr.front(), hitEmitter = onHit->skillData->emitterArr.front();
    std::vector<int> fired;
    Game::evnetMgr->addListener(EEvent::skillTrigger, this, [&](const BaseDataPtr& d) { fired.push_back(d->iValue); });
    hero.onAttack();
    EXPECT_EQ(fired, (std::vector<int>{onAttack->skillData->id}));
    // The id in emitterArr may turn up as an emitter or as a bullet, so both lists are searched.
    EXPECT_EQ(emittersOf(h.scene(), attackEmitter) + bulletsOf(h.scene(), attackEmitter) > 0, true);
    EXPECT_EQ(emittersOf(h.scene(), hitEmitter) + bulletsOf(h.scene(), hitEmitter), 0);
    hero.onAttackHit(hero.object());
    EXPECT_EQ(fired, (std::vector<int>{onAttack->skillData->id, onHit->skillData->id}));
    EXPECT_GT(emittersOf(h.scene(), hitEmitter) + bulletsOf(h.scene(), hitEmitter), 0);
    onAttack->ratio = 0;  // a roll must come in under the chance
    hero.onAttack();
    EXPECT_EQ(fired.size(), 2u);
    // The listener writes to a local vector by reference, so it must be gone before the test
    // returns.
    Game::evnetMgr->removeListener(EEvent::skillTrigger, this);
}

TEST_F(FighterTest, MonsterKindsEndTheirWay) {
    // A death emitter fires where the monster falls, also when that death ends the wave.
    MonsterUnit& pool = h.addMonster(9, {4, 4});
    BulletUnit& b = looseBullet();
    b.data->finalAttack = 1e7f;
    pool.beAttack(b);
    EXPECT_TRUE(pool.isDie);
    EXPECT_EQ(bulletsOf(h.scene(), 47), 1);
    // The monster leaves the scene's list at its death, while its object stays active for the
    // corpse's second.
    EXPECT_EQ(std::count_if(h.scene().monsterList.begin(), h.scene().monsterList.end(), [&](auto& r) { return r.get() == &pool; }), 0);
    h.driver.steps(62);  // the corpse stays a second, then goes back to its pool
    EXPECT_FALSE(pool.object().activeSelf());

    // The self-destructing robot dies once its attack has played out, the mechanical sheep
    // with its blast. Each stands at the far end of its range: a short approach offset (they are
    // drawn at random) would put it against the hero, which it would then shove along.
    for (auto [id, blast] : {std::pair{23, 0}, std::pair{27, 58}}) {
        SCOPED_TRACE(id);
        MonsterUnit& m = h.addMonster(id, {4, 4}, false);
        m.targetOffsetPos = {m.attr(EAttrType::attackScope), 0.0f, 0.0f};
        onApproachPoint(m);
        ASSERT_TRUE(h.runUntil([&] { return m.isDie; }, 60 * 12));
        EXPECT_TRUE(m.isAttacking == false);
        if (blast) {
            EXPECT_EQ(bulletsOf(h.scene(), blast), 1);
        }
        // Lets the corpse go back to its pool before the next kind is placed.
        h.driver.steps(62);
    }
}

TEST_F(FighterTest, ChestRunsWhenHitAndFleesWithoutDropsUnlessKilledInTime) {
    MonsterUnit& chest = h.addMonster(2001, {4, 4}, false);
    BulletUnit& b = looseBullet();
    b.data->finalAttack = 1;
    // Every hit draws a new random flight offset, so the bounds are checked over twenty draws.
    // Each axis must lie between 1 and 3 in size, with either sign.
    for (int i = 0; i < 20; ++i) {
        chest.beAttack(b);
        for (float v : {chest.targetOffsetPos.x, chest.targetOffsetPos.y}) {
            EXPECT_GE(std::fabs(v), 1.0f);
            EXPECT_LE(std::fabs(v), 3.0f);
        }
    }
    // Counted after the hits, so the comparison below covers the escape alone.
    const std::size_t drops = h.run().tempDropList.size();
    h.driver.steps(60 * 14);
    EXPECT_TRUE(chest.object().activeSelf());  // it waits 12 s, then takes 3 s to go
    // At 14 s the chest is still on its way out. Another 90 frames reach 15.5 s, past the 12 + 3 s
    // it needs.
    ASSERT_TRUE(h.runUntil([&] { return !chest.object().activeSelf(); }, 90));
    EXPECT_TRUE(h.scene().monsterList.empty());
    EXPECT_EQ(h.run().tempDropList.size(), drops);
    EXPECT_FALSE(chest.isDie);
}

}  // namespace
