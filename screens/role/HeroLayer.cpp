/*
 * Runs the hero screen around the current hero, whose id is kept in nativeData->nowHero. init
 * fills the head list and calls switchHero, which marks the heads, swaps the model and ends in
 * updateInfo, where the texts, costs, skill and abilities are rebuilt. A tap on a head comes back
 * through the switchHero event and a change of resources through playerResChange, while the
 * level-up button calls updateInfo itself. Heads, ability rows and model are borrowed units, which
 * onRemove lets go.
 */
#include "screens/role/HeroLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TUnit.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"
#include "screens/role/RoleView.h"

HeroLayer::HeroLayer() { bindMethod("onLevelButtonClicked", [this] { onLevelButtonClicked(); }); }

void HeroLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("heroRoot", heroRoot);
    r.part("headRoot", headRoot);
    r.part("abilityRoot", abilityRoot);
    r.part("lockObj", lockObj);
    r.part("nameText", nameText);
    r.part("levelText", levelText);
    r.part("attackText", attackText);
    r.part("hpText", hpText);
    r.part("goldText", goldText);
    r.part("badgeText", badgeText);
    r.part("desText", desText);
    r.part("levelUpImg", levelUpImg);
    r.part("skillImg", skillImg);
}

void HeroLayer::init(const BaseDataPtr&) {
    // A layer reopened from the queue may still hold the heads of its last showing.
    onRemove();
    // headDic finds by hero id the heads that heads_ holds; a head that could not be taken is left
    // out. It has to be filled before switchHero, which marks the current head through it.
    for (const auto& [id, hero] : Game::dataMgr->modRoleData->heroDic)
        if (HeadUnit* head = heads_.add(TUnit::HeadUnit, hero, headRoot.get())) headDic.set(id, head);
    switchHero();
}

void HeroLayer::switchHero(const BaseDataPtr&) {
    const HeroDataPtr* hero = Game::dataMgr->modRoleData->heroDic.find(Game::dataMgr->nativeData->nowHero);
    if (!hero || !*hero || !(*hero)->tableData) return;
    heroData = *hero;
    for (const auto& [id, head] : headDic)
        if (HeadUnit* unit = head.get()) unit->updateChoose(heroData->id);
    // The old model is given back before showUnit is overwritten, or nothing would be left to
    // release it by.
    removeShowUnit();
    if (Game::unitMgr) {
        BaseUnit* unit = Game::unitMgr->getUnit(heroData->tableData->showPrefab, nullptr);
        if (auto* model = dynamic_cast<HeroShowUnit*>(unit)) {
            if (heroRoot) model->object().setParent(heroRoot.get(), false);
            model->object().transform().localPosition() = {0.0f, 0.0f, 0.0f};
            // Models are pooled and also serve the role page, so position and scale are set each
            // time one is taken.
            model->object().transform().localScale() = {1.5f, 1.5f, 1.0f};
            showUnit = model;
        } else if (unit) {
            // showPrefab led to a unit of another type. It is given back at once, since showUnit
            // cannot hold it and removeShowUnit would not find it.
            Game::unitMgr->removeUnit(unit);
        }
    }
    updateInfo();
}

