/*
 * Shows one skill's details and handles its two buttons, levelling up and liking. init keeps the
 * shared skill data and sets the pictures that stay the same for the skill; updateInfo redraws the
 * rest. Both buttons change the skill through the skill data, call updateInfo to show the result
 * and then send events, so the layer is already up to date when listeners run. Refused taps end in
 * a tip and change nothing.
 */
#include "screens/skill/SkillInfoLayer.h"

#include <cmath>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

SkillInfoLayer::SkillInfoLayer() {
    bindMethod("onUpClicked", [this] { onUpClicked(); });
    bindMethod("onLikeClicked", [this] { onLikeClicked(); });
}

void SkillInfoLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("nameText", nameText);
    r.part("ratioText", ratioText);
    r.part("desText", desText);
    r.part("numText", numText);
    r.part("levelText", levelText);
    r.part("upText", upText);
    r.part("elementImg", elementImg);
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("scrollImg", scrollImg);
    r.part("upImg", upImg);
    r.part("likeImg", likeImg);
}

// Rounds down to whole percent: 1.256 gives 125, not 126. The product is stored as a float before
// the floor, and this matters: 1.15f is slightly below 1.15, but times 100 it rounds to 115 as a
// float, where a double would keep 114.99999 and give 114.
int SkillInfoLayer::damagePercent(float damageRatio) {
    const float percent = damageRatio * 100.0f;
    return static_cast<int>(std::floor(percent));
}

void SkillInfoLayer::init(const BaseDataPtr& data) {
    skillData = std::dynamic_pointer_cast<SkillData>(data);
    if (!skillData) return;
    if (elementImg) elementImg->setSprite(skillData->elementData ? skillData->elementData->iconBig : std::string());
    // The orb's picture is reached through the skill row's scrollId, so without a skill row there
    // is no lookup and the sprite name is empty.
    const TMaterial* orb = skillData->skillData ? TableData::getTMaterialData(skillData->skillData->scrollId) : nullptr;
    if (scrollImg) scrollImg->setSprite(orb ? orb->icon : std::string());
    updateInfo();
}

void SkillInfoLayer::updateInfo() {
    // Without saved data nothing is redrawn, and the texts and marks keep their earlier state.
    if (!skillData || !skillData->saveData) return;
    const TSkill* row = skillData->skillData;
    const SaveSkillData& saved = *skillData->saveData;
    // The need comes from expData and is shown beside the saved exp: 7 of 10 passes 7 and 10 to
    // the fraction text.
    const int need = skillData->expData ? skillData->expData->exp : 0;
    if (nameText) nameText->setText(row ? row->name : std::string());
    if (ratioText) ratioText->setText(TextFormat::format(ScreenTool::text(TextId::triggerChance), skillData->ratio));
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::playerLevel), saved.level));
    if (desText) desText->setText(row ? row->describe : std::string());
    const float ratio = skillData->expData ? skillData->expData->damageRatio : 0.0f;
    if (upText) upText->setText(TextFormat::format(ScreenTool::text(TextId::skillDamageUp), damagePercent(ratio)));
    if (numText) numText->setText(TextFormat::format(ScreenTool::text(TextId::fraction), saved.exp, need));
    // Built from the id, not read from the table: id 12 gives "skillIcon_12". The frame is named
    // from the quality in the same way.
    if (iconImg) iconImg->setSprite("skillIcon_" + std::to_string(saved.id));
    if (qualityImg) qualityImg->setSprite("skillRect_" + std::to_string(skillData->quality));
    // Reaching the need exactly is enough, so 10 of 10 shows the mark. It is only a hint, as
    // checkUpSkill decides at the tap.
    ScreenTool::setShown(upImg.get(), saved.exp >= need);
    ScreenTool::setShown(likeImg.get(), saved.isLike);
}

void SkillInfoLayer::onUpClicked() {
    if (!skillData) return;
    ModSkillData& skills = *Game::dataMgr->modSkillData;
    switch (skills.checkUpSkill(*skillData)) {
        case 0: {
            ScreenTool::sound(TAudio::ui_upgrade);
            // Raises the skill before updateInfo, which reads the level and exp back from the same
            // shared object.
            skills.upSkill(*skillData);
            updateInfo();
            ScreenTool::tipText(TextId::skillLevelledUp);
            // A separate pointer keeps this skill alive and in the event, even if a handler puts
            // another one into skillData.
            const SkillDataPtr raised = skillData;
            Game::evnetMgr->sendEvent(EEvent::upSkill, raised);
            Game::evnetMgr->sendEvent(EEvent::checkSkillUp);
            break;
        }
        case 1: ScreenTool::tipText(TextId::skillMaxLevel); break;
        case 2: ScreenTool::tipText(TextId::notEnoughOrbs); break;
        default: break;
    }
}

void SkillInfoLayer::onLikeClicked() {
    if (!skillData || !skillData->saveData) return;
    ModSkillData& skills = *Game::dataMgr->modSkillData;
    // Removing a like needs no check of the limit, so it works even when the player has used all
    // likes.
    if (skillData->saveData->isLike) {
        skills.setSkillIsLike(*skillData, false);
        updateInfo();
        Game::evnetMgr->sendEvent(EEvent::likeSkill);
        return;
    }
    const TPlayerLevel* level = TableData::getTPlayerLevelData(Game::dataMgr->nativeData->playerLevel);
    // The limit depends on the player's level: with 2 allowed, a second like passes and a third is
    // refused. A level without a table row allows none and ends in the tip below.
    if (level && skills.likeSkillCount < level->skillLikeCount) {
        skills.setSkillIsLike(*skillData, true);
        ScreenTool::tipText(TextId::skillChanceDoubled);
        updateInfo();
        Game::evnetMgr->sendEvent(EEvent::likeSkill);
        return;
    }
    ScreenTool::tipText(TextId::raiseAdventureLevel);
}
