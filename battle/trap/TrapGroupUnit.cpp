/*
 * Starts the modules before the base's onCreate and stops them before its onRemove. The list is
 * rebuilt on each take, and a module that no longer exists is skipped.
 */
#include "battle/trap/TrapGroupUnit.h"

#include "battle/trap/TrapMod.h"
#include "engine/core/Object.h"

void TrapGroupUnit::onCreate(const BaseDataPtr& payload) {
    trapModList.clear();
    for (TrapMod* mod : object().getComponentsInChildren<TrapMod>(true)) {
        trapModList.push_back(mod);
        mod->init(nullptr);
    }
    BaseUnit::onCreate(payload);
}

void TrapGroupUnit::onRemove() {
    for (auto& ref : trapModList)
        if (TrapMod* mod = ref.get()) mod->remove();
    trapModList.clear();
    BaseUnit::onRemove();
}
