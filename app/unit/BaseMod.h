#pragma once

#include "app/event/BaseData.h"
#include "engine/core/Component.h"

// The base of the screen modules: parts of a scene, layer or unit template (bars, pages, the
// HUD, trap modules, list cells) that their owner starts with init and stops with remove. The
// base leaves the module's active state alone.
class BaseMod : public engine::Component {
public:
    virtual void onInit(const BaseDataPtr& data) {}
    virtual void addListener() {}
    virtual void removeListener() {}
    // The module gives back what it took (pooled units, timers) here.
    virtual void onRemove() {}

    // addListener, then onInit.
    void init(const BaseDataPtr& data);
    // removeListener, then onRemove.
    void remove();

    std::string_view typeName() const override { return "BaseMod"; }
};
