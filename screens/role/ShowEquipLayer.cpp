/*
 * Shows one piece of equipment read-only. init resolves the item and its table rows, draws the
 * fixed parts, and then leaves the main value and the abilities to EquipCard through updateInfo
 * and updateAblity. Both of those depend on itemData, which init sets first and clears when it
 * rejects the data.
 */
#include "screens/role/ShowEquipLayer.h"

#include "app/Game.h"
#include "app/ui/UIMgr.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/role/EquipCard.h"
#include "screens/role/RoleView.h"

void ShowEquipLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("nameText", nameText);
    r.part("attackText", attackText);
    r.part("hpText", hpText);
    r.part("attackObj", attackObj);
    r.part("hpObj", hpObj);
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("partImg", partImg);
    r.part("jiaoImg", jiaoImg);
    r.part("ablityRoot", ablityRoot);
}

void ShowEquipLayer::init(const BaseDataPtr& data) {
    itemData = std::dynamic_pointer_cast<ItemData>(data);
    // The cast gives null for null data or another type, and an item whose id has no equipment row
    // also ends up null here, so one test below covers all these cases.
    equipData = itemData ? TableData::getTEquipData(itemData->id) : nullptr;
    if (!equipData) {
        engine::Log::error("ShowEquipLayer: opened without a piece of equipment");
        // Cleared before closing, so that updateInfo and updateAblity do nothing if called on the
        // rejected layer.
        itemData = nullptr;
        Game::uiMgr->closeLayer(this);
        return;
    }
    if (nameText) {
        nameText->setText(equipData->name);
        nameText->setColor(RoleView::qualityColor(itemData->quality));
    }
    const TEquipPart* part = TableData::getTEquipPartData(equipData->part);
    // A part without a row leaves matData null and, further down, gives the part image an empty
    // sprite name.
    matData = part ? TableData::getTMaterialData(part->scrollId) : nullptr;
    if (iconImg) iconImg->setSprite(equipData->icon);
    // The plain frame of the quality, also for quality 7.
    if (qualityImg) qualityImg->setSprite(RoleView::qualityImage(itemData->quality));
    const TQuality* quality = TableData::getTQualityData(itemData->quality);
    if (jiaoImg) jiaoImg->setSprite(quality ? quality->jiaoIcon : std::string());
    if (partImg) partImg->setSprite(part ? part->icon : std::string());
    updateInfo();
    updateAblity();
}

void ShowEquipLayer::updateInfo() {
    if (itemData) EquipCard::showMainValue(*itemData, attackText.get(), hpText.get(), attackObj.get(), hpObj.get());
}

void ShowEquipLayer::updateAblity() {
    if (itemData) EquipCard::showAbilities(*itemData, ablityList_, ablityRoot.get());
}

// Gives up the ability units when the layer is removed; the list is the only thing this method has
// to release.
void ShowEquipLayer::onRemove() { ablityList_.clear(); }
