/*
 * Switches the main screen's pages and lights the tab red points. A click or the start-up choice
 * goes through changePage, which moves the highlight, stores nowPageType and announces it as an
 * event. The red points work the other way round: the bar looks up pages through Game::mainScene
 * and asks them, at start and after the events in addListener. The scene and its pages therefore
 * have to be ready before onInit, as MainScene::init arranges.
 */
#include "screens/main/BottomMod.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "data/player/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "screens/ScreenTool.h"
#include "screens/main/MainScene.h"
#include "screens/main/PageRedPoint.h"
#include "screens/shop/ShopMod.h"

namespace {

// The main scene's page of a type, while the scene is alive.
PageMod* page(EPageType type) {
    MainScene* scene = Game::mainScene.get();
    return scene ? scene->page(type) : nullptr;
}

// Not every PageMod is a PageRedPoint, so the cast tests the actual page object. A null page also
// casts to null, so a missing scene or page reads as no red point.
bool pageShowsRedPoint(EPageType type) {
    auto* source = dynamic_cast<PageRedPoint*>(page(type));
    return source && source->checkTabRedPoint();
}

}  // namespace

BottomMod::BottomMod() {
    // An argument that is not an integer becomes -1, which changePage logs and refuses.
    bindMethod("onPageButtonClicked", [this](const engine::MethodArg& arg) {
        onPageButtonClicked(arg.is_number_integer() ? arg.get<int>() : -1);
    });
}

void BottomMod::readFields(engine::FieldReader& r) {
    r.parts("pageImageArr", pageButtons_);
    r.part("roleUpImg", roleUpImg);
    r.part("skillUpImg", skillUpImg);
    r.part("shopRedImg", shopRedImg);
}

void BottomMod::onCreate() {
    // A missing button keeps its place as a null entry, so the later images still match their
    // EPageType index.
    for (const auto& object : pageButtons_) pageImageArr.emplace_back(object ? object->getComponent<engine::Image>() : nullptr);
    if (pageImageArr.size() != 5) engine::Log::error("BottomMod: the page bar needs five page buttons");
}

void BottomMod::onInit(const BaseDataPtr&) {
    // After an endless run neither branch applies and no event goes out here; the updatePage call
    // that follows in MainScene::init still announces the default page.
    const GameData* last = Game::dataMgr->gameData.get();
    if (!last || last->type == eGameType::stage) changePage(static_cast<int>(EPageType::adventure));
    else if (last->type == eGameType::tower) changePage(static_cast<int>(EPageType::challenge));
    checkRoleUp();
    checkSkillUp();
    checkShopRedPoint();
}

void BottomMod::changePage(int type) {
    if (type < 0 || type >= static_cast<int>(pageImageArr.size())) {
        engine::Log::error("BottomMod: no page " + std::to_string(type));
        return;
    }
    // The old highlight goes first: if the page is already selected, both lines change the same
    // image, and the reverse order would leave it unselected.
    if (engine::Image* shown = pageImageArr[static_cast<std::size_t>(nowPageType)].get()) shown->setSprite(kPageSprite);
    if (engine::Image* next = pageImageArr[static_cast<std::size_t>(type)].get()) next->setSprite(kSelectedPageSprite);
    nowPageType = static_cast<EPageType>(type);
    updatePage();
}

void BottomMod::updatePage() {
    Game::evnetMgr->sendEvent(EEvent::changePage, BaseData::createInt(static_cast<int>(nowPageType)));
}

void BottomMod::onPageButtonClicked(int type) {
    ScreenTool::sound(TAudio::ui_button);
    changePage(type);
}

void BottomMod::checkRoleUp(const BaseDataPtr&) { ScreenTool::setShown(roleUpImg.get(), pageShowsRedPoint(EPageType::role)); }

void BottomMod::checkSkillUp(const BaseDataPtr&) {
    ScreenTool::setShown(skillUpImg.get(), pageShowsRedPoint(EPageType::skill));
}

void BottomMod::checkShopRedPoint(const BaseDataPtr&) {
    if (!Game::mainScene) return;
    bool lit = false;
    // Without a shop page or its cryMod the search is skipped and the free draw alone decides.
    if (auto* shop = dynamic_cast<ShopMod*>(page(EPageType::shop)); shop && shop->cryMod)
        for (const auto& card : shop->cryMod->cryList().items())
            if (ShopCrystalUnit* unit = card.get(); unit && unit->checkGetReward()) {
                lit = true;
                break;
            }
    ScreenTool::setShown(shopRedImg.get(), lit || Game::dataMgr->nativeData->isDayFreeEquip);
}

void BottomMod::addListener() {
    auto& bus = *Game::evnetMgr;
    for (EEvent e : {EEvent::checkRoleUp, EEvent::playerResChange})
        bus.addListener(e, this, [this](const BaseDataPtr& data) { checkRoleUp(data); });
    bus.addListener(EEvent::checkSkillUp, this, [this](const BaseDataPtr& data) { checkSkillUp(data); });
    for (EEvent e : {EEvent::dayAdsChange, EEvent::getShopCrystal, EEvent::getFreeEquip})
        bus.addListener(e, this, [this](const BaseDataPtr& data) { checkShopRedPoint(data); });
}

void BottomMod::removeListener() {
    auto& bus = *Game::evnetMgr;
    // This list has to name each event from addListener; one left out would keep a callback that
    // captures this module.
    for (EEvent e : {EEvent::checkRoleUp, EEvent::playerResChange, EEvent::checkSkillUp, EEvent::dayAdsChange,
                     EEvent::getShopCrystal, EEvent::getFreeEquip})
        bus.removeListener(e, this);
}
