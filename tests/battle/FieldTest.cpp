#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tags/TAudio.h"
#include "app/tags/TCamp.h"
#include "app/tags/TUnit.h"
#include "battle/effect/EffectUnit.h"
#include "battle/hud/NumUnit.h"
#include "battle/pickup/DropBallUnit.h"
#include "battle/pickup/DropUnit.h"
#include "battle/pickup/HeartUnit.h"
#include "battle/scene/CameraFollow.h"
#include "battle/scene/MapUnit.h"
#include "battle/trap/TrapGroupUnit.h"
#include "battle/trap/TrapMod_2.h"
#include "battle/trap/TrapMod_3.h"
#include "battle/warn/Warn_2.h"
#include "battle/warn/Warn_3.h"
#include "battle/warn/WarnUnit.h"
#include "data/player/DropBallData.h"
#include "data/player/EffectData.h"
#include "data/player/HeartData.h"
#include "data/tables/TableData.h"
#include "engine/assets/Template.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/BattleHarness.h"

namespace {

template <class T>
std::vector<T*> unitsOf(GameScene& s) {
    std::vector<T*> out;
    for (auto& ref : s.unitList)
        if (auto* u = dynamic_cast<T*>(ref.get()); u && u->object().activeSelf()) out.push_back(u);
    return out;
}

EffectUnit* effectOf(GameScene& s, int id) {
    for (EffectUnit* e : unitsOf<EffectUnit>(s))
        if (e->data && e->data->id == id) return e;
    return nullptr;
}

std::vector<BulletUnit*> bulletsOf(GameScene& s, int id) {
    std::vector<BulletUnit*> out;
    for (auto& ref : s.bulletList)
        if (BulletUnit* b = ref.get(); b && b->data && b->data->id == id && b->object().activeSelf()) out.push_back(b);
    return out;
}

float distance2D(engine::Vec3 a, engine::Vec3 b) { return (a - b).xy().length(); }

class FieldTest : public ::testing::Test {
protected:
    // A lethal blow to a fighter, dealt by a loose bullet far from everybody.
    void kill(BattleUnit& unit) {
        BulletUnit* b = h.addBullet(16, {-7, 9, 0}, {-7, 9, 0}, {1, 0}, unit.isHeroCamp() ? TCamp::monster : TCamp::hero);
        b->data->finalAttack = 1e9f;
        unit.beAttack(*b);
    }
    void placeHero(engine::Vec3 at) { h.hero().object().transform().setPosition(at); }
    int sounds(const std::string& clip) {
        const auto& records = h.shell.sound().records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const engine::AudioRecord& r) {
            return r.op == engine::AudioOp::OneShot && r.clip == clip;
        }));
    }
    // A pick-up taken and popped out as a monster's death does it.
    HeartUnit& dropHeart(int id, engine::Vec3 at) {
        auto* heart = dynamic_cast<HeartUnit*>(Game::unitMgr->getUnit(TUnit::HeartUnit, HeartData::create(id)));
        h.scene().heartList.push_back(heart);
        heart->flyToPos(at);
        return *heart;
    }
    DropBallUnit& dropBall(int id, engine::Vec3 at) {
        const TDropBall* row = TableData::getTDropBallData(id);
        auto* ball = dynamic_cast<DropBallUnit*>(Game::unitMgr->getUnit(row->prefab, DropBallData::create(id)));
        h.scene().ballList.push_back(ball);
        ball->flyToPos(at);
        return *ball;
    }

    BattleHarness h;
};

// --- Attack warnings ---------------------------------------------------------------------------

TEST_F(FieldTest, AFallingShotsWarningMarksItsLandingPointForItsRowsTimeWhateverTheShotDoes) {
    h.startQuietBattle();
    const float frame = 1.0f / 64.0f;  // exact in binary: the age reaches 1 s on the 64th frame
    const engine::Vec3 landing{3, 2, 0};
    BulletUnit* shot = h.addBullet(45, landing, landing, {0, -1}, TCamp::monster);
    ASSERT_NE(shot, nullptr);
    auto warns = unitsOf<WarnUnit>(h.scene());
    ASSERT_EQ(warns.size(), 1u);
    WarnUnit* warn = warns[0];
    EXPECT_EQ(warn->data->id, 1004);
    EXPECT_EQ(warn->unitTag, "Warn_1");
    EXPECT_FLOAT_EQ(warn->object().transform().localScale().x, 0.4f);
    EXPECT_LT(distance2D(warn->object().transform().position(), landing), 1e-4f);
    EXPECT_FLOAT_EQ(warn->render->getFloat(WarnUnit::kFillProperty, -1.0f), 0.0f);

    // The whole fall lies inside the warning's life; the warning stays put and fills up.
    int landedAt = -1;
    float lastFill = 0.0f;
    for (int i = 1; i <= 63; ++i) {
        h.driver.step(frame);
        ASSERT_TRUE(warn->object().activeSelf()) << "frame " << i;
        EXPECT_LT(distance2D(warn->object().transform().position(), landing), 1e-4f);
        const float fill = warn->render->getFloat(WarnUnit::kFillProperty);
        EXPECT_GT(fill, lastFill);
        lastFill = fill;
        if (landedAt < 0 && !shot->object().activeSelf()) landedAt = i;
    }
    EXPECT_GT(landedAt, 0) << "the shot lands within the warning's second";
    EXPECT_NEAR(lastFill, 63.0f / 64.0f, 1e-4f);
    h.driver.step(frame);
    EXPECT_FALSE(warn->object().activeSelf());  // gone in the frame its age reaches 1 s
    EXPECT_TRUE(unitsOf<WarnUnit>(h.scene()).empty());
}

