/*
 * Offers one resource in exchange for a rewarded video. topUp is the single source of title,
 * amount, counts and placement, and init, the button and the finish handler each ask it afresh
 * instead of keeping a copy. Only the resource type is kept between them, in the field type, which
 * init sets before the other two rely on it.
 */
#include "screens/common/AddResLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TAudio.h"
#include "app/tags/TState.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenPlatform.h"
#include "screens/ScreenTool.h"

AddResLayer::AddResLayer() { bindMethod("onButtonClicked", [this] { onButtonClicked(); }); }

void AddResLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("titleText", titleText);
    r.part("numText", numText);
    r.part("dayText", dayText);
    r.part("resImg", resImg);
}

std::optional<AddResLayer::TopUp> AddResLayer::topUp(int type) {
    // Without a player record there are no counts to offer from, so callers get the same empty
    // result as for an unknown type.
    const NativeData* d = Game::dataMgr->nativeData.get();
    if (!d) return std::nullopt;
    switch (static_cast<EResType>(type)) {
        case EResType::gold: {
            // Gold is the one amount that follows the player's level; a level without a table row
            // gives 0.
            const TPlayerLevel* level = TableData::getTPlayerLevelData(d->playerLevel);
            return TopUp{EResType::gold, 70, level ? level->addGold : 0, d->dayAdsGoldCount, TConstant::dayAdsGoldCount,
                         TAds::addGold};
        }
        case EResType::crystal:
            return TopUp{EResType::crystal, 71, TConstant::adsCrystalNum, d->dayAdsCrystalCount,
                         TConstant::dayAdsCrystalCount, TAds::addCrystal};
        case EResType::power:
            return TopUp{EResType::power, 69, TConstant::adsPowerNum, d->dayAdsPowerCount, TConstant::dayAdsPowerCount,
                         TAds::addPower};
        default:
            return std::nullopt;
    }
}

void AddResLayer::init(const BaseDataPtr& data) {
    // Missing data is read as 0, which matches no case in topUp and so takes the error path.
    auto kind = topUp(data ? data->iValue : 0);
    if (!kind) {
        engine::Log::error("AddResLayer: opened for " + (data ? std::to_string(data->iValue) : std::string("nothing")) +
                           ", which is no resource to top up");
        Game::uiMgr->closeLayer(this);
        return;
    }
    type = kind->type;
    if (titleText) titleText->setText(ScreenTool::text(kind->titleId));
    if (numText) numText->setText(std::to_string(kind->amount));
    // Videos left, then the cap: with 2 of 5 watched the text receives 3 and 5.
    if (dayText) dayText->setText(TextFormat::format(ScreenTool::text(TextId::todayCount), kind->cap - kind->watched, kind->cap));
    const TRes* res = TableData::getTResData(static_cast<int>(type));
    if (resImg) resImg->setSprite(res ? res->icon : std::string());
}

void AddResLayer::onButtonClicked() {
    // Asked again because the day's count may have changed since init filled the texts.
    auto kind = topUp(static_cast<int>(type));
    if (!kind) return;
    if (kind->watched >= kind->cap) {
        ScreenTool::sound(TAudio::ui_close);
        ScreenTool::tipText(TextId::todayUsedUp);
        return;
    }
    ScreenPlatform::adsPlay(kind->ads);
    ScreenTool::sound(TAudio::ui_button);
    ScreenTool::sendWatchAds(kind->ads, TState::start);
}

void AddResLayer::onAdsFinish(const BaseDataPtr&) {
    RewardDataPtr reward;
    // The event's data is not looked at; the resource chosen in init decides the grant, with gold
    // as the default.
    switch (type) {
        case EResType::power: reward = Game::dataMgr->advAddPower(); break;
        case EResType::crystal: reward = Game::dataMgr->advAddCrystal(); break;
        default: reward = Game::dataMgr->advAddGold(); break;
    }
    // Only the placement is read here, so it does not matter if the count has moved with the
    // grant.
    if (auto kind = topUp(static_cast<int>(type))) ScreenTool::sendWatchAds(kind->ads, TState::finish);
    Game::uiMgr->closeLayer(this);
    ScreenTool::showReward(reward, 3);
}

void AddResLayer::addListener() {
    Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& data) { onAdsFinish(data); });
}

void AddResLayer::removeListener() { Game::evnetMgr->removeListener(EEvent::adsFinish, this); }
