/*
 * Fills the role page from Game::dataMgr and redraws it when events arrive. onInit builds all
 * areas once, then the handlers set up in addListener call the update methods for the areas an
 * event touches. The list updates clear their units before adding new ones, so pointers to slots
 * or bag items do not survive an update. The sort and merge buttons change the role data first,
 * rebuild from it and then send checkRoleUp. checkTabRedPoint walks the units built here, so its
 * answer depends on the lists being current.
 */
#include "screens/role/RoleMod.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TUnit.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/combat/EAttrType.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "screens/ScreenTool.h"

namespace {

// The six parts, in slot order.
constexpr int kParts = 6;

}  // namespace

RoleMod::RoleMod() {
    bindMethod("onBagButtonClicked", [this](const engine::MethodArg& arg) {
        // An argument that is not an integer becomes 0; the handler ignores the number either way.
        onBagButtonClicked(arg.is_number_integer() ? arg.get<int>() : 0);
    });
    bindMethod("onHeroButtonClicked", [this] { onHeroButtonClicked(); });
    bindMethod("onSortButtonClicked", [this] { onSortButtonClicked(); });
    bindMethod("onMergeButtonClicked", [this] { onMergeButtonClicked(); });
}

void RoleMod::readFields(engine::FieldReader& r) {
    PageMod::readFields(r);
    r.part("equipRoot", equipRoot);
    r.part("heroRoot", heroRoot);
    r.part("equipBagRoot", equipBagRoot);
    r.part("materialBagRoot", materialBagRoot);
    r.part("equipBagContent", equipBagContent);
    r.part("materialBagContent", materialBagContent);
    r.part("attackText", attackText);
    r.part("hpText", hpText);
    r.part("nameText", nameText);
    r.part("levelText", levelText);
    r.part("switchImg", switchImg);
    r.part("heroUpImg", heroUpImg);
}

// updateEquip also runs updateHeroAttr and updateEquipBag, so a change to either of those reaches
// this method by more than one path.
void RoleMod::onInit(const BaseDataPtr&) {
    updateHeroAttr();
    updateEquip();
    updateHero();
    updateEquipBag();
    updateMaterialBag();
    checkHeroLevelUp();
    switchBag(true);
}

void RoleMod::addListener() {
    PageMod::addListener();
    auto& bus = *Game::evnetMgr;
    bus.addListener(EEvent::heroLevelUp, this, [this](const BaseDataPtr&) {
        updateHero();
        updateHeroAttr();
        updateMaterialBag();
    });
    bus.addListener(EEvent::switchHero, this, [this](const BaseDataPtr&) {
        updateHero();
        updateHeroAttr();
    });
    // One call is enough here, because updateEquip goes on to refresh the hero values and the
    // equipment bag.
    bus.addListener(EEvent::changeEquip, this, [this](const BaseDataPtr&) { updateEquip(); });
    bus.addListener(EEvent::getReward, this, [this](const BaseDataPtr&) {
        updateEquipBag();
        updateMaterialBag();
    });
    bus.addListener(EEvent::equipPartLevelUp, this, [this](const BaseDataPtr&) {
        updateHeroAttr();
        updateMaterialBag();
    });
}

void RoleMod::removeListener() {
    PageMod::removeListener();
    // This list must name the same events as addListener: the handlers capture this, and one left
    // registered could be called after the page is gone.
    for (EEvent e : {EEvent::heroLevelUp, EEvent::switchHero, EEvent::changeEquip, EEvent::getReward,
                     EEvent::equipPartLevelUp})
        Game::evnetMgr->removeListener(e, this);
}

void RoleMod::onRemove() {
    clearEquip();
    equipBagList_.clear();
    materialBagList_.clear();
    removeShowUnit();
}

void RoleMod::onPageChange(const BaseDataPtr& data) {
    PageMod::onPageChange(data);
    // Null data or another page's number leaves the chosen bag as it is.
    if (data && data->iValue == static_cast<int>(type)) switchBag(true);
}

