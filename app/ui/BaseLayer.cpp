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
    // A request for this very layer that waited behind it opens it again in popNextLayer: the
    // closing showing gives back what it took first, or its late onRemove would take what the
    // new showing's init has just given it (a reward pop-up left with no icons).
    const bool reopens = Game::uiMgr->isNextWaiting(layerTag);
    if (reopens) onRemove();
    Game::uiMgr->popNextLayer();
    Game::evnetMgr->sendEvent(EEvent::closeLayer, BaseData::createString(layerTag));
    if (!reopens) onRemove();
}

void BaseLayer::onCloseMoment() {
    object().setActive(false);
    removeListener();
    onRemove();
}
