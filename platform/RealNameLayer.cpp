#include "platform/RealNameLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/ui/UIMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/InputField.h"
#include "platform/NetMgr.h"

RealNameLayer::RealNameLayer() { bindMethod("OnSubmitBtnClick", [this] { OnSubmitBtnClick(); }); }

void RealNameLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("realName", realName);
    r.part("realIDs", realIDs);
}

void RealNameLayer::OnSubmitBtnClick() {
    if (!Game::netMgr) return;
    engine::Ref<RealNameLayer> self(this);
    Game::netMgr->RealNameVerify(realName ? realName->text() : std::string(), realIDs ? realIDs->text() : std::string(),
                                 [self] {
                                     if (self) self->OnVerifySuccess();
                                 });
}

void RealNameLayer::OnVerifySuccess() {
    // A submit tapped twice sends two verifications: the first that passes closes the layer and
    // lets the player in, and the other's answer finds it closed.
    if (!object().activeSelf()) return;
    if (realName) realName->setText("");
    if (realIDs) realIDs->setText("");
    if (Game::uiMgr) {
        Game::uiMgr->closeLayer(this);
        Game::uiMgr->showTip("实名认证成功");
    }
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::loginFinish, nullptr);
}
