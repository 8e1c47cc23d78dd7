/*
 * Turns a tap into closing the BaseLayer found through getComponentInParent; without one the tap
 * does nothing.
 */
#include "screens/common/LayerCloseButton.h"

#include "app/Game.h"
#include "app/ui/BaseLayer.h"
#include "app/ui/UIMgr.h"
#include "engine/core/Object.h"

LayerCloseButton::LayerCloseButton() { bindMethod("onCloseClicked", [this] { onCloseClicked(); }); }

void LayerCloseButton::onCloseClicked() {
    if (auto* layer = object().getComponentInParent<BaseLayer>(); layer) Game::uiMgr->closeLayer(layer);
}
