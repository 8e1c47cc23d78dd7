#include "app/unit/UnitMgr.h"

#include <algorithm>

#include "app/Game.h"
#include "app/Root.h"
#include "app/res/ResMgr.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

void UnitMgr::init() {
    poolRoot = engine::Object::create("PoolRoot");
    unitPoolDict.clear();
    unitPool.clear();
}

BaseUnit* UnitMgr::getUnit(const std::string& unitTag, const BaseDataPtr& data) {
    BaseUnit* unit = nullptr;
    if (auto it = unitPool.find(unitTag); it != unitPool.end()) {
        auto& queue = it->second;
        // Units destroyed with their owner's objects never come back; skip them.
        while (!unit && !queue.empty()) {
            unit = queue.front().get();
            queue.pop_front();
        }
    }
    if (!unit) {
        auto tmpl = Game::resMgr->getPrefab(unitTag);
        if (!tmpl) {
            const std::string message = "UnitMgr: no loaded template for the unit '" + unitTag + "'";
            Game::resMgr->reportMissing(unitTag, message, true);
            return nullptr;
        }
        engine::Object* object = tmpl->instantiate(nullptr);
        unit = object->getComponent<BaseUnit>();
        if (!unit) {
            engine::Log::error("UnitMgr: the template '" + unitTag + "' has no unit component");
            object->destroy();
            return nullptr;
        }
        unit->unitTag = unitTag;
    }
    if (Root* root = Game::root.get()) unit->object().setParent(&root->object(), true);
    unit->object().bumpGeneration();
    unit->onCreate(data);
    unit->init(data);
    return unit;
}

void UnitMgr::removeUnit(BaseUnit* unit) {
    if (!unit || !unit->alive() || unit->object().destroyed()) return;
    const std::string holderName = unit->unitTag + "Pool";
    auto& queue = unitPool[unit->unitTag];
    engine::Object* holder = unitPoolDict[holderName].get();
    if (!holder) {
        holder = engine::Object::create(holderName);
        holder->setParent(poolRoot.get(), true);
        unitPoolDict[holderName] = holder;
    }
    if (std::any_of(queue.begin(), queue.end(), [unit](const engine::Ref<BaseUnit>& u) { return u == unit; })) return;
    unit->object().setParent(holder, true);
    queue.push_back(unit);
    unit->onRemove();
}
