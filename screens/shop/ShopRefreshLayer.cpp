/*
 * Shows the re-roll price for the player's level and carries the re-roll out on a tap. The shop
 * data decides and changes the slots; the lottery module redraws when it hears shopRefresh.
 */
#include "screens/shop/ShopRefreshLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

ShopRefreshLayer::ShopRefreshLayer() { bindMethod("onRefreshClicked", [this] { onRefreshClicked(); }); }

void ShopRefreshLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("goldText", goldText);
}

void ShopRefreshLayer::init(const BaseDataPtr&) {
    if (!goldText) return;
    const TPlayerLevel* level = TableData::getTPlayerLevelData(Game::dataMgr->nativeData->playerLevel);
    // A level without a table row shows 0. This is display only, as the charge is left to
    // refreshShopEquip.
    goldText->setText(std::to_string(level ? level->shopRefreshGold : 0));
}

void ShopRefreshLayer::onRefreshClicked() {
    switch (Game::dataMgr->modShopData->refreshShopEquip(false)) {
        case 0:
            Game::uiMgr->closeLayer(this);
            Game::evnetMgr->sendEvent(EEvent::shopRefresh);
            break;
        // The layer stays open under the offer, so the re-roll can be tapped again afterwards.
        case 1: ScreenTool::shortageOffer(EResType::gold, 2); break;
        default: break;
    }
}
