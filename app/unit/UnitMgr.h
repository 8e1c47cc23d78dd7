#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/event/BaseData.h"
#include "app/unit/BaseUnit.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The idle units of one unit tag, first in first out, under a holder object named tag + "Pool"
// below the top-level "PoolRoot" (made at the tag's first give-back). The queue is a ring over
// reused storage, so a warm pool takes and gives back without touching the heap.
struct UnitPool {
    std::string holderName;  // tag + "Pool", built once
    engine::Ref<engine::Object> holder;

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    void push(BaseUnit* unit);
    // The oldest idle unit, or null when none is left.
    engine::Ref<BaseUnit> pop();
    // Whether the unit waits in this pool, and the idle units oldest first (for checks).
    bool contains(const BaseUnit* unit) const;
    std::vector<engine::Ref<BaseUnit>> units() const;
    // Asks the memory, ahead of their takes, for what the next takes read first (see there).
    void prefetchNext() const;

private:
    struct Slot {
        engine::Ref<BaseUnit> unit;
        // The unit's address for prefetchNext, which hands it to the memory without reading it
        // (the unit may have died with its owner).
        const BaseUnit* address = nullptr;
    };
    // The slot `ahead` places after the oldest. The ring's size is a power of two (8, then
    // doubled as it fills), so wrapping round is a mask.
    std::size_t index(std::size_t ahead) const { return (head_ + ahead) & (ring_.size() - 1); }

    std::vector<Slot> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

// The unit pools, one per unit tag (see UnitPool). A take reuses the oldest idle unit, or
// instantiates the tag's template from ResMgr's cache. Every take bumps the unit object's
// generation, so a late event meant for its earlier use (a physics contact, a callback) can be
// recognised and dropped. A unit knows its pool and whether it is in it, so a give-back is a
// constant-time step. Main thread only.
class UnitMgr {
public:
    engine::Ref<engine::Object> poolRoot;
    // By unit tag; entries are never removed while the manager lives (units point at them).
    // Hashed: a hit takes a number and an effect by tag, and dozens of tags share long prefixes.
    std::unordered_map<std::string, UnitPool> unitPool;

    void init();
    // The unit, placed under the root object, with onCreate(data) and init(data) run; null (and
    // an error in the log) when the tag's template is not loaded or has no unit component.
    // Given a parent, the unit is placed under it instead, as it lay in its pool (its own
    // placement kept): what a move there right after the take would do, for one move less.
    BaseUnit* getUnit(const std::string& unitTag, const BaseDataPtr& data, engine::Object* parent = nullptr);
    // Pools the unit and runs its onRemove; nothing for null, a destroyed unit or one already
    // in its pool.
    void removeUnit(BaseUnit* unit);

private:
    UnitPool& poolOf(const std::string& unitTag);
    // The unit's pool in this manager (found once, then kept on the unit).
    UnitPool& poolOf(BaseUnit& unit);
    bool inPool(const BaseUnit& unit) const { return unit.inPool_ && unit.poolEpoch_ == epoch_; }

    static inline std::uint64_t lastEpoch_ = 0;
    std::uint64_t epoch_ = ++lastEpoch_;  // renewed by init: units of an earlier one look up again
};