// Without fighter data the texts keep their last values. An attribute missing from finalAttrDic
// shows as 0, and fractions round up, so 100.2 shows as 101.
void RoleMod::updateHeroAttr() {
    const BattleData* fighter = Game::dataMgr->roleData.get();
    if (!fighter) return;
    auto value = [&](EAttrType attr) {
        const float* v = fighter->finalAttrDic.find(attr);
        return std::to_string(static_cast<long long>(std::ceil(v ? *v : 0.0f)));
    };
    if (attackText) attackText->setText(value(EAttrType::attack));
    if (hpText) hpText->setText(value(EAttrType::hp));
}

// equipDic refers to the same units as slots_, so both are emptied together; otherwise the red
// point check would walk slots already given up.
void RoleMod::clearEquip() {
    slots_.clear();
    equipDic.clear();
}

void RoleMod::updateEquip() {
    clearEquip();
    const auto& worn = Game::dataMgr->modRoleData->equipDic;
    for (int part = 1; part <= kParts; ++part) {
        const ItemDataPtr* piece = worn.find(part);
        // A part with nothing worn still gets a slot, built with null data, so the page has a
        // place for parts 1 to 6. If no unit could be made, the part is simply absent from
        // equipDic.
        EquipUnit* slot = slots_.add(TUnit::EquipUnit, piece ? *piece : nullptr, equipRoot.get());
        if (!slot) continue;
        slot->setPart(part);
        equipDic.set(part, slot);
    }
    updateHeroAttr();
    updateEquipBag();
}

void RoleMod::removeShowUnit() {
    // The unit manager takes the model back before the reference is dropped, since showUnit is the
    // page's only handle on it.
    if (HeroShowUnit* old = showUnit.get(); old) Game::unitMgr->removeUnit(old);
    showUnit = nullptr;
}

void RoleMod::updateHero() {
    // The old model goes first, even if the current hero then turns out to be missing or without a
    // table row. In that case heroRoot stays empty and the name, level and values keep their
    // earlier texts.
    removeShowUnit();
    const HeroDataPtr* hero = Game::dataMgr->modRoleData->heroDic.find(Game::dataMgr->nativeData->nowHero);
    if (!hero || !*hero || !(*hero)->tableData) return;
    const THero& row = *(*hero)->tableData;
    if (Game::unitMgr) {
        BaseUnit* unit = Game::unitMgr->getUnit(row.showPrefab, nullptr);
        if (auto* model = dynamic_cast<HeroShowUnit*>(unit)) {
            if (heroRoot) model->object().setParent(heroRoot.get(), false);
            // Position and scale are local to heroRoot, so they are set after the model has its
            // parent.
            model->object().transform().localPosition() = {0.0f, 0.0f, 0.0f};
            model->object().transform().localScale() = {4.0f, 4.0f, 1.0f};
            showUnit = model;
        } else if (unit) {
            // A unit of another type is handed back at once, because showUnit cannot hold it and
            // nothing would remove it later.
            Game::unitMgr->removeUnit(unit);
        }
    }
    if (nameText) nameText->setText(row.name);
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::levelShort), (*hero)->level));
    updateHeroAttr();
}

void RoleMod::updateEquipBag() {
    equipBagList_.clear();
    for (const auto& item : Game::dataMgr->modRoleData->equipBagList)
        equipBagList_.add(TUnit::BagUnit, item, equipBagContent.get());
    // The division is between integers: 12 items give 12 / 5 = 2, so 2 * 123 + 155 = 401, while 0
    // to 4 items give 155.
    const int n = static_cast<int>(equipBagList_.size());
    if (auto* rect = equipBagContent ? equipBagContent->getComponent<engine::UiRect>() : nullptr)
        resizeKeepingTop(*rect, static_cast<float>(n / kBagColumns * kBagRowHeight + kBagFirstRow));
}

