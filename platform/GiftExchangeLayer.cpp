/*
 * Takes a gift code from the input field to the service and a redeemed gift from the event to the
 * reward layer. The exchange button only starts the request through Game::netMgr, and its return
 * value says whether the code went out, not whether it was good. Success arrives later as
 * giftExchangeSuccess, which reaches this layer only between addListener and removeListener.
 */
#include "platform/GiftExchangeLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "platform/GiftData.h"
#include "platform/NetMgr.h"

GiftExchangeLayer::GiftExchangeLayer() {
    bindMethod("OnExchangeBtnClick", [this] { OnExchangeBtnClick(); });
    bindMethod("OnCloseBtnClick", [this] { OnCloseBtnClick(); });
}

void GiftExchangeLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("codeInput", codeInput);
}

void GiftExchangeLayer::init(const BaseDataPtr&) {
    // The field comes from the template through readFields and may be absent; the exchange button
    // then treats the code as empty.
    if (codeInput) codeInput->setText("");
}

void GiftExchangeLayer::addListener() {
    Game::evnetMgr->addListener(EEvent::giftExchangeSuccess, this, [this](const BaseDataPtr& data) { onGiftExchangeSuccess(data); });
}

void GiftExchangeLayer::removeListener() { Game::evnetMgr->removeListener(EEvent::giftExchangeSuccess, this); }

void GiftExchangeLayer::OnExchangeBtnClick() {
    const std::string code = codeInput ? codeInput->text() : std::string();
    if (code.empty()) {
        engine::Log::info("兑换码不能为空!");
        return;
    }
    if (!Game::netMgr) return;
    switch (Game::netMgr->StartGiftExchange(code)) {
        case NetMgr::GiftSubmit::sent: break;
        case NetMgr::GiftSubmit::pending:
            if (Game::uiMgr) Game::uiMgr->showTip(NetMgr::kGiftPendingTip);
            break;
        case NetMgr::GiftSubmit::unavailable:
            if (Game::uiMgr) Game::uiMgr->showTip(NetMgr::kGiftFailedTip);
            break;
    }
}

void GiftExchangeLayer::OnCloseBtnClick() {
    if (Game::uiMgr) Game::uiMgr->closeLayer(this);
}

void GiftExchangeLayer::onGiftExchangeSuccess(const BaseDataPtr& data) {
    auto gift = std::dynamic_pointer_cast<GiftData>(data);
    if (!gift) return;
    // Runs before the uiMgr check, so the gift is granted even with no UI to show it.
    auto reward = gift->GenRewardData();
    if (!Game::uiMgr) return;
    Game::uiMgr->closeLayer(this);
    Game::uiMgr->openLayer(TLayer::RewardLayer, 3, reward);
}
