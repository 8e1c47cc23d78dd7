/*
 * Switches a main-screen page on or off by comparing the announced page number with its own type.
 * Hiding does not unregister the listener, so a hidden page can show itself again.
 */
#include "app/unit/PageMod.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/FieldChoice.h"

void PageMod::readFields(engine::FieldReader& r) {
    engine::readChoice(r, "pageType",
                       {{"shop", EPageType::shop},
                        {"role", EPageType::role},
                        {"adventure", EPageType::adventure},
                        {"skill", EPageType::skill},
                        {"challenge", EPageType::challenge}},
                       type);
}

void PageMod::onInit(const BaseDataPtr&) { onPageChange(BaseData::createInt(static_cast<int>(EPageType::adventure))); }

void PageMod::addListener() {
    Game::evnetMgr->addListener(EEvent::changePage, this, [this](const BaseDataPtr& data) { onPageChange(data); });
}

// The lambda captures this, so the registration must not outlive the module.
void PageMod::removeListener() { Game::evnetMgr->removeListener(EEvent::changePage, this); }

void PageMod::onPageChange(const BaseDataPtr& data) {
    // Null data hides the page. With iValue 3 a skill page shows and a shop page (0) hides.
    object().setActive(data && data->iValue == static_cast<int>(type));
}