TEST_F(FieldTest, AChargeWarningTurnsOnceFollowsItsMonsterAndDiesWithIt) {
    h.startQuietBattle();
    Game::dataMgr->isHeroInvincible = true;
    const engine::Vec3 hero = h.hero().centerPos();
    MonsterUnit& sheep = h.addMonster(25, {hero.x + 1.2f, hero.y + 1.0f}, false);
    ASSERT_TRUE(h.runUntil([&] { return !unitsOf<WarnUnit>(h.scene()).empty(); }, 60 * 5));
    auto* warn = dynamic_cast<Warn_2*>(unitsOf<WarnUnit>(h.scene())[0]);
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->data->id, 2002);
    EXPECT_EQ(warn->followUnit(), &sheep);
    const float turn = warn->object().transform().localRotation();
    EXPECT_FLOAT_EQ(warn->render->drawnSize().x, 18.0f);  // the strip is as long as the charge

    h.driver.steps(5);
    ASSERT_TRUE(warn->object().activeSelf());
    EXPECT_LT(distance2D(warn->object().transform().position(), sheep.object().transform().position()), 1e-4f);
    EXPECT_FLOAT_EQ(warn->object().transform().localRotation(), turn);

    kill(sheep);
    EXPECT_TRUE(warn->object().activeSelf());  // until its next step
    h.driver.step();
    EXPECT_FALSE(warn->object().activeSelf());
    EXPECT_LT(warn->nowLifeTime, warn->data->tableData->lifeTime);
}

// The red-eyed robot's beam warning: a line of its row's length from the robot's centre, which
// stays on that centre as the robot moves, keeps its turn, and goes with the robot.
TEST_F(FieldTest, ARobotsBeamWarningIsALineThatStaysOnItsCentreAndDiesWithIt) {
    h.startQuietBattle();
    Game::dataMgr->isHeroInvincible = true;
    const engine::Vec3 hero = h.hero().centerPos();
    MonsterUnit& robot = h.addMonster(37, {hero.x + 2.0f, hero.y}, false);
    ASSERT_TRUE(h.runUntil([&] { return !unitsOf<WarnUnit>(h.scene()).empty(); }, 60 * 10));
    auto* warn = dynamic_cast<Warn_3*>(unitsOf<WarnUnit>(h.scene())[0]);
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->data->id, 3001);
    ASSERT_NE(warn->line.get(), nullptr);
    const std::vector<engine::Vec3> line{{0.0f, 0.0f, 0.0f}, {warn->data->tableData->length, 0.0f, 0.0f}};
    EXPECT_EQ(warn->line->positions(), line);
    EXPECT_FLOAT_EQ(line[1].x, 4.0f);
    EXPECT_LT(distance2D(warn->object().transform().position(), robot.centerPos()), 1e-4f);

    const float turn = warn->object().transform().localRotation();
    robot.object().transform().setPosition(robot.object().transform().position() + engine::Vec3{0.0f, 1.5f, 0.0f});
    h.driver.step();
    ASSERT_TRUE(warn->object().activeSelf());
    EXPECT_LT(distance2D(warn->object().transform().position(), robot.centerPos()), 1e-4f);
    EXPECT_FLOAT_EQ(warn->object().transform().localRotation(), turn);

    kill(robot);
    h.driver.step();
    EXPECT_FALSE(warn->object().activeSelf());
}

// --- Traps -------------------------------------------------------------------------------------

