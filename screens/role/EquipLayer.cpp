/*
 * Shows one piece of equipment and lets the player wear, take off, level or merge it. init checks
 * the item, fills the fixed parts and then runs the update and check methods for values and
 * arrows. The buttons ask ModRoleData for permission where a rule applies, let it change the
 * record, and only then send events, so listeners read the new state. Levelling keeps the layer
 * open and redraws it; the other actions close it. itemData is null after a failed init, and the
 * handlers return early on that.
 */
#include "screens/role/EquipLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/EItemType.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"
#include "screens/role/EquipCard.h"
#include "screens/role/RoleView.h"

EquipLayer::EquipLayer() {
    bindMethod("onPutOnButtonClick", [this] { onPutOnButtonClick(); });
    bindMethod("onTakeOffButtonClick", [this] { onTakeOffButtonClick(); });
    bindMethod("onLevelButtonClick", [this] { onLevelButtonClick(); });
    bindMethod("onMergeButtonClick", [this] { onMergeButtonClick(); });
}

void EquipLayer::readFields(engine::FieldReader& r) {
    // The base layer reads its own parts first; without this call they would stay unset.
    BaseLayer::readFields(r);
    r.part("nameText", nameText);
    r.part("attackText", attackText);
    r.part("hpText", hpText);
    r.part("levelText", levelText);
    r.part("goldText", goldText);
    r.part("scrollText", scrollText);
    r.part("putOnBt", putOnBt);
    r.part("takeOffBt", takeOffBt);
    r.part("attackObj", attackObj);
    r.part("hpObj", hpObj);
    r.part("scrollImg", scrollImg);
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("partImg", partImg);
    r.part("jiaoImg", jiaoImg);
    r.part("lightImg", lightImg);
    r.part("putOnImg", putOnImg);
    r.part("levelUpImg", levelUpImg);
    r.part("mergeUpImg", mergeUpImg);
    r.part("ablityRoot", ablityRoot);
}

void EquipLayer::init(const BaseDataPtr& data) {
    itemData = std::dynamic_pointer_cast<ItemData>(data);
    // Both the type and the table row are checked, because the rest of init and the shared card
    // code read equipData.
    if (!itemData || !itemData->equipData || itemData->type != static_cast<int>(EItemType::equip)) {
        engine::Log::error("EquipLayer: opened without a piece of equipment");
        itemData = nullptr;
        Game::uiMgr->closeLayer(this);
        return;
    }
    const TEquip& row = *itemData->equipData;
    // isBag picks exactly one of the two buttons: a piece in the bag can be put on, a worn one
    // taken off.
    ScreenTool::setShown(putOnBt.get(), itemData->isBag);
    ScreenTool::setShown(takeOffBt.get(), !itemData->isBag);
    if (nameText) {
        nameText->setText(row.name);
        nameText->setColor(RoleView::qualityColor(itemData->quality));
    }
    const TEquipPart* part = TableData::getTEquipPartData(row.part);
    // The levelling material follows from the piece's part and not from the piece itself. It has
    // to be set before updateInfo, which counts how many of it the bag holds.
    matData = part ? TableData::getTMaterialData(part->scrollId) : nullptr;
    if (scrollImg) scrollImg->setSprite(matData ? matData->icon : std::string());
    if (iconImg) iconImg->setSprite(row.icon);
    const TQuality* quality = TableData::getTQualityData(itemData->quality);
    if (jiaoImg) jiaoImg->setSprite(quality ? quality->jiaoIcon : std::string());
    if (partImg) partImg->setSprite(part ? part->icon : std::string());
    RoleView::setQualityFrame(qualityImg.get(), lightImg.get(), itemData->quality);
    updateInfo();
    updateAblity();
    // The merge and wear arrows are worked out here only; updateInfo refreshes just the level
    // arrow.
    checkMerge();
    checkPutOn();
}

void EquipLayer::updateInfo() {
    if (!itemData || !itemData->equipData) return;
    const NativeData& d = *Game::dataMgr->nativeData;
    EquipCard::showMainValue(*itemData, attackText.get(), hpText.get(), attackObj.get(), hpObj.get());
    // Parts count from 1, so part 1 reads entry 0. A part of 0 would turn into a huge unsigned
    // index, fail the bounds test and show level 0.
    const auto index = static_cast<std::size_t>(itemData->equipData->part - 1);
    // The level is stored per part, so another piece of the same part shows the same level.
    const int level = index < d.partLevelList.size() ? d.partLevelList[index] : 0;
    const TPlayerLevel* cap = TableData::getTPlayerLevelData(d.playerLevel);
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::levelOfCap), level, cap ? cap->equipMaxLevel : 0));
    // The cost row is looked up by the current level, so it is the price of the next step. Without
    // a row both costs show as 0.
    const TEquipLevel* cost = TableData::getTEquipLevelData(level);
    RoleView::setCost(goldText.get(), d.goldNum, cost ? cost->gold : 0);
    RoleView::setCost(scrollText.get(), matData ? Game::dataMgr->modRoleData->getBagMaterialNum(matData->id) : 0,
                      cost ? cost->scoll : 0);
    // The level arrow depends on the gold, material and level just shown, so it is refreshed along
    // with them.
    checkLevelUp();
}

