#pragma once

#include <string>

#include "app/event/BaseData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// The component at the root of every layer template. UIMgr instantiates a layer once, under
// the UI root, and then shows and hides it; the layer never dies. The hooks, in the order they
// run, are below; the close sequence of the base is: the close sound, removeListener, hide,
// UIMgr.popNextLayer, the closeLayer event with the layer's tag, onRemove (which runs before
// popNextLayer instead when the request replayed is for this layer itself).
//
// The engine's creation hook (onCreate) is the layer's: it runs once, when UIMgr first
// instantiates the layer under the UI root, before the layer's tag is set.
//
// The template's opening animation calls openAni at its end (bound as "openAni"); a closing
// animation may end the close with closeAni (bound as "closeAni").
class BaseLayer : public engine::Component {
public:
    BaseLayer();

    // The tag the layer was opened under; set by UIMgr at every open.
    std::string layerTag;
    // Set only when the open top layer is requested again.
    BaseDataPtr data;
    engine::Ref<engine::Image> maskImg;
    engine::Ref<engine::Image> boardImg;

    // At every real open: shows the layer, then addListener, then init.
    virtual void onOpenStart(const BaseDataPtr& data);
    // The layer fills itself from `data` here.
    virtual void init(const BaseDataPtr& data) {}
    // From openAni, when the opening animation has ended.
    virtual void onOpenEnd() {}
    // The close: the close sound, removeListener, then onCloseEnd.
    virtual void onCloseStart();
    // Hides the layer, replays one held-back open request, sends closeLayer, then onRemove.
    // When that request reopens this layer, onRemove comes before it.
    virtual void onCloseEnd();
    // A close without sound, event or queue: hide, removeListener, onRemove.
    virtual void onCloseMoment();
    // The layer gives back what it took (pooled units, timers) here; it may run more than once.
    virtual void onRemove() {}
    virtual void openAni() { onOpenEnd(); }
    virtual void addListener() {}
    virtual void removeListener() {}
    // Runs instead of an opening when the layer is already the open top layer.
    virtual void updateLayer(const BaseDataPtr& data) {}
    void closeAni() { onCloseEnd(); }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "BaseLayer"; }
};