// Traps strike where they are drawn, also on a map whose root is not at the world's origin:
// the group joins the map where it stands.
TEST_F(FieldTest, TrapsStrikeWhereTheyStandOnAMapMovedFromTheOrigin) {
    h.beforeBattle = [this] {
        const std::shared_ptr<const engine::Template> map = h.driver.catalogue().resolveTemplate("map_2");
        ASSERT_NE(map, nullptr);
        nlohmann::json tree = map->tree();
        tree["position"] = {3.0f, -1.0f, 0.0f};
        h.driver.catalogue().addTemplate("map_2", std::move(tree));
        Game::resMgr->prefabDic.erase("map_2");  // loaded afresh for the battle
    };
    h.startBattle(eGameType::stage, 5, 2);
    GameScene& s = h.scene();
    ASSERT_NE(s.map, nullptr);
    ASSERT_FLOAT_EQ(s.map->object().transform().position().x, 3.0f);
    auto* group = dynamic_cast<TrapGroupUnit*>(s.trapGroup.get());
    ASSERT_NE(group, nullptr);
    const auto spikes = bulletsOf(s, 72);
    ASSERT_EQ(spikes.size(), 2u);
    for (BulletUnit* b : spikes) {
        const bool underATrap = std::any_of(group->trapModList.begin(), group->trapModList.end(), [&](const auto& mod) {
            return mod && distance2D(mod->object().transform().position(), b->position()) < 1e-3f;
        });
        EXPECT_TRUE(underATrap) << "spikes at " << b->position().x << ", " << b->position().y;
    }
}

TEST_F(FieldTest, AChapterTwoBattlePlacesItsTrapsWhichHurtHeroAndMonstersAlike) {
    h.startBattle(eGameType::stage, 5, 2);
    GameScene& s = h.scene();
    ASSERT_NE(s.trapGroup.get(), nullptr);
    EXPECT_EQ(s.trapGroup->unitTag, "TrapGroup_2_0");
    EXPECT_EQ(s.trapGroup->object().parent(), &s.map->object());
    auto* group = dynamic_cast<TrapGroupUnit*>(s.trapGroup.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->trapModList.size(), 3u);
    auto spikes = bulletsOf(s, 72);
    ASSERT_EQ(spikes.size(), 2u);
    for (BulletUnit* b : spikes) {
        EXPECT_EQ(b->data->camp, TCamp::trap);
        EXPECT_EQ(b->liveOwner(), nullptr);
        EXPECT_FLOAT_EQ(b->data->attack, h.run().trapAttackUp * 20.0f);
        EXPECT_FLOAT_EQ(b->data->crit, 0.0f);
    }

    // The wave waits; a frozen hero on one patch of spikes and a monster on the other.
    h.run().waveData->monsterList.clear();
    BattleHarness::freeze(h.hero());
    const engine::Vec3 lift = h.hero().centerPos() - h.hero().object().transform().position();
    placeHero(spikes[0]->position() - lift);
    MonsterUnit& monster = h.addMonster(5, {spikes[1]->position().x, spikes[1]->position().y});
    const float heroHp = h.hero().data->nowHp, monsterHp = monster.data->nowHp;
    h.driver.steps(70);
    EXPECT_LT(h.hero().data->nowHp, heroHp);
    EXPECT_LT(monster.data->nowHp, monsterHp);

    // The spring spikes strike every 2 s of the battle, whether or not anyone is near.
    std::vector<int> strikes;
    bool up = !bulletsOf(s, 73).empty();
    for (int i = 0; i < 60 * 5; ++i) {
        h.driver.step();
        const bool now = !bulletsOf(s, 73).empty();
        if (now && !up) strikes.push_back(i);
        up = now;
    }
    ASSERT_GE(strikes.size(), 2u);
    EXPECT_NEAR(strikes[1] - strikes[0], 120, 2);

    // Leaving the battle gives the group back with its modules stopped.
    engine::Ref<TrapGroupUnit> kept(group);
    Game::sceneMgr->changeScene(TScene::MainScene);
    ASSERT_TRUE(h.runUntil([&] { return h.shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 300));
    ASSERT_NE(kept.get(), nullptr);
    EXPECT_FALSE(kept->object().activeSelf());
    EXPECT_TRUE(kept->trapModList.empty());
    for (TrapMod_2* mod : kept->object().getComponentsInChildren<TrapMod_2>(true)) EXPECT_EQ(mod->sed, nullptr);
}

TEST_F(FieldTest, TheSawSlidesAlongItsTrackWhileItsHitZoneStaysAtTheModule) {
    h.startQuietBattle();
    h.cacheTemplate("TrapGroup_4_0");
    auto* group = dynamic_cast<TrapGroupUnit*>(Game::unitMgr->getUnit("TrapGroup_4_0", nullptr));
    ASSERT_NE(group, nullptr);
    TrapMod_3* saw = nullptr;
    for (auto& m : group->trapModList)
        if (auto* s3 = dynamic_cast<TrapMod_3*>(m.get())) saw = s3;
    ASSERT_NE(saw, nullptr);
    ASSERT_FLOAT_EQ(saw->time, 2.0f);  // on an 8-wide track: from -2 to +2 in 2 s each way
    const engine::Vec3 module = saw->object().transform().position();
    auto zones = bulletsOf(h.scene(), 79);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_LT(distance2D(zones[0]->position(), module), 1e-4f);
    auto sawX = [&] { return saw->sawObj->transform().localPosition().x; };
    EXPECT_FLOAT_EQ(sawX(), -2.0f);

    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 60 * 5; ++i) {
        h.driver.step();
        lowest = std::min(lowest, sawX());
        highest = std::max(highest, sawX());
        if (i == 60 * 1 - 1) {
            EXPECT_NEAR(sawX(), 0.0f, 0.1f);
        }
        if (i == 60 * 2 + 1) {
            EXPECT_NEAR(sawX(), 2.0f, 0.1f);
        }
        ASSERT_LT(distance2D(zones[0]->position(), module), 1e-4f) << "frame " << i;
    }
    EXPECT_GE(lowest, -2.0f - 1e-4f);
    EXPECT_LE(highest, 2.0f + 1e-4f);
    EXPECT_GT(highest, 1.9f);

    // Given back and taken again, each module starts once more and the saw runs once.
    Game::unitMgr->removeUnit(group);
    const float stopped = sawX();
    h.driver.steps(30);
    EXPECT_FLOAT_EQ(sawX(), stopped);
    auto* again = dynamic_cast<TrapGroupUnit*>(Game::unitMgr->getUnit("TrapGroup_4_0", nullptr));
    ASSERT_EQ(again, group);
    EXPECT_EQ(again->trapModList.size(), 3u);
    EXPECT_EQ(bulletsOf(h.scene(), 79).size(), 2u);  // the first zone stays until the scene exits
    EXPECT_FLOAT_EQ(sawX(), -2.0f);
    h.driver.steps(60);
    EXPECT_NEAR(sawX(), 0.0f, 0.1f);
}