void EquipLayer::updateAblity() {
    if (itemData) EquipCard::showAbilities(*itemData, ablityList_, ablityRoot.get());
}

void EquipLayer::checkMerge() {
    // Zero is the only result that allows a merge; the other codes are turned into messages in
    // onMergeButtonClick.
    const bool can = itemData && Game::dataMgr->modRoleData->checkMergeEquip(itemData) == 0;
    ScreenTool::setShown(mergeUpImg.get(), can);
}

void EquipLayer::checkPutOn() {
    // A worn piece compared with itself never improves on it.
    ScreenTool::setShown(putOnImg.get(), itemData && itemData->isBag && RoleView::improvesWorn(*itemData));
}

void EquipLayer::checkLevelUp() {
    const bool can = itemData && Game::dataMgr->modRoleData->checkEquipLevelUp(*itemData) == 0;
    ScreenTool::setShown(levelUpImg.get(), can);
}

void EquipLayer::close() {
    Game::uiMgr->closeLayer(this);
}

void EquipLayer::onPutOnButtonClick() {
    if (!itemData) return;
    // The record changes before the events go out: checkRoleUp makes the page bar recompute the
    // role tab's red point, which would otherwise rest on the old equipment.
    Game::dataMgr->modRoleData->putOnEquip(itemData);
    Game::evnetMgr->sendEvent(EEvent::changeEquip);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
    close();
}

void EquipLayer::onTakeOffButtonClick() {
    if (!itemData) return;
    Game::dataMgr->modRoleData->takeOffEquip(itemData);
    Game::evnetMgr->sendEvent(EEvent::changeEquip);
    Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
    close();
}

void EquipLayer::onLevelButtonClick() {
    if (!itemData) return;
    ModRoleData& rules = *Game::dataMgr->modRoleData;
    // The rule is asked again at the click instead of relying on the arrow, and equipLevelUp runs
    // only on 0. Code 1 is missing gold, 2 missing rune stones, 3 the level cap.
    switch (rules.checkEquipLevelUp(*itemData)) {
        case 0:
            ScreenTool::sound(TAudio::ui_upgrade);
            rules.equipLevelUp(*itemData);
            // The layer stays open, so the new level, value and next cost are drawn at once for
            // another click.
            updateInfo();
            ScreenTool::tipText(TextId::equipLevelledUp);
            // The top bar listens to this event and redraws its gold; checkRoleUp below serves the
            // role tab's red point.
            Game::evnetMgr->sendEvent(EEvent::equipPartLevelUp);
            Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
            break;
        case 1: ScreenTool::shortageOffer(EResType::gold, 2); break;
        case 2: ScreenTool::tipText(TextId::notEnoughRuneStones); break;
        case 3: ScreenTool::tipText(TextId::equipMaxLevel); break;
        default: break;
    }
}

void EquipLayer::onMergeButtonClick() {
    if (!itemData) return;
    ModRoleData& rules = *Game::dataMgr->modRoleData;
    switch (rules.checkMergeEquip(itemData)) {
        case 0:
            ScreenTool::sound(TAudio::ui_upgrade);
            rules.mergeEquip(itemData);
            ScreenTool::tipText(TextId::equipMerged);
            Game::evnetMgr->sendEvent(EEvent::changeEquip);
            Game::evnetMgr->sendEvent(EEvent::checkRoleUp);
            // Unlike levelling, a merge redraws nothing here: the layer closes, and the piece has
            // to be opened again to see its state.
            close();
            break;
        case 1: ScreenTool::tipText(TextId::equipMaxQuality); break;
        case 2: ScreenTool::tipText(TextId::needThreeAlike); break;
        default: break;
    }
}

// Drops the ability rows together with the layer. showAbilities also clears before it fills, so a
// repeated init does not double them.
void EquipLayer::onRemove() { ablityList_.clear(); }

void EquipLayer::addListener() {
    // This is the one event the layer listens to, so resource changes made while it is open can
    // reach it.
    Game::evnetMgr->addListener(EEvent::playerResChange, this, [this](const BaseDataPtr& data) { onPlayerResChange(data); });
}

void EquipLayer::removeListener() { Game::evnetMgr->removeListener(EEvent::playerResChange, this); }
