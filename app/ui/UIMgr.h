#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/event/BaseData.h"
#include "app/ui/BaseLayer.h"
#include "app/ui/Dialog.h"
#include "app/ui/PopLayerData.h"
#include "app/ui/Tip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

// Opens, queues and closes the pop-up layers, and owns the tip and dialog overlays. A layer is
// instantiated once from the template of its tag (taken from ResMgr's cache) under the root's UI
// root, then shown and hidden for the rest of the run; its z index is its child position under
// the UI root, later children drawn on top. Main thread only.
//
// openLayer(tag, z, data), in order: the open top layer asked again only gets updateLayer(data);
// while any open layer sits at a child position >= z, or was opened with a z >= z, the request
// waits in the pop queue (this
// comes before the test for an already open layer); a layer never made is instantiated (its
// creation hook runs) or an open one is left alone; it moves to child position z, gets its tag,
// opens (onOpenStart) and becomes the top layer. Each close replays the oldest waiting request.
//
// A tag whose template is not loaded is an error in the log and nothing opens (the same for
// the tip); the game goes on.
class UIMgr {
public:
    engine::Ref<Dialog> dialog;
    engine::Ref<Tip> tip;
    // Every layer ever made, by tag.
    std::map<std::string, engine::Ref<BaseLayer>> layerDic;
    // Held-back open requests, oldest first.
    std::vector<std::shared_ptr<PopLayerData>> popList;

    void init();

    void openLayer(const std::string& layerTag, int zIndex, const BaseDataPtr& data);
    // Runs the layer's close sequence, also for a layer already closed; a tag never opened does
    // nothing.
    void closeLayer(const std::string& layerTag);
    void closeLayer(BaseLayer* layer);
    // Closes every layer made, open or not, without sound, event or queue.
    void closeAllLayer();

    BaseLayer* getLayer(const std::string& layerTag) const;
    bool checkActiveLayer(const std::string& layerTag) const;
    // Whether a request to open the layer waits in popList behind a layer above it.
    bool isLayerWaiting(const std::string& layerTag) const;
    // Whether the oldest waiting request, the one the next close replays, is for the layer.
    bool isNextWaiting(const std::string& layerTag) const;
    int getActiveLayerCount() const;
    // The layer opened last while it is still open; null once it has closed.
    BaseLayer* getTopLayer() const;
    // Whether an open layer sits at a child position at or above zIndex (the tag plays no part).
    bool _isHighLayer(const std::string& layerTag, int zIndex) const;
    // Replays the oldest held-back request; one still held back goes to the back of the queue.
    void popNextLayer();

    void showTip(const std::string& text);
    void hideTip();
    // pos: the local position under the UI root.
    void showDialog(const std::string& text, engine::Vec3 pos);
    void hideDialog();
    bool isDialogActive() const;

private:
    engine::Object* uiRoot() const;
    // An overlay instantiated from its template and moved under the UI root; null (logged) when
    // the template is not loaded or lacks the component.
    template <class T>
    T* makeOverlay(const std::string& address);

    // The UI root's canvas, which hit-tests its layers.
    engine::Ref<engine::Canvas> _caster;
    engine::Ref<BaseLayer> _topLayer;
    // The z index each layer was last opened with, by tag.
    std::map<std::string, int> openedZ_;
};
