#include "screens/skill/UnlockSkillLayer.h"

#include "app/Game.h"
#include "app/tags/TUnit.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"

namespace {

// The card only shows the skill here. The battle's card stops taking taps by its bound method
// setClickEnable (every take makes it clickable again); a card without that method has every
// button of it switched off.
void disableTaps(BaseUnit& card) {
    if (card.invokeMethod("setClickEnable", false)) return;
    for (engine::Button* button : card.object().getComponentsInChildren<engine::Button>(true)) button->setInteractable(false);
}

}  // namespace

void UnlockSkillLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("skillRoot", skillRoot);
}

void UnlockSkillLayer::onCreate() {
    BaseLayer::onCreate();
    skillList_.clear();
}

void UnlockSkillLayer::init(const BaseDataPtr&) { updateSkillList(); }

void UnlockSkillLayer::updateSkillList() {
    skillList_.clear();
    const int stage = Game::dataMgr->nativeData->unlockSkillStage;
    for (const auto& [id, skill] : Game::dataMgr->modSkillData->ownSkillDic) {
        if (!skill->skillData || skill->skillData->unLockStage != stage) continue;
        if (BaseUnit* card = skillList_.add(TUnit::ChooseSkillUnit, skill, skillRoot.get())) disableTaps(*card);
    }
}

void UnlockSkillLayer::onRemove() {
    // A close sends closeLayer before this hook, and the main scene answers that event by opening
    // this layer again for the next chapter: the cards it just took are that chapter's, so they stay.
    if (object().activeSelf()) return;
    skillList_.clear();
}
