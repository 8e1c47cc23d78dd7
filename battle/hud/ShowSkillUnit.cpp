/*
 * Fills a small skill icon from a SkillData and plays its animation when a skillTrigger event
 * names the same skill. The listener is registered with this as its key, and removeListener uses
 * the same key to take it off.
 */
#include "battle/hud/ShowSkillUnit.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "data/tables/combat/TSkill.h"
#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"

ShowSkillUnit::ShowSkillUnit() = default;

void ShowSkillUnit::readFields(engine::FieldReader& r) {
    r.part("iconImg", iconImg);
    r.part("shadowImg", shadowImg);
    r.part("qualityImg", qualityImg);
    r.part("ani", ani);
}

void ShowSkillUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<SkillData>(theData);
    // Without a skill row the images keep what they showed before.
    if (!data || !data->skillData) return;
    if (iconImg) iconImg->setSprite(data->skillData->icon);
    if (shadowImg) shadowImg->setSprite(data->skillData->icon);
    if (qualityImg) qualityImg->setSprite("skillRect_" + std::to_string(data->quality));
}

void ShowSkillUnit::addListener() {
    if (Game::evnetMgr)
        Game::evnetMgr->addListener(EEvent::skillTrigger, this, [this](const BaseDataPtr& d) { activeAnimation(d); });
}

void ShowSkillUnit::removeListener() {
    if (Game::evnetMgr) Game::evnetMgr->removeListener(EEvent::skillTrigger, this);
}

void ShowSkillUnit::activeAnimation(const BaseDataPtr& fired) {
    // The match is by the saved record's id, so an icon whose data has no saveData never animates.
    if (!fired || !data || !data->saveData || fired->iValue != data->saveData->id) return;
    if (engine::Animation* animation = ani.get()) animation->play();
}
