#include "screens/common/SignLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "screens/ScreenTool.h"

SignLayer::SignLayer() { bindMethod("onSignButtonClicked", [this] { onSignButtonClicked(); }); }

void SignLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.parts("modList", dayObjs_);
    r.part("signObj", signObj);
    r.part("getObj", getObj);
}

void SignLayer::onCreate() {
    for (const auto& object : dayObjs_) {
        SignDayMod* mod = object ? object->getComponent<SignDayMod>() : nullptr;
        if (!mod) engine::Log::error("SignLayer: a day cell without its SignDayMod");
        modList.emplace_back(mod);
    }
}

void SignLayer::init(const BaseDataPtr&) {
    updateSignList();
    updateSignState();
}

void SignLayer::updateSignList() {
    const auto& days = Game::dataMgr->signList;
    for (std::size_t i = 0; i < modList.size() && i < days.size(); ++i)
        if (SignDayMod* mod = modList[i].get()) mod->init(days[i]);
}

void SignLayer::updateSignState() {
    // Before the first server time an open day shows neither.
    offered_ = Game::dataMgr->canSignToday();
    ScreenTool::setShown(signObj.get(), offered_);
    ScreenTool::setShown(getObj.get(), Game::dataMgr->signedToday());
}

void SignLayer::addListener() {
    // The first server time offers the day while the layer is open. Every later reply says so
    // again while the day waits; the cells (a reward icon the player may be touching) stay.
    Game::evnetMgr->addListener(EEvent::canSign, this, [this](const BaseDataPtr&) {
        if (Game::dataMgr->canSignToday() == offered_) return;
        updateSignList();
        updateSignState();
    });
}

void SignLayer::removeListener() { Game::evnetMgr->removeListener(EEvent::canSign, this); }

void SignLayer::onSignButtonClicked() {
    if (!Game::dataMgr->nativeData) return;
    if (!Game::dataMgr->canSignToday()) {
        ScreenTool::tipText(TextId::signedToday);
        return;
    }
    // Null before the first server time: the day to record the sign-in under is not known yet.
    RewardDataPtr reward = Game::dataMgr->signTheDay();
    if (!reward) return;
    ScreenTool::showReward(reward, 3);
    Game::evnetMgr->sendEvent(EEvent::getReward, reward);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
    updateSignList();
    updateSignState();
}

void SignLayer::onRemove() {
    for (const auto& mod : modList)
        if (SignDayMod* m = mod.get()) m->remove();
}