// A run whose trap factor is nothing: its traps still strike the hero, for no damage, with the
// hurt sound and a number of 0 as any hit has.
TEST_F(FieldTest, TrapsOfARunWithoutTrapStrengthStillHitForNothing) {
    h.startQuietBattle();
    h.run().trapAttackUp = 0.0f;  // read as each trap makes its emitter
    h.cacheTemplate("TrapGroup_2_0");
    ASSERT_NE(Game::unitMgr->getUnit("TrapGroup_2_0", nullptr), nullptr);
    const auto spikes = bulletsOf(h.scene(), 72);
    ASSERT_FALSE(spikes.empty());
    EXPECT_FLOAT_EQ(spikes[0]->data->attack, 0.0f);
    Game::dataMgr->isHeroInvincible = false;
    const engine::Vec3 lift = h.hero().centerPos() - h.hero().object().transform().position();
    placeHero(spikes[0]->position() - lift);
    const float hp = h.hero().data->nowHp;
    const std::size_t numbers = h.scene().numList.size();
    const int hurt = sounds(TAudio::battle_hurt);
    h.driver.steps(40);
    EXPECT_FLOAT_EQ(h.hero().data->nowHp, hp);
    ASSERT_GT(h.scene().numList.size(), numbers);
    EXPECT_EQ(h.scene().numList.back()->numText->text(), "0");
    EXPECT_GT(sounds(TAudio::battle_hurt), hurt);
}

// --- Drops, hearts and balls -------------------------------------------------------------------

TEST_F(FieldTest, ASlainMonstersDropsPopOutThenFlyToTheHeroAndAreCountedOnce) {
    h.startQuietBattle();
    const engine::Vec3 hero = h.hero().centerPos();
    MonsterUnit& monster = h.addMonster(5, {hero.x + 4.0f, hero.y + 3.0f});
    const engine::Vec3 at = monster.object().transform().position();
    const float goldBefore = h.run().battleGold;
    // The last monster of the wave: its death clears the wave at once, so hold the clearing
    // back by a second monster far away, until the drops have landed.
    MonsterUnit& other = h.addMonster(5, {-6, 8});
    kill(monster);
    GameScene& s = h.scene();
    const std::size_t drops = s.dropList.size();
    ASSERT_GE(drops, 3u);  // its three coins at least
    std::vector<engine::Vec3> rest;
    for (auto& d : s.dropList) {
        EXPECT_TRUE(d->isFlyToPos);
        EXPECT_LT(distance2D(d->object().transform().position(), at), 1e-4f);
        EXPECT_LE(std::fabs(d->toPos.x - at.x), 1.0f);
        EXPECT_LE(std::fabs(d->toPos.y - at.y), 1.0f);
    }
    h.driver.steps(30);  // 1.4 units at most at 6 u/s: every one has landed, and lies still
    for (auto& d : s.dropList) {
        EXPECT_FALSE(d->isFlyToPos);
        EXPECT_LT(distance2D(d->object().transform().position(), d->toPos), 0.1f + 1e-4f);
        rest.push_back(d->object().transform().position());
    }
    h.driver.steps(30);
    for (std::size_t i = 0; i < rest.size(); ++i)
        EXPECT_LT(distance2D(s.dropList[i]->object().transform().position(), rest[i]), 1e-4f);
    EXPECT_FLOAT_EQ(h.run().battleGold, goldBefore);  // nothing counted before the wave is cleared

    const int collects = sounds(TAudio::battle_collect);
    kill(other);  // the wave is cleared: every drop flies to the hero
    const float goldAfterClear = h.run().battleGold;
    EXPECT_GT(goldAfterClear, goldBefore);
    for (auto& d : s.dropList) {
        EXPECT_TRUE(d->isFlyHero);
        EXPECT_FLOAT_EQ(d->nowSpeed, 0.0f);  // from rest
    }
    h.driver.steps(3);
    DropUnit* first = s.dropList.front().get();
    EXPECT_NEAR(first->nowSpeed, 50.0f * 0.02f * 3, 0.3f);
    ASSERT_TRUE(h.runUntil([&] { return s.dropList.empty(); }, 120));
    EXPECT_GT(sounds(TAudio::battle_collect), collects);
    h.driver.steps(60);
    EXPECT_FLOAT_EQ(h.run().battleGold, goldAfterClear);  // counted once, at the clearing
}

