/*
 * Fills a pile's card from its data and the player's count of watched videos, and pays the pile
 * out on a tap. onInit draws the card in one pass and ends in checkGetReward, which derives the
 * red point from the same count. A tap leaves the decision to the shop data and then sends
 * getShopCrystal with the pile's id; the card does not redraw itself afterwards.
 */
#include "screens/shop/ShopCrystalUnit.h"

#include <algorithm>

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
#include "engine/ui/UiRect.h"
#include "screens/ScreenTool.h"

ShopCrystalUnit::ShopCrystalUnit() { bindMethod("onButtonClicked", [this] { onButtonClicked(); }); }

void ShopCrystalUnit::readFields(engine::FieldReader& r) {
    r.part("nameText", nameText);
    r.part("numText", numText);
    r.part("cryImg", cryImg);
    r.part("progressObj", progressObj);
    r.part("getObj", getObj);
    r.part("barObj", barObj);
    r.part("redObj", redObj);
    r.parts("backObjArr", backObjArr);
}

void ShopCrystalUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<ShopCrystalData>(theData);
    if (!data || !data->tCryData) return;
    const TShopCrystal& pile = *data->tCryData;
    const int watched = Game::dataMgr->nativeData->adsCount;
    if (nameText) nameText->setText(pile.name);
    if (cryImg) cryImg->setSprite(pile.icon);
    // The clamp keeps surplus videos from stretching the bar: 3 of 5 gives 0.6 and a width of 120,
    // while 7 of 5 stays at 200. A pile that needs no videos counts as full, which also avoids
    // dividing by zero.
    const float share = pile.advNum > 0 ? std::clamp(static_cast<float>(watched) / static_cast<float>(pile.advNum), 0.0f, 1.0f)
                                        : 1.0f;
    if (auto* rect = progressObj ? progressObj->getComponent<engine::UiRect>() : nullptr)
        rect->size = {share * kBarWidth, kBarHeight};
    ScreenTool::setShown(getObj.get(), data->isGet);
    ScreenTool::setShown(barObj.get(), !data->isGet);
    // Background 0 stays chosen for a taken pile, since both branches below require an untaken
    // one. numText is not rewritten in that case.
    int back = 0;
    if (!data->isGet && share < 1.0f) {
        if (numText) numText->setText(TextFormat::format(ScreenTool::text(TextId::fraction), watched, pile.advNum));
        back = 2;
    } else if (!data->isGet) {
        if (numText) numText->setText(ScreenTool::text(TextId::claimable));
        back = 1;
    }
    for (std::size_t i = 0; i < backObjArr.size(); ++i) ScreenTool::setShown(backObjArr[i].get(), static_cast<int>(i) == back);
    checkGetReward();
}

bool ShopCrystalUnit::checkGetReward() {
    // Counts are compared directly, so a pile needing 0 videos is claimable at once, in line with
    // its full bar in onInit.
    const bool claimable = data && data->tCryData && !data->isGet &&
                           Game::dataMgr->nativeData->adsCount >= data->tCryData->advNum;
    ScreenTool::setShown(redObj.get(), claimable);
    return claimable;
}

void ShopCrystalUnit::onButtonClicked() {
    if (!data) return;
    const int id = data->id;
    // Asked afresh at the tap, because the card shows the state of its last onInit and the record
    // may have moved on since.
    switch (Game::dataMgr->modShopData->checkShopCrystal(id)) {
        case 0: {
            ScreenTool::sound(TAudio::ui_reward);
            RewardDataPtr reward = Game::dataMgr->modShopData->getShopCrystal(id);
            ScreenTool::showReward(reward, 1);
            Game::evnetMgr->sendEvent(EEvent::getShopCrystal, BaseData::createInt(id));
            break;
        }
        case 1: ScreenTool::tipText(TextId::rewardTaken); break;
        case 2: ScreenTool::tipText(TextId::notEnoughVideos); break;
        default: break;
    }
}
