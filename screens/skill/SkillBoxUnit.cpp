/*
 * Shows one skill box on offer and opens it on a tap. onInit fills the card from the box and takes
 * the free mark or the price from the player's daily record, so cards filled from the same record
 * agree on the price. The tap lets the skill data check and make the purchase, shows the orbs and
 * then sends the events that redraw the page.
 */
#include "screens/skill/SkillBoxUnit.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

SkillBoxUnit::SkillBoxUnit() { bindMethod("onBuyClicked", [this] { onBuyClicked(); }); }

void SkillBoxUnit::readFields(engine::FieldReader& r) {
    r.part("qualityImg", qualityImg);
    r.part("elementImg", elementImg);
    r.part("boxImg", boxImg);
    r.part("nameText", nameText);
    r.part("priceText", priceText);
    r.part("freeObj", freeObj);
    r.part("priceObj", priceObj);
}

std::string SkillBoxUnit::boxSprite(int boxId, int element) {
    // The two ids are joined without a separator: box 2 of element 3 gives "box_23".
    return "box_" + std::to_string(boxId) + std::to_string(element);
}

void SkillBoxUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<SkillBoxData>(theData);
    if (!data) return;
    if (qualityImg) qualityImg->setSprite(data->qualityData ? data->qualityData->skillRect : std::string());
    if (elementImg) elementImg->setSprite(data->elementData ? data->elementData->icon : std::string());
    if (boxImg) boxImg->setSprite(boxSprite(data->id, data->element));
    if (nameText) nameText->setText(data->boxData ? data->boxData->name : std::string());
    const NativeData& d = *Game::dataMgr->nativeData;
    // The day's first box is free, and so is one after a re-roll that set the flag. Either
    // condition is enough.
    const bool free = d.isFreeRefreshSkillBox || d.daySkillBoxBuyCount == 0;
    ScreenTool::setShown(freeObj.get(), free);
    ScreenTool::setShown(priceObj.get(), !free);
    if (!free && priceText) {
        // The price row belongs to the purchase about to be made: after 1 box today, row 2 is
        // read. A count of 0 normally never gets here, being free. A missing row shows 0.
        const TSkillBuy* price = TableData::getTSkillBuyData(d.daySkillBoxBuyCount + 1);
        priceText->setText(std::to_string(price ? price->crystal : 0));
    }
}

void SkillBoxUnit::onBuyClicked() {
    // Held here: the card may be given back and taken again with another box during this tap.
    const SkillBoxDataPtr box = data;
    if (!box) return;
    ModSkillData& skills = *Game::dataMgr->modSkillData;
    // The check runs on the held box at the tap and does not rely on the price or free mark drawn
    // earlier.
    switch (skills.checkBuySkillBox(*box)) {
        case 0: {
            ScreenTool::sound(TAudio::ui_reward);
            // The purchase is complete before the pop-up and the events, so whoever reacts to them
            // reads the new state. The orbs are moved into the reward and must not be used
            // afterwards.
            auto orbs = skills.buySkillBox(*box);
            ScreenTool::showReward(RewardData::create(ScreenTool::text(TextId::rewardTitle), std::move(orbs)), 1);
            EventMgr& bus = *Game::evnetMgr;
            // The page rebuilds its box row here, this card included: nothing of the card below.
            bus.sendEvent(EEvent::buySkillBox);
            bus.sendEvent(EEvent::checkRoleUp);
            bus.sendEvent(EEvent::checkSkillUp);
            break;
        }
        case 1: ScreenTool::tipText(TextId::buysUsedUp); break;  // the tip brings its own sound
        case 2: ScreenTool::shortageOffer(EResType::crystal, 1); break;
        default: break;
    }
}
