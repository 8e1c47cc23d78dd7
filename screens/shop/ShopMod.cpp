/*
 * Passes the page's start and stop on to the lottery and crystal modules, skipping one that is not
 * set.
 */
#include "screens/shop/ShopMod.h"

#include "engine/assets/FieldReader.h"

void ShopMod::readFields(engine::FieldReader& r) {
    PageMod::readFields(r);
    r.part("equipMod", equipMod);
    r.part("cryMod", cryMod);
}

void ShopMod::onInit(const BaseDataPtr&) {
    if (ShopCrystalMod* cry = cryMod.get()) {
        // Listeners go in before the first drawing, so a module already hears events sent while it
        // is being filled.
        cry->addListener();
        cry->onInit(nullptr);
    }
    if (ShopEquipMod* equip = equipMod.get()) {
        equip->addListener();
        equip->onInit(nullptr);
    }
}

void ShopMod::onRemove() {
    if (ShopEquipMod* equip = equipMod.get()) {
        equip->removeListener();
        equip->onRemove();
    }
    if (ShopCrystalMod* cry = cryMod.get()) {
        cry->removeListener();
        cry->onRemove();
    }
}
