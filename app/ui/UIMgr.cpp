/*
 * Opens layers from their templates and decides for each request whether it goes through now or
 * waits in popList. A request that passes the gate in openLayer is looked up in layerDic or made,
 * moved to its child position and started; popNextLayer sends a waiting one through openLayer
 * again, so it meets the same gate. The tip and the dialog skip both gate and queue: makeOverlay
 * builds each at its first use and later calls reuse it.
 */
#include "app/ui/UIMgr.h"

#include <algorithm>

#include "app/Game.h"
#include "app/Root.h"
#include "app/res/ResMgr.h"
#include "app/tags/Tui.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace {

std::shared_ptr<const engine::Template> loadedTemplate(const std::string& address) {
    return Game::resMgr->getPrefab(address);
}

}  // namespace

void UIMgr::init() {
    layerDic.clear();
    popList.clear();
    engine::Object* root = uiRoot();
    // Looked up once, here: without a UI root at this moment _caster is null, whereas the open and
    // overlay calls ask uiRoot() anew each time.
    _caster = root ? root->getComponent<engine::Canvas>() : nullptr;
}

engine::Object* UIMgr::uiRoot() const {
    Root* root = Game::root.get();
    return root ? root->UIRoot.get() : nullptr;
}

void UIMgr::openLayer(const std::string& layerTag, int zIndex, const BaseDataPtr& data) {
    BaseLayer* layer = getLayer(layerTag);
    BaseLayer* top = getTopLayer();
    // Has to come before the gate, which does not exempt the requested tag: a top layer at
    // position 3 asked again with z 3 would otherwise be held back by itself and queued instead of
    // updated.
    if (top && top == layer) {
        layer->data = data;
        layer->updateLayer(data);
        return;
    }
    if (_isHighLayer(layerTag, zIndex)) {
        popList.push_back(PopLayerData::create(layerTag, zIndex, data));
        return;
    }
    engine::Object* parent = uiRoot();
    if (!layer) {
        auto tmpl = loadedTemplate(layerTag);
        if (!tmpl || !parent) {
            const std::string message = "UIMgr: the layer '" + layerTag + "' cannot open: " +
                                        (tmpl ? "the root has no UI root" : "its template is not loaded");
            if (!tmpl) Game::resMgr->reportMissing(layerTag, message, true);
            else engine::Log::error(message);
            return;
        }
        auto made = tmpl->instantiateDetached();
        // Checked while the object is still detached, so a template without a layer component
        // never gets under the UI root.
        layer = made->getComponent<BaseLayer>();
        if (!layer) {
            engine::Log::error("UIMgr: the template '" + layerTag + "' has no layer component; it does not open");
            return;
        }
        made->transform().localPosition() = {0.0f, 0.0f, 0.0f};
        // Becomes the last child of the UI root; the layer's creation hook runs here.
        engine::Engine::instance().adopt(std::move(made), parent);
        // Entered only after adopt, so getLayer still returns null for this tag while the creation
        // hook runs. The assignment also replaces an entry whose Ref has gone null.
        layerDic[layerTag] = layer;
    } else if (layer->object().activeSelf()) {
        // Open below zIndex but not the top layer: it keeps its position, and the new data is
        // dropped.
        return;
    }
    layer->object().setSiblingIndex(zIndex);
    layer->layerTag = layerTag;
    // Noted before onOpenStart, so a request made from inside it is measured against this z once
    // the layer is active.
    openedZ_[layerTag] = zIndex;
    engine::Ref<BaseLayer> opened(layer);
    layer->onOpenStart(data);
    // After onOpenStart: a layer whose init opened another one still ends on top; one whose
    // init closed it again leaves the top to whatever its close opened.
    if (layer->object().activeSelf()) _topLayer = opened;
}

void UIMgr::closeLayer(const std::string& layerTag) {
    if (BaseLayer* layer = getLayer(layerTag)) layer->onCloseStart();
}

void UIMgr::closeLayer(BaseLayer* layer) {
    if (layer) layer->onCloseStart();
}

void UIMgr::closeAllLayer() {
    // The Refs are copied first, so the closing loop does not walk layerDic while onCloseMoment
    // runs layer code; a layer destroyed along the way reads as null and is skipped.
    std::vector<engine::Ref<BaseLayer>> layers;
    for (const auto& [tag, layer] : layerDic) layers.push_back(layer);
    for (const auto& layer : layers)
        if (BaseLayer* l = layer.get()) l->onCloseMoment();
}

