/*
 * Shows one bag item and keeps its up arrow. onInit clears what the previous item left and then
 * fills the icon, count and quality frame. It does not work out the arrow: checkPutOn and
 * checkMargeUp have to be called afterwards, each setting its own flag and letting checkArrow
 * combine the two.
 */
#include "screens/role/BagUnit.h"

#include "app/Game.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EItemType.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"
#include "screens/role/RoleView.h"

BagUnit::BagUnit() { bindMethod("onItemButtonClicked", [this] { onItemButtonClicked(); }); }

void BagUnit::readFields(engine::FieldReader& r) {
    r.part("numText", numText);
    r.part("qualityImg", qualityImg);
    r.part("backImg", backImg);
    r.part("iconImg", iconImg);
    r.part("upImg", upImg);
    r.part("lightImg", lightImg);
}

bool BagUnit::isEquip() const { return data && data->type == static_cast<int>(EItemType::equip); }

void BagUnit::onInit(const BaseDataPtr& theData) {
    // A pooled unit may still carry another item's flags and scale, so they are reset before the
    // new data is looked at. With data null, taps and both arrow checks do nothing.
    data = nullptr;
    isPutOn = isMargeUp = false;
    object().transform().localScale() = {1.0f, 1.0f, 1.0f};
    checkArrow();
    auto item = std::dynamic_pointer_cast<ItemData>(theData);
    if (!item) {
        ScreenTool::setShown(backImg.get(), false);
        ScreenTool::setShown(iconImg.get(), false);
        ScreenTool::setShown(numText.get(), false);
        return;
    }
    data = item;
    ScreenTool::setShown(iconImg.get(), true);
    const bool equip = isEquip();
    ScreenTool::setShown(backImg.get(), !equip);
    ScreenTool::setShown(numText.get(), !equip);
    if (numText && !equip) numText->setText(std::to_string(item->num));
    std::string icon;
    // The table row's icon wins over the item's own; that last one serves items with neither an
    // equipment nor a material row.
    if (equip && item->equipData) icon = item->equipData->icon;
    else if (item->matData) icon = item->matData->icon;
    else icon = item->icon;
    if (iconImg) iconImg->setSprite(icon);
    RoleView::setQualityFrame(qualityImg.get(), lightImg.get(), item->quality);
}

void BagUnit::checkPutOn() {
    if (!isEquip()) return;
    isPutOn = RoleView::improvesWorn(*data);
    checkArrow();
}

void BagUnit::checkMargeUp() {
    if (!isEquip()) return;
    // Zero means the merge is possible; EquipLayer treats 1 as top quality reached and 2 as too
    // few alike pieces.
    isMargeUp = Game::dataMgr->modRoleData->checkMergeEquip(data) == 0;
    checkArrow();
}

void BagUnit::checkArrow() {
    isShowArrow = isPutOn || isMargeUp;
    ScreenTool::setShown(upImg.get(), isShowArrow);
}

void BagUnit::onItemButtonClicked() {
    if (!data) return;
    ScreenTool::sound(TAudio::ui_button);
    // The layer gets the same shared item and not a copy, so it acts on the piece in the bag.
    Game::uiMgr->openLayer(isEquip() ? TLayer::EquipLayer : TLayer::MaterialLayer, 1, data);
}
