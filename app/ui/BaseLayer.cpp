#include "app/ui/BaseLayer.h"

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/ui/UIMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

BaseLayer::BaseLayer() {
    bindMethod("openAni", [this] { openAni(); });
    bindMethod("closeAni", [this] { closeAni(); });
}

void BaseLayer::readFields(engine::FieldReader& r) {
    r.part("maskImg", maskImg);
    r.part("boardImg", boardImg);
}

void BaseLayer::onOpenStart(const BaseDataPtr& openData) {
    object().setActive(true);
    addListener();
    init(openData);
}

void BaseLayer::onCloseStart() {
    Game::audioMgr->playEffectOnce(TAudio::ui_close);
    removeListener();
    onCloseEnd();
}

void BaseLayer::onCloseEnd() {
    object().setActive(false);
    Game::uiMgr->popNextLayer();
    Game::evnetMgr->sendEvent(EEvent::closeLayer, BaseData::createString(layerTag));
    onRemove();
}

void BaseLayer::onCloseMoment() {
    object().setActive(false);
    removeListener();
    onRemove();
}
