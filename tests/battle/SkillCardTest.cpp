/*
 * Checks the two skill views of a battle, the card that offers a skill and the icon of a skill
 * already taken. Each is taken from the unit pool with a skill record, named, and placed under the
 * UI root, so that the driver can read its texts and sprites and click it by path. The card passes
 * a tap on to the run and the scene, while the icon listens for skill events. Returning a unit to
 * the pool and what that resets or stops is part of both tests.
 */
#include <gtest/gtest.h>

#include "app/Root.h"
#include "app/event/EventMgr.h"
#include "app/tags/TUnit.h"
#include "battle/hud/ShowSkillUnit.h"
#include "data/tables/TextFormat.h"
#include "data/tables/combat/TElement.h"
#include "data/tables/combat/TSkill.h"
#include "engine/anim/Animation.h"
#include "support/BattleHarness.h"

namespace {

const std::string kUi = "Root/UIRoot/";

class SkillCardTest : public ::testing::Test {
protected:
    // A pooled unit of `tag` with `data`, placed under the UI root as a list would place it.
    BaseUnit& take(const std::string& tag, const BaseDataPtr& data, const std::string& name) {
        BaseUnit* unit = Game::unitMgr->getUnit(tag, data);
        // Throws instead of asserting, because a fatal googletest assertion can only be used in a
        // function that returns void.
        if (!unit) throw std::runtime_error("no " + tag);
        // The name becomes the last part of the path by which the driver finds the unit, so it
        // must match the path used in the test.
        unit->object().setName(name);
        unit->object().setParent(Game::root->UIRoot.get(), false);
        unit->object().transform().localPosition() = {0.0f, 0.0f, 0.0f};
        return *unit;
    }
    // Into a battle whose curtain has lifted.
    void enter() {
        // Clicks and animations are tried only after the scene switch has ended and the curtain
        // has faded.
        h.startBattle(eGameType::stage);
        ASSERT_TRUE(h.runUntil([] { return !Game::sceneMgr->switching(); }, 600));
        h.driver.steps(30);  // the curtain's fade
    }

    BattleHarness h;
};

}  // namespace

TEST_F(SkillCardTest, ACardShowsItsSkillAndTakesItIntoTheRunUnlessItsClicksAreOff) {
    enter();
    h.cacheTemplate(TUnit::ChooseSkillUnit);
    // The first skill of the run's current offer, so that taking it is a valid choice for the
    // scene.
    const SkillDataPtr offered = h.run().chooseSkillList.at(0);
    BaseUnit& card = take(TUnit::ChooseSkillUnit, offered, "Card");
    const std::string path = kUi + "Card";
    EXPECT_EQ(h.driver.text(path + "/Name"), offered->skillData->name);
    EXPECT_EQ(h.driver.text(path + "/Des"), offered->skillData->describe);
    EXPECT_EQ(h.driver.text(path + "/Level"), TextFormat::format("{0}级", offered->saveData->level));
    EXPECT_EQ(h.driver.text(path + "/Ratio"), TextFormat::format("触发概率：{0}%", offered->ratio));
    EXPECT_EQ(h.driver.sprite(path + "/Quality"), "skill_" + std::to_string(offered->quality));
    EXPECT_EQ(h.driver.sprite(path + "/Icon"), offered->skillData->icon);
    EXPECT_EQ(h.driver.sprite(path + "/Element"), offered->elementData->icon);

    // The way a screen without the battle's headers turns the clicks off.
    ASSERT_TRUE(card.invokeMethod("setClickEnable", false));
    const std::size_t taken = h.run().hasSkillList.size();
    EXPECT_FALSE(h.driver.click(path));
    EXPECT_EQ(h.run().hasSkillList.size(), taken);

    // A new take makes it clickable again; a tap takes the skill and starts the wave.
    Game::unitMgr->removeUnit(&card);
    take(TUnit::ChooseSkillUnit, offered, "Card");
    const engine::testing::UiResult tap = h.driver.click(path);
    ASSERT_TRUE(tap) << tap.error;
    ASSERT_EQ(h.run().hasSkillList.size(), taken + 1);
    // The run holds the very record that was offered, not a copy with the same values.
    EXPECT_EQ(h.run().hasSkillList.back(), offered);
    EXPECT_EQ(h.scene().wavePhase(), GameScene::WavePhase::intro);
}

TEST_F(SkillCardTest, AnIconPlaysOnlyWhenItsOwnSkillFiresAndOnlyWhileTaken) {
    enter();
    h.cacheTemplate(TUnit::ShowSkillUnit);
    const SkillDataPtr skill = h.run().chooseSkillList.at(0);
    auto& icon = dynamic_cast<ShowSkillUnit&>(take(TUnit::ShowSkillUnit, skill, "Icon"));
    EXPECT_EQ(h.driver.sprite(kUi + "Icon/Icon"), skill->skillData->icon);
    EXPECT_EQ(h.driver.sprite(kUi + "Icon/Shadow"), skill->skillData->icon);
    EXPECT_EQ(h.driver.sprite(kUi + "Icon/Quality"), "skillRect_" + std::to_string(skill->quality));

    // An id 1000 higher stands for some other skill's trigger, which the icon has to ignore.
    Game::evnetMgr->sendEvent(EEvent::skillTrigger, BaseData::createInt(skill->saveData->id + 1000));
    EXPECT_FALSE(icon.ani->isPlaying());
    Game::evnetMgr->sendEvent(EEvent::skillTrigger, BaseData::createInt(skill->saveData->id));
    EXPECT_TRUE(icon.ani->isPlaying());
    // Ends the running animation, so that a later check for playing cannot be met by this one.
    h.driver.finishAnimations();

    Game::unitMgr->removeUnit(&icon);
    Game::evnetMgr->sendEvent(EEvent::skillTrigger, BaseData::createInt(skill->saveData->id));
    // A pooled icon no longer reacts to its skill. The reference stays usable because the pool
    // keeps the object instead of destroying it.
    EXPECT_FALSE(icon.ani->isPlaying());
}
