/*
 * Draws one lottery cell from its saved slot and opens the piece's card on a tap. The highlight
 * has two sources: onInit takes it from the slot's isSelect, while setTempSelect changes only what
 * is shown and leaves the slot alone. A later onInit therefore puts the highlight back where the
 * record has it.
 */
#include "screens/shop/ShopEquipItemMod.h"

#include "app/Game.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "screens/ScreenTool.h"

ShopEquipItemMod::ShopEquipItemMod() { bindMethod("onClicked", [this] { onClicked(); }); }

void ShopEquipItemMod::readFields(engine::FieldReader& r) {
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("selectImg", selectImg);
    r.part("getObj", getObj);
}

void ShopEquipItemMod::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<ShopEquipData>(theData);
    if (!data || !data->saveData) return;
    const SaveShopEquipData& slot = *data->saveData;
    ScreenTool::setShown(getObj.get(), slot.isGet);
    const TQuality* quality = TableData::getTQualityData(slot.quality);
    // A quality without a table row gets an empty sprite name, so the previous row's image name is
    // not kept.
    if (qualityImg) qualityImg->setSprite(quality ? quality->image : std::string());
    if (iconImg) iconImg->setSprite(data->tEquipData ? data->tEquipData->icon : std::string());
    setTempSelect(slot.isSelect);
}

void ShopEquipItemMod::setTempSelect(bool isSelect) { ScreenTool::setShown(selectImg.get(), isSelect); }

void ShopEquipItemMod::onClicked() {
    if (!data || !data->saveData) return;
    Game::uiMgr->openLayer(TLayer::ShowEquipLayer, 5, ItemData::createEquip(data->saveData->id, data->saveData->quality));
}