TEST_F(FieldTest, ADropLandsOnAStandingHerosCentreInsteadOfSwingingPastIt) {
    h.startQuietBattle();
    const engine::Vec3 centre = h.hero().centerPos();
    // A drop that reaches full speed a quarter unit from the centre: one full-speed step would
    // carry it half a unit, past the centre to the far side and back for ever.
    auto* drop = dynamic_cast<DropUnit*>(Game::unitMgr->getUnit("Drop_1", ItemData::createRes(1, 1)));
    ASSERT_NE(drop, nullptr);
    h.scene().dropList.push_back(drop);
    drop->flyToPos(centre + engine::Vec3{12.75f, 0, 0});
    drop->isFlyToPos = false;
    drop->flyToHero();
    ASSERT_TRUE(h.runUntil([&] { return h.scene().dropList.empty(); }, 120));
}

TEST_F(FieldTest, AHeartHealsOnlyWhenTheHerosCollectZoneMeetsItAndNeverAfterTheHeroFell) {
    h.startQuietBattle();
    HeroUnit& hero = h.hero();
    const float full = hero.attr(EAttrType::hp);
    hero.data->nowHp = full * 0.5f;
    const engine::Vec3 spot = hero.object().transform().position() + engine::Vec3{4, 3, 0};
    HeartUnit& heart = dropHeart(2, spot);
    EXPECT_FLOAT_EQ(heart.object().transform().localScale().x, 1.0f);  // the big heart's row
    // A monster standing on it collects nothing.
    h.addMonster(5, {spot.x, spot.y});
    h.driver.steps(60);
    EXPECT_FLOAT_EQ(hero.data->nowHp, full * 0.5f);
    ASSERT_EQ(h.scene().heartList.size(), 1u);

    // The hero walks up: its collect zone reaches the heart before its body does.
    const int hp = sounds(TAudio::battle_hp);
    placeHero(heart.object().transform().position() + engine::Vec3{-0.7f, 0, 0});
    h.driver.steps(2);
    EXPECT_TRUE(h.scene().heartList.empty());
    const float heal = std::ceil((1.0f + hero.attr(EAttrType::heratHpUp)) * (full * 0.1f));
    EXPECT_FLOAT_EQ(hero.data->nowHp, full * 0.5f + heal);
    EXPECT_EQ(sounds(TAudio::battle_hp), hp + 1);

    // A fallen hero collects nothing; the heart it lies on waits for the revive.
    hero.data->nowHp = full * 0.5f;
    kill(hero);
    ASSERT_TRUE(hero.isDie);
    HeartUnit& second = dropHeart(1, hero.object().transform().position());
    h.driver.steps(30);
    EXPECT_EQ(h.scene().heartList.size(), 1u);
    EXPECT_TRUE(second.object().activeSelf());
    EXPECT_FLOAT_EQ(hero.data->nowHp, 0.0f);
    hero.relife();
    h.driver.steps(2);
    EXPECT_TRUE(h.scene().heartList.empty());
}