void HeroLayer::updateInfo(const BaseDataPtr&) {
    if (!heroData || !heroData->tableData) return;
    const THero& row = *heroData->tableData;
    const NativeData& d = *Game::dataMgr->nativeData;
    if (nameText) nameText->setText(row.name);
    // The cap follows the player's level, not the hero's; without a row for that level it reads 0.
    const TPlayerLevel* cap = TableData::getTPlayerLevelData(d.playerLevel);
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::levelOfCap), heroData->level, cap ? cap->heroMaxLevel : 0));
    if (attackText) attackText->setText(std::to_string(heroData->attack));
    if (hpText) hpText->setText(std::to_string(heroData->hp));
    const THeroLevel* next = heroData->levelData;
    RoleView::setCost(goldText.get(), d.goldNum, next ? next->price : 0);
    RoleView::setCost(badgeText.get(), Game::dataMgr->modRoleData->getBagMaterialNum(kBadgeId), next ? next->badge : 0);

    const TSkill* skill = TableData::getTSkillData(row.skillId);
    // With an unlock level of 10, a hero at level 9 still sees the lock and one at level 10 has
    // the skill.
    const bool skillOpen = heroData->level >= TConstant::heroSkillUnlockLevel;
    if (!skillOpen) {
        if (desText) desText->setText(TextFormat::format(ScreenTool::text(TextId::heroSkillUnlockLevel), TConstant::heroSkillUnlockLevel));
        if (skillImg) skillImg->clearSprite();
        ScreenTool::setShown(skillImg.get(), false);
        ScreenTool::setShown(lockObj.get(), true);
    } else {
        if (desText) desText->setText(skill ? skill->describe : std::string());
        if (skillImg) skillImg->setSprite(skill ? skill->icon : std::string());
        ScreenTool::setShown(skillImg.get(), true);
        ScreenTool::setShown(lockObj.get(), false);
    }

    // updateInfo runs again on each resource change, so the old rows must go first or they would
    // pile up.
    abilityList_.clear();
    // Ability k is paired with unlock level k, so the shorter array ends the loop. For a threshold
    // of 20, a level 19 hero gets a locked row and a level 20 hero an active one.
    for (std::size_t k = 0; k < row.abilityArr.size() && k < TConstant::heroAbilityUnlockLevelArr.size(); ++k) {
        const int level = TConstant::heroAbilityUnlockLevelArr[k];
        abilityList_.add(TUnit::HeroAbilityUnit, HeroAbilityData::create(row.abilityArr[k], level, heroData->level >= level),
                         abilityRoot.get());
    }
    checkLevelUp();
}

void HeroLayer::checkLevelUp() {
    const bool can = heroData && Game::dataMgr->modRoleData->checkHeroLevelUp(*heroData) == 0;
    ScreenTool::setShown(levelUpImg.get(), can);
}

void HeroLayer::onLevelButtonClicked() {
    if (!heroData) return;
    ModRoleData& rules = *Game::dataMgr->modRoleData;
    switch (rules.checkHeroLevelUp(*heroData)) {
        case 0:
            ScreenTool::sound(TAudio::ui_upgrade);
            rules.heroLevelUp(*heroData);
            // The layer does not listen to heroLevelUp, so it refreshes itself here, once the
            // rules have done the level-up; the event below is what updates the heads.
            updateInfo();
            ScreenTool::tipText(TextId::heroLevelledUp);
            Game::evnetMgr->sendEvent(EEvent::heroLevelUp);
            Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
            break;
        case 1: ScreenTool::tipText(TextId::heroMaxLevel); break;
        case 2: ScreenTool::tipText(TextId::notEnoughBadges); break;
        case 3: ScreenTool::shortageOffer(EResType::gold, 2); break;
        default: break;
    }
}

void HeroLayer::onPlayerResChange(const BaseDataPtr& data) {
    updateInfo(data);
    // updateInfo covers only the current hero and the button, but the same gold may also pay for
    // other heroes, so each head checks again.
    for (const auto& [id, head] : headDic)
        if (HeadUnit* unit = head.get()) unit->checkLevelUp();
}

// Does nothing when no model is held, so init can reach it through onRemove on a first showing.
void HeroLayer::removeShowUnit() {
    if (HeroShowUnit* old = showUnit.get(); old) Game::unitMgr->removeUnit(old);
    showUnit = nullptr;
}

void HeroLayer::onRemove() {
    heads_.clear();
    headDic.clear();
    abilityList_.clear();
    removeShowUnit();
}

void HeroLayer::addListener() {
    auto& bus = *Game::evnetMgr;
    bus.addListener(EEvent::switchHero, this, [this](const BaseDataPtr& data) { switchHero(data); });
    bus.addListener(EEvent::playerResChange, this, [this](const BaseDataPtr& data) { onPlayerResChange(data); });
}

void HeroLayer::removeListener() {
    Game::evnetMgr->removeListener(EEvent::switchHero, this);
    Game::evnetMgr->removeListener(EEvent::playerResChange, this);
}
