#pragma once

#include <cstdint>
#include <string>

#include "app/event/BaseData.h"
#include "app/unit/ItemRecyclePool.h"
#include "engine/core/Component.h"

struct UnitPool;

// The component at the root of every pooled unit's template (fighters, bullets, effects, list
// items, ...). Units are taken with UnitMgr.getUnit and given back with UnitMgr.removeUnit, never
// destroyed by the pool. Each take runs onCreate(data) then init(data); each give-back onRemove.
//
// onCreate(data) is the take hook and is not the engine's creation hook onCreate(), which still
// runs once when the unit is first instantiated; both names are visible in every unit class.
class BaseUnit : public engine::Component {
public:
    // The numbers of the units in use, shared by all units.
    static inline ItemRecyclePool recyclePool;

    // The tag the unit was made from: its template address and pool key.
    std::string unitTag;
    // False after every take; set by doDie and by the fighter and warning classes.
    bool isDie = false;
    // Where the unit stands in the one list of its owner that holds it (the battle scene's unit
    // lists), so that taking it out is not a search; -1 when no list has noted it.
    int listSlot = -1;

    using engine::Component::onCreate;
    // At every take, first: a new unique code, updateUnit(data), addListener.
    virtual void onCreate(const BaseDataPtr& data);
    // At every take, from init: the unit sets itself up from data here.
    virtual void onInit(const BaseDataPtr& data) {}
    virtual void onDie() {}
    // At every give-back: frees the unique code, hides the unit, removeListener. Overrides give
    // back what the unit took and stop its timers, then call this.
    virtual void onRemove();
    virtual void updateUnit(const BaseDataPtr& data) {}
    virtual void addListener() {}
    virtual void removeListener() {}

    // At every take, after onCreate: shows the unit, isDie = false, addListener (the bus ignores
    // the second registration), onInit.
    void init(const BaseDataPtr& data);
    void doDie();

    std::int64_t UniqueCode() const { return uniqueCode_; }
    void setUniqueCode(std::int64_t code) { uniqueCode_ = code; }

    std::string_view typeName() const override { return "BaseUnit"; }

private:
    friend class UnitMgr;

    std::int64_t uniqueCode_ = 0;
    // Kept by UnitMgr: the pool of the unit's tag (valid while poolEpoch_ names the live
    // manager) and whether the unit is idle in it.
    UnitPool* pool_ = nullptr;
    std::uint64_t poolEpoch_ = 0;
    bool inPool_ = false;
};
