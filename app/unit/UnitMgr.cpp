#include "app/unit/UnitMgr.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/res/ResMgr.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"

void UnitPool::push(BaseUnit* unit) {
    if (count_ == ring_.size()) {
        // Full: unroll the ring into one twice as large, oldest first.
        std::vector<Slot> grown(ring_.empty() ? 8 : ring_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(ring_[index(i)]);
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[index(count_)] = Slot{engine::Ref<BaseUnit>(unit), unit};
    ++count_;
}

engine::Ref<BaseUnit> UnitPool::pop() {
    if (count_ == 0) return nullptr;
    engine::Ref<BaseUnit> unit = std::move(ring_[head_].unit);
    ring_[head_] = Slot{};
    head_ = index(1);
    --count_;
    return unit;
}

void UnitPool::prefetchNext() const {
    // A take reads the unit's handle, then its component, its object, the object's lists, what
    // they hold (all of each component), and the same again for the children: each found through
    // the one before. The takes of one tag come in runs (a number and an effect for every hit),
    // so each take moves the units in line one step further along that road, a few places
    // apart: what a step asks for has a few takes' time to come before the next step reads it.
    // The take itself asks for the rest of the children's components. A unit is read only once
    // its handle says it lives (it may have died with its owner).
    constexpr std::size_t kStep = 3;
    const auto at = [this](std::size_t ahead) -> const Slot& { return ring_[index(ahead)]; };
    const auto object = [&](std::size_t ahead) -> const engine::Object* {
        if (count_ <= ahead) return nullptr;
        const BaseUnit* unit = at(ahead).unit.get();
        return unit ? unit->objectPtr() : nullptr;
    };
    if (const engine::Object* o = object(0)) o->prefetchChildComponents();
    if (const engine::Object* o = object(kStep)) {
        o->prefetchComponentRest();
        o->prefetchChildLists();
    }
    if (const engine::Object* o = object(2 * kStep)) {
        o->prefetchComponents();
        o->prefetchChildren();
    }
    if (const engine::Object* o = object(3 * kStep)) o->prefetchLists();
    if (count_ > 4 * kStep)
        if (const BaseUnit* unit = at(4 * kStep).unit.get()) {
            const char* o = reinterpret_cast<const char*>(unit->objectPtr());
            engine::prefetch(o);
            engine::prefetch(o + 64);
        }
    if (count_ > 5 * kStep) {
        // Only the address: the prefetch never reads it.
        engine::prefetch(at(5 * kStep).unit.token().get());
        engine::prefetch(at(5 * kStep).address);
    }
    // And the slot that step reads: one line holds two slots, and the takes come too far apart
    // for the memory to see the walk.
    if (count_ > 7 * kStep) engine::prefetch(&at(7 * kStep));
}

bool UnitPool::contains(const BaseUnit* unit) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (ring_[index(i)].unit.get() == unit) return true;
    return false;
}

std::vector<engine::Ref<BaseUnit>> UnitPool::units() const {
    std::vector<engine::Ref<BaseUnit>> out;
    out.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) out.push_back(ring_[index(i)].unit);
    return out;
}

void UnitMgr::init() {
    poolRoot = engine::Object::create("PoolRoot");
    unitPool.clear();
    epoch_ = ++lastEpoch_;
}

UnitPool& UnitMgr::poolOf(const std::string& unitTag) {
    auto it = unitPool.find(unitTag);
    if (it == unitPool.end()) {
        it = unitPool.emplace(unitTag, UnitPool{}).first;
        it->second.holderName = unitTag + "Pool";
    }
    return it->second;
}

UnitPool& UnitMgr::poolOf(BaseUnit& unit) {
    if (!unit.pool_ || unit.poolEpoch_ != epoch_) {
        unit.pool_ = &poolOf(unit.unitTag);
        unit.poolEpoch_ = epoch_;
        unit.inPool_ = false;
    }
    return *unit.pool_;
}

BaseUnit* UnitMgr::getUnit(const std::string& unitTag, const BaseDataPtr& data, engine::Object* parent) {
    BaseUnit* unit = nullptr;
    if (auto it = unitPool.find(unitTag); it != unitPool.end()) {
        UnitPool& pool = it->second;
        // Units destroyed with their owner's objects never come back; skip them.
        while (!unit && !pool.empty()) unit = pool.pop().get();
        // Its children's components were asked for at the take before (see prefetchNext): ask
        // for the rest of them.
        if (unit) unit->object().prefetchChildComponentRest();
        pool.prefetchNext();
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
    unit->inPool_ = false;
    if (parent) unit->object().setParent(parent, false);
    else if (Root* root = Game::root.get()) unit->object().setParent(&root->object(), true);
    unit->object().bumpGeneration();
    unit->onCreate(data);
    unit->init(data);
    return unit;
}

void UnitMgr::removeUnit(BaseUnit* unit) {
    if (!unit || !unit->alive() || unit->object().destroyed()) return;
    if (inPool(*unit)) return;
    // Switching the unit off walks its lists last: ask for them now.
    unit->object().prefetchLists();
    UnitPool& pool = poolOf(*unit);
    engine::Object* holder = pool.holder.get();
    if (!holder) {
        holder = engine::Object::create(pool.holderName);
        holder->setParent(poolRoot.get(), true);
        pool.holder = holder;
    }
    unit->object().setParent(holder, true);
    pool.push(unit);
    unit->inPool_ = true;
    // The lists asked for above are here by now: ask for the components before onRemove
    // switches them off.
    unit->object().prefetchComponents();
    unit->onRemove();
}
