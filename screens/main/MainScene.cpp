#include "screens/main/MainScene.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TEnter.h"
#include "app/tags/TLayer.h"
#include "app/tags/TLog.h"
#include "app/tags/TScene.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "platform/LogMgr.h"
#include "platform/NetMgr.h"
#include "screens/ScreenTool.h"
#include "screens/shop/ShopMod.h"

void MainScene::readFields(engine::FieldReader& r) {
    r.part("topMod", topMod);
    r.part("bottomMod", bottomMod);
    r.parts("pageModArr", pageObjs_);
}

void MainScene::onCreate() {
    for (const auto& object : pageObjs_) {
        PageMod* mod = object ? object->getComponent<PageMod>() : nullptr;
        if (!mod) engine::Log::error("MainScene: a page without its PageMod");
        pageModArr.emplace_back(mod);
    }
    if (pageModArr.size() != 5) engine::Log::error("MainScene: the scene needs five pages, in page order");
}

PageMod* MainScene::page(EPageType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < pageModArr.size() ? pageModArr[index].get() : nullptr;
}

void MainScene::init(callback call) {
    Game::mainScene = this;
    Game::audioMgr->playMusic(kMusic, true);
    if (Game::sceneMgr->lastTag == TScene::LoadScene)
        Game::logMgr->sendLog(LogEnterGameData::create(TLog::enterGame, TEnter::enterMainScene));
    if (TopMod* top = topMod.get()) top->init(nullptr);
    for (const auto& mod : pageModArr)
        if (PageMod* p = mod.get()) p->init(nullptr);
    if (BottomMod* bottom = bottomMod.get()) {
        bottom->init(nullptr);
        bottom->updatePage();
    }
    // The battle camera's follower goes back to rest: no target, at (0, 0, -10).
    if (Root* root = Game::root.get(); root && root->follow) {
        root->follow->transform().localPosition() = {0.0f, 0.0f, -10.0f};
        root->follow->sendMessage("reSet");
    }
    if (auto notice = Game::dataMgr->takeSaveNotice()) ScreenTool::tip(*notice);
    checkStageReward();
    checkUnlockSkill();
    // The first entry after the game was updated offers the update notice (the record's load
    // raises the flag on a new version; showing it clears it).
    checkNotice();
    // Gifts whose answer came in a battle or a switch were granted then; their pop-ups show now.
    if (Game::netMgr)
        for (const RewardDataPtr& gift : Game::netMgr->takeHeldGiftRewards()) ScreenTool::showReward(gift, 1);
    call();
}

void MainScene::checkStageReward() {
    const NativeData& d = *Game::dataMgr->nativeData;
    if (d.rewardStage >= d.maxStage) return;
    RewardDataPtr reward = Game::dataMgr->modAdvData->getStageReward();
    if (!reward) return;
    ScreenTool::showReward(reward, 1);
    Game::evnetMgr->sendEvent(EEvent::getReward, reward);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
}

bool MainScene::canShowUnlockedSkills() {
    UIMgr* ui = Game::uiMgr.get();
    const std::string& tag = TLayer::UnlockSkillLayer;
    // Already showing a chapter, or a request for it still waits behind another layer.
    if (ui->checkActiveLayer(tag) || ui->isLayerWaiting(tag)) return false;
    if (ui->getLayer(tag)) return true;
    if (!Game::resMgr->getPrefab(tag)) {
        engine::Log::warning("MainScene: the unlocked skills wait: the layer '" + tag + "' is not loaded");
        return false;
    }
    return true;
}

void MainScene::checkUnlockSkill() {
    // The chapter counts as shown only when its layer opens now or waits in the queue: a layer
    // that cannot open, or that already shows a chapter, would lose this chapter's skills.
    if (!canShowUnlockedSkills() || !Game::dataMgr->modSkillData->unlockSkill()) return;
    Game::uiMgr->openLayer(TLayer::UnlockSkillLayer, 1, nullptr);
    Game::evnetMgr->sendEvent(EEvent::unlockSkill);
}

void MainScene::onCloseLayer(const BaseDataPtr&) { checkUnlockSkill(); }

bool MainScene::checkNotice() {
    if (!Game::dataMgr->nativeData->showNotice) return false;
    Game::uiMgr->openLayer(TLayer::NoticeLayer, 1, nullptr);
    Game::dataMgr->nativeData->setShowNotice(false);
    return true;
}

void MainScene::onExitStart() {
    BaseScene::onExitStart();
    cutOffDraw();
}

void MainScene::onQuit() { cutOffDraw(); }

void MainScene::cutOffDraw() {
    // A video draw whose highlight is still running was paid by the video: it is awarded now.
    if (auto* shop = dynamic_cast<ShopMod*>(page(EPageType::shop)); shop && shop->equipMod) shop->equipMod->cutOffDraw();
}

void MainScene::onExitEnd() {
    if (TopMod* top = topMod.get()) top->remove();
    if (BottomMod* bottom = bottomMod.get()) bottom->remove();
    for (const auto& mod : pageModArr)
        if (PageMod* p = mod.get()) p->remove();
    BaseScene::onExitEnd();
}

void MainScene::addListener() {
    Game::evnetMgr->addListener(EEvent::closeLayer, this, [this](const BaseDataPtr& data) { onCloseLayer(data); });
}

void MainScene::removeListener() { Game::evnetMgr->removeListener(EEvent::closeLayer, this); }