TEST_F(FieldTest, ABuffBallGivesItsTimedAbilityAndTwoGiveTwo) {
    h.startQuietBattle();
    HeroUnit& hero = h.hero();
    const float speed = hero.attr(EAttrType::moveSpeed);
    const engine::Vec3 at = hero.object().transform().position();
    dropBall(1, at);  // during its pop-out it is already in the hero's collect zone
    dropBall(1, at + engine::Vec3{0.3f, 0, 0});
    h.driver.steps(2);
    EXPECT_TRUE(h.scene().ballList.empty());
    EXPECT_EQ(hero.abilityList.size(), 2u);
    const float boosted = hero.attr(EAttrType::moveSpeed);
    EXPECT_GT(boosted, speed);
    h.driver.steps(60 * 10 + 5);
    EXPECT_TRUE(hero.abilityList.empty());
    EXPECT_FLOAT_EQ(hero.attr(EAttrType::moveSpeed), speed);
}

// --- Effects -----------------------------------------------------------------------------------

TEST_F(FieldTest, TheHealGlowFollowsItsHeroAndOtherEffectsStayWhereTheyWerePlaced) {
    h.startQuietBattle();
    HeroUnit& hero = h.hero();
    hero.data->nowHp = hero.attr(EAttrType::hp) * 0.5f;
    dropHeart(1, hero.object().transform().position());
    h.driver.steps(2);
    EffectUnit* glow = effectOf(h.scene(), 50);
    ASSERT_NE(glow, nullptr);
    auto still = EffectData::create(35, 1.0f, hero.centerPos());
    still->ownUnit = &hero;  // asked to follow, but its row does not
    h.scene().addEffect(still);
    EffectUnit* stay = effectOf(h.scene(), 35);
    ASSERT_NE(stay, nullptr);
    const engine::Vec3 placed = stay->object().transform().position();

    placeHero(hero.object().transform().position() + engine::Vec3{2, 1, 0});
    h.driver.steps(3);
    EXPECT_LT(distance2D(glow->object().transform().position(), hero.object().transform().position()), 1e-4f);
    EXPECT_LT(distance2D(stay->object().transform().position(), placed), 1e-4f);
    h.driver.steps(60);
    EXPECT_EQ(effectOf(h.scene(), 50), nullptr);  // 1 s
    EXPECT_NE(effectOf(h.scene(), 35), nullptr);
    h.driver.steps(60 * 10);
    EXPECT_EQ(effectOf(h.scene(), 35), nullptr);  // 11 s
}

// A damage number comes back from its pool for every hit. Taken again, it floats from where this
// take placed it (a jitter's width from its hit's point on the canvas, a little higher), not from
// where its last float ended: it rises 70 across its float and swells from 0.6.
TEST_F(FieldTest, ADamageNumberTakenAgainFloatsFromWhereItWasPlaced) {
    h.startQuietBattle();
    Game::dataMgr->nativeData->hideText = false;
    const engine::CameraView view = CameraFollow::main()->object().getComponent<engine::Camera>()->view();
    NumUnit* last = nullptr;
    for (const engine::Vec3 hit : {engine::Vec3{-3, 2, 0}, engine::Vec3{4, -5, 0}}) {
        h.scene().addNumText(-7, hit, false, TCamp::monster);
        NumUnit* number = h.scene().numList.back().get();
        if (last) {
            EXPECT_EQ(number, last) << "the pool's one number, taken again";
        }
        last = number;
        const engine::Transform& t = number->object().transform();
        const engine::Vec2 canvas = view.worldToCanvas(hit);
        const engine::Vec3 placed = t.localPosition();
        EXPECT_LE(std::fabs(placed.x - canvas.x), 30.0f);
        EXPECT_LE(std::fabs(placed.y - (canvas.y + 120.0f)), 30.0f);
        EXPECT_FLOAT_EQ(t.localScale().x, 0.6f);
        h.driver.steps(24);  // 0.4 s
        EXPECT_FLOAT_EQ(t.localPosition().x, placed.x);
        EXPECT_NEAR(t.localPosition().y - placed.y, 35.0f, 0.5f);
        EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
        h.driver.steps(30);
        EXPECT_TRUE(h.scene().numList.empty()) << "given back at its float's end";
    }
}

// A hit effect comes back from its pool too: taken again, it shows its clip at its new spot and
// at the clip's sizes times this take's scale.
TEST_F(FieldTest, AHitEffectTakenAgainPulsesAtItsNewScale) {
    h.startQuietBattle();
    EffectUnit* lastEffect = nullptr;
    for (const float scale : {1.0f, 2.5f}) {
        const engine::Vec3 at{scale, -scale, 0};
        h.scene().addEffect(EffectData::create(50, scale, at));
        EffectUnit* effect = effectOf(h.scene(), 50);
        ASSERT_NE(effect, nullptr);
        if (lastEffect) {
            EXPECT_EQ(effect, lastEffect) << "the pool's one glow, taken again";
        }
        lastEffect = effect;
        const engine::Transform& t = effect->object().transform();
        EXPECT_LT(distance2D(t.position(), at), 1e-4f);
        EXPECT_FLOAT_EQ(t.localScale().x, 0.8f * scale);
        h.driver.steps(30);  // 0.5 s: the glow at its largest
        EXPECT_NEAR(t.localScale().y, 1.1f * scale, 1e-4f);
        EXPECT_FLOAT_EQ(t.localScale().z, 1.0f);
        h.driver.steps(40);
        EXPECT_EQ(effectOf(h.scene(), 50), nullptr);
    }
}

