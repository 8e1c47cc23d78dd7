#pragma once

#include <deque>
#include <map>
#include <string>

#include "app/event/BaseData.h"
#include "app/unit/BaseUnit.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The unit pools: one first-in first-out queue of idle units per unit tag, each under a holder
// object named tag + "Pool" below the top-level "PoolRoot" (made at the tag's first give-back).
// A take reuses the oldest idle unit, or instantiates the tag's template from ResMgr's cache.
// Every take bumps the unit object's generation, so a late event meant for its earlier use
// (a physics contact, a callback) can be recognised and dropped. Main thread only.
class UnitMgr {
public:
    engine::Ref<engine::Object> poolRoot;
    // The pool holders, by tag + "Pool".
    std::map<std::string, engine::Ref<engine::Object>> unitPoolDict;
    std::map<std::string, std::deque<engine::Ref<BaseUnit>>> unitPool;

    void init();
    // The unit, placed under the root object, with onCreate(data) and init(data) run; null (and
    // an error in the log) when the tag's template is not loaded or has no unit component.
    BaseUnit* getUnit(const std::string& unitTag, const BaseDataPtr& data);
    // Pools the unit and runs its onRemove; nothing for null, a destroyed unit or one already
    // in its pool.
    void removeUnit(BaseUnit* unit);
};