BaseLayer* UIMgr::getLayer(const std::string& layerTag) const {
    // Uses find, as operator[] would add an empty entry for an unknown tag. A dead Ref gives null
    // just like a missing entry, so openLayer then makes the layer anew.
    auto it = layerDic.find(layerTag);
    return it == layerDic.end() ? nullptr : it->second.get();
}

bool UIMgr::checkActiveLayer(const std::string& layerTag) const {
    BaseLayer* layer = getLayer(layerTag);
    return layer && layer->object().activeSelf();
}

bool UIMgr::isLayerWaiting(const std::string& layerTag) const {
    return std::any_of(popList.begin(), popList.end(),
                       [&](const std::shared_ptr<PopLayerData>& request) { return request && request->layerTag == layerTag; });
}

bool UIMgr::isNextWaiting(const std::string& layerTag) const {
    return !popList.empty() && popList.front() && popList.front()->layerTag == layerTag;
}

int UIMgr::getActiveLayerCount() const {
    int count = 0;
    for (const auto& [tag, layer] : layerDic)
        if (BaseLayer* l = layer.get(); l && l->object().activeSelf()) ++count;
    return count;
}

BaseLayer* UIMgr::getTopLayer() const {
    // Closing does not have to reset _topLayer: a layer that is no longer active simply stops
    // counting as the top.
    BaseLayer* top = _topLayer.get();
    return top && top->object().activeSelf() ? top : nullptr;
}

bool UIMgr::_isHighLayer(const std::string&, int zIndex) const {
    for (const auto& [tag, layer] : layerDic) {
        BaseLayer* l = layer.get();
        if (!l || !l->object().activeSelf()) continue;
        // Under a nearly empty UI root a layer opened at z 1 may sit at position 0; it still
        // holds back a later request at its own z.
        auto z = openedZ_.find(tag);
        // The larger of actual position and requested z counts. A layer opened at z 1 but sitting
        // at position 0 gives 1, so a request at z 1 waits while one at z 2 passes.
        const int at = std::max(l->object().siblingIndex(), z == openedZ_.end() ? 0 : z->second);
        if (at >= zIndex) return true;
    }
    return false;
}

// Makes one attempt per call. With A (z 1) and B (z 2) waiting and a layer still open at position
// 1, A is held back again and the queue becomes B, A; B is not tried until the next call.
void UIMgr::popNextLayer() {
    if (popList.empty()) return;
    // Out of the queue before it is replayed: a request still held back goes to the back as
    // openLayer queues it again, and a close inside the replay (a layer whose init closes it on
    // bad data) replays the next request, not this one again without end.
    std::shared_ptr<PopLayerData> next = popList.front();
    popList.erase(popList.begin());
    openLayer(next->layerTag, next->zIndex, next->layerData);
}

template <class T>
T* UIMgr::makeOverlay(const std::string& address) {
    auto tmpl = loadedTemplate(address);
    engine::Object* parent = uiRoot();
    if (!tmpl || !parent) {
        const std::string message = "UIMgr: the overlay '" + address + "' cannot show: " +
                                    (tmpl ? "the root has no UI root" : "its template is not loaded");
        if (!tmpl) Game::resMgr->reportMissing(address, message, true);
        else engine::Log::error(message);
        return nullptr;
    }
    engine::Object* object = tmpl->instantiate(nullptr);
    T* overlay = object->getComponent<T>();
    // Tested before setParent, so an object lacking the component is destroyed without ever having
    // been under the UI root.
    if (!overlay) {
        engine::Log::error("UIMgr: the template '" + address + "' lacks its overlay component");
        object->destroy();
        return nullptr;
    }
    object->setParent(parent, true);
    return overlay;
}

void UIMgr::showTip(const std::string& text) {
    if (!tip) {
        Tip* made = makeOverlay<Tip>(Tui::Tip);
        // Nothing is stored on failure, so the next call tries to make the overlay again.
        if (!made) return;
        made->object().transform().localPosition() = {0.0f, 0.0f, 0.0f};
        tip = made;
    }
    tip->show(text);
}

void UIMgr::hideTip() {
    if (Tip* t = tip.get()) t->hide();
}

void UIMgr::showDialog(const std::string& text, engine::Vec3 pos) {
    if (!dialog) {
        Dialog* made = makeOverlay<Dialog>(Tui::Dialog);
        if (!made) return;
        dialog = made;
    }
    // The position comes with each call, so unlike the tip the dialog gets none when it is made.
    dialog->show(text, pos);
}

void UIMgr::hideDialog() {
    if (Dialog* d = dialog.get()) d->hide();
}

bool UIMgr::isDialogActive() const {
    Dialog* d = dialog.get();
    return d && d->object().activeSelf();
}
