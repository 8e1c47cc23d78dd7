/*
 * Carries a pooled unit through take, death and give-back; doDie only sets the flag and calls
 * onDie, without giving the unit back.
 */
#include "app/unit/BaseUnit.h"

#include "engine/core/Object.h"

void BaseUnit::onCreate(const BaseDataPtr& data) {
    uniqueCode_ = recyclePool.GetNextID();
    updateUnit(data);
    addListener();
}

void BaseUnit::onRemove() {
    // The number is freed but uniqueCode_ is not cleared, so UniqueCode() still returns it
    // afterwards.
    recyclePool.RecycleID(uniqueCode_);
    object().setActive(false);
    removeListener();
}

void BaseUnit::init(const BaseDataPtr& data) {
    object().setActive(true);
    isDie = false;
    addListener();
    onInit(data);
}

void BaseUnit::doDie() {
    isDie = true;
    onDie();
}