// The bag scrolls from its top: a new height keeps the rows in view where they were.
void RoleMod::resizeKeepingTop(engine::UiRect& content, float height) {
    // The content's parent is expected to carry both the ScrollView and the UiRect of the visible
    // area. If either is absent, only the height changes and no scroll position is touched.
    engine::Object* parent = content.object().parent();
    auto* scroll = parent ? parent->getComponent<engine::ScrollView>() : nullptr;
    auto* view = parent ? parent->getComponent<engine::UiRect>() : nullptr;
    if (!scroll || !view) {
        content.size.y = height;
        return;
    }
    // The old distance from the top must be read before the size changes. Position 1 is the top
    // and 0 the bottom: with a view of 400, a content of 800 and position 0.75, the scrollable
    // length is 400 and the distance 100. A new height of 600 leaves 200 to scroll, so the
    // position becomes 1 - 100 / 200 = 0.5.
    const float before = std::max(0.0f, content.size.y - view->size.y);
    const float fromTop = (1.0f - scroll->normalizedPosition().y) * before;
    content.size.y = height;
    const float after = std::max(0.0f, height - view->size.y);
    // Content that fits the view has nothing to scroll; it goes to the top, which also avoids
    // dividing by zero.
    scroll->setNormalizedPosition({0.0f, after > 0.0f ? 1.0f - fromTop / after : 1.0f});
}

// Unlike the equipment bag, this one sets no content height.
void RoleMod::updateMaterialBag() {
    materialBagList_.clear();
    for (const auto& [id, item] : Game::dataMgr->modRoleData->materialBagDic)
        materialBagList_.add(TUnit::BagUnit, item, materialBagContent.get());
}

void RoleMod::switchBag(bool equip) {
    // Both lists stay built whichever bag shows; isEquip also decides which bag the sort button
    // works on.
    isEquip = equip;
    if (switchImg) switchImg->setSprite(equip ? kEquipBagSprite : kMaterialBagSprite);
    ScreenTool::setShown(equipBagRoot.get(), equip);
    ScreenTool::setShown(materialBagRoot.get(), !equip);
}

int RoleMod::checkHeroLevelUp() {
    // Stays -1 when there is no data or no current hero, which keeps the red point hidden because
    // only 0 shows it.
    int code = -1;
    if (Game::dataMgr)
        if (const HeroDataPtr* hero = Game::dataMgr->modRoleData->heroDic.find(Game::dataMgr->nativeData->nowHero);
            hero && *hero)
            code = Game::dataMgr->modRoleData->checkHeroLevelUp(**hero);
    ScreenTool::setShown(heroUpImg.get(), code == 0);
    return code;
}

void RoleMod::onBagButtonClicked(int) {
    ScreenTool::sound(TAudio::ui_button);
    switchBag(!isEquip);
}

void RoleMod::onHeroButtonClicked() {
    ScreenTool::sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::HeroLayer, 0, nullptr);
}

void RoleMod::onSortButtonClicked() {
    ScreenTool::sound(TAudio::ui_close);
    if (isEquip) {
        // The order is changed in the role data, not in the units, so the bag has to be rebuilt
        // after sorting to show it.
        Game::dataMgr->modRoleData->sortBag(EBagType::equip);
        updateEquipBag();
    } else {
        Game::dataMgr->modRoleData->sortBag(EBagType::material);
        updateMaterialBag();
    }
    // Sent after the rebuild, so that a listener asking for the red point finds the new units and
    // not the cleared ones.
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
}

void RoleMod::onMergeButtonClicked() {
    ScreenTool::sound(TAudio::ui_close);
    Game::dataMgr->modRoleData->QuickMerge();
    updateEquipBag();
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
}

bool RoleMod::checkTabRedPoint() {
    // Lives until the method returns, so it spans the slot, bag and hero checks below.
    const ModRoleData::MergeCheckPass pass(*Game::dataMgr->modRoleData);
    bool any = false;
    for (const auto& [part, slot] : equipDic)
        if (EquipUnit* unit = slot.get()) {
            unit->checkLevelUp();
            unit->checkMargeUp();
            // No early exit once any is true: the remaining units still need their own checks run.
            any = any || unit->isShowArrow;
        }
    for (const auto& item : equipBagList_.items())
        if (BagUnit* unit = item.get()) {
            unit->checkMargeUp();
            unit->checkPutOn();
            any = any || unit->isShowArrow;
        }
    // Evaluated on its own line because a short-circuited || would skip the call and leave
    // heroUpImg out of date.
    const bool hero = checkHeroLevelUp() == 0;
    return any || hero;
}