// The scene ages the effects that stay put, many at once; each still leaves on the frame on which
// the float sum of the frame times since it began reaches its lifetime, whichever frame it began
// on, however the clock runs, and not while the clock stands still.
TEST_F(FieldTest, AnEffectThatStaysPutLeavesOnTheFrameItsSummedFrameTimesReachItsLifetime) {
    h.startQuietBattle();
    engine::Time& clock = engine::Engine::instance().time();
    const float delta = 1.0f / 60.0f;
    const float scales[] = {1.0f, 0.37f, 0.0f, 1.0f, 1.3f};  // in stretches of 13 frames
    struct Watch {
        int id;
        int from;  // the frame before which it is placed
        EffectUnit* unit = nullptr;
        std::uint32_t generation = 0;
        float age = 0.0f;
        bool due = false;  // its lifetime is reached
    };
    std::vector<Watch> watches{{30, 0}, {30, 1}, {30, 2}, {2, 5}, {20, 27}, {1, 27}, {30, 30}, {1, 40}, {25, 90}};
    for (int f = 0; f < 60 * 6; ++f) {
        const float scale = scales[(f / 13) % 5];
        clock.setTimeScale(scale);
        for (Watch& w : watches) {
            if (w.from != f) continue;
            h.scene().addEffect(EffectData::create(w.id, 1.0f, {static_cast<float>(f % 7), 2.0f, 0.0f}));
            w.unit = dynamic_cast<EffectUnit*>(h.scene().unitList.back().get());
            ASSERT_NE(w.unit, nullptr);
            w.generation = w.unit->object().generation();
        }
        h.driver.step(delta);
        const float dt = delta * scale;
        for (Watch& w : watches) {
            if (!w.unit) continue;
            if (!w.due) {
                w.age += dt;
                w.due = w.age >= w.unit->data->tableData->lifeTime;
            }
            const bool shown = w.unit->object().activeSelf() && w.unit->object().generation() == w.generation;
            EXPECT_EQ(shown, !w.due) << "effect " << w.id << " placed before frame " << w.from << ", frame " << f;
        }
    }
    for (const Watch& w : watches) EXPECT_TRUE(w.due) << w.id;
    clock.setTimeScale(1.0f);
}

TEST_F(FieldTest, EveryEffectAndPickupTemplateIsDrawnAndNoEffectHidesTheHero) {
    h.startQuietBattle();
    const auto& catalogue = engine::Engine::instance().subsystem<engine::AssetLoader>()->catalogue();
    for (const TEffect& row : TableData::TEffectArr) {
        auto tmpl = catalogue.resolveTemplate(row.prefab);
        ASSERT_NE(tmpl, nullptr) << row.prefab;
        auto o = tmpl->instantiateDetached();
        EXPECT_NE(o->getComponent<EffectUnit>(), nullptr) << row.prefab;
        auto sprites = o->getComponentsInChildren<engine::SpriteRenderer>(true);
        ASSERT_FALSE(sprites.empty()) << row.prefab;
        for (auto* sp : sprites) {
            const engine::SpriteDesc* desc = catalogue.sprite(sp->spriteName());
            ASSERT_NE(desc, nullptr) << row.prefab;
            // Drawn over the fighters (the hero sorts at 0) only when see-through.
            if (sp->sortOrder() >= 0) {
                EXPECT_LE(desc->color.a, 0.6f) << row.prefab;
            }
        }
    }
    for (const char* address : {"Drop_1", "Drop_2", "Drop_3", "HeartUnit", "Ball_1", "Ball_2", "Ball_3", "Warn_1",
                                       "Warn_2", "Warn_3"})
        EXPECT_NE(catalogue.resolveTemplate(address), nullptr) << address;
    for (const TStage& row : TableData::TStageArr)
        for (int v = 0; v < row.tarpGroupCount; ++v) {
            const std::string address = "TrapGroup_" + std::to_string(row.id) + "_" + std::to_string(v);
            auto tmpl = catalogue.resolveTemplate(address);
            ASSERT_NE(tmpl, nullptr) << address;
            auto o = tmpl->instantiateDetached();
            EXPECT_NE(o->getComponent<TrapGroupUnit>(), nullptr) << address;
            EXPECT_FALSE(o->getComponentsInChildren<TrapMod>(true).empty()) << address;
        }
}

// --- Every field asset a chapter's battle asks for is there -------------------------------------

class FieldAssetsTest : public ::testing::TestWithParam<int> {
protected:
    BattleHarness h;
};

TEST_P(FieldAssetsTest, AChaptersBattleFindsEveryTemplateAndSpriteOfItsField) {
    engine::Log::clearEntries();
    h.startBattle(eGameType::stage, 5, GetParam());
    Game::dataMgr->isHeroInvincible = true;
    // Three waves: hits, deaths, drops, hearts, balls, warnings and traps all come by.
    h.runUntil([&] { return h.run().waveData->wave > 3 || h.scene().rewardData; }, 60 * 120, [&] { h.playOn(); });
    EXPECT_GT(h.run().waveData->wave, 3);
    for (const engine::LogEntry& entry : engine::Log::entries()) {
        const std::string& m = entry.message;
        const bool missing = m.find("GameScene: no loaded template") != std::string::npos ||
                             m.find("no matching component") != std::string::npos ||
                             (m.find("no sprite") != std::string::npos &&
                              (m.find("'effect_") != std::string::npos || m.find("'warn_") != std::string::npos ||
                               m.find("'trap_") != std::string::npos || m.find("'drop_") != std::string::npos ||
                               m.find("'ball_") != std::string::npos || m.find("'heart") != std::string::npos));
        EXPECT_FALSE(missing) << m;
        EXPECT_NE(entry.kind, engine::LogKind::Exception) << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, FieldAssetsTest, ::testing::Values(1, 2, 12, 24));

// --- Leaving the battle ------------------------------------------------------------------------

struct EndCase {
    const char* name;
    bool win;
};

class FieldExitTest : public ::testing::TestWithParam<EndCase> {
protected:
    BattleHarness h;
};

TEST_P(FieldExitTest, AFullChapterOneBattleLeavesNothingOnTheFieldAndThePoolsHoldIt) {
    h.startFirstBattle();
    Game::dataMgr->isHeroInvincible = GetParam().win;
    int seenDrops = 0, seenEffects = 0;
    auto watch = [&] {
        h.playOn();
        if (GameScene* s = GameScene::current()) {
            seenDrops = std::max(seenDrops, static_cast<int>(s->dropList.size()));
            seenEffects = std::max(seenEffects, static_cast<int>(unitsOf<EffectUnit>(*s).size()));
        }
    };
    if (!GetParam().win) {
        // Fight two waves, then fall with drops on the field.
        ASSERT_TRUE(h.runUntil([&] { return h.run().waveData->wave == 3; }, 60 * 120, watch));
        ASSERT_TRUE(h.runUntil([&] { return !h.scene().monsterList.empty(); }, 60 * 10, watch));
        h.driver.steps(30);
        BulletUnit* b = h.addBullet(16, h.hero().centerPos(), h.hero().centerPos(), {1, 0}, TCamp::monster, 1e9f);
        ASSERT_NE(b, nullptr);
    }
    ASSERT_TRUE(h.runUntil([&] { return h.scene().rewardData != nullptr; }, 60 * 600, watch));
    EXPECT_EQ(h.scene().rewardData->bValue, GetParam().win);
    h.driver.steps(10);
    watch();
    EXPECT_GT(seenDrops, 0);
    EXPECT_GT(seenEffects, 0);
    h.takeResult();
    ASSERT_TRUE(h.runUntil([&] { return h.shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 600));

    // Every battle unit still in the world is hidden and waits in its pool.
    int pooled = 0;
    std::vector<std::string> left;
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
        for (engine::Object* child : o.children()) {
            if (auto* unit = child->getComponent<BaseUnit>();
                unit && (dynamic_cast<BattleUnit*>(unit) || dynamic_cast<BulletUnit*>(unit) || dynamic_cast<EmitterUnit*>(unit) ||
                         dynamic_cast<WarnUnit*>(unit) || dynamic_cast<EffectUnit*>(unit) || dynamic_cast<DropUnit*>(unit) ||
                         dynamic_cast<HeartUnit*>(unit) || dynamic_cast<DropBallUnit*>(unit) ||
                         dynamic_cast<TrapGroupUnit*>(unit))) {
                const bool inPool = Game::unitMgr->unitPool[unit->unitTag].contains(unit);
                if (child->activeSelf() || !inPool) left.push_back(unit->unitTag);
                else ++pooled;
                continue;
            }
            walk(*child);
        }
    };
    for (engine::Object* top : engine::Engine::instance().topLevelObjects()) walk(*top);
    EXPECT_TRUE(left.empty()) << left.size() << " left, the first " << (left.empty() ? "" : left.front());
    EXPECT_GT(pooled, seenDrops);
}

INSTANTIATE_TEST_SUITE_P(Ends, FieldExitTest, ::testing::Values(EndCase{"Lost", false}, EndCase{"Won", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
