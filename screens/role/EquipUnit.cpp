/*
 * Draws one worn-equipment slot and keeps its level text and up arrow current. onInit chooses
 * between the worn and the empty look, and the check methods then ask the role rules, where a
 * result of 0 means the action is possible. Their two flags meet in checkArrow, so either check
 * can run alone without wiping out the other's result. setPart supplies the name that an empty
 * slot displays.
 */
#include "screens/role/EquipUnit.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"
#include "screens/role/RoleView.h"

EquipUnit::EquipUnit() { bindMethod("onEquipButtonClicked", [this] { onEquipButtonClicked(); }); }

void EquipUnit::readFields(engine::FieldReader& r) {
    r.part("levelText", levelText);
    r.part("partText", partText);
    r.part("qualityImg", qualityImg);
    r.part("backImg", backImg);
    r.part("iconImg", iconImg);
    r.part("upImg", upImg);
    r.part("lightImg", lightImg);
}

void EquipUnit::onInit(const BaseDataPtr& theData) {
    // Units are pooled, so the previous piece's flags and arrow are cleared before the new data is
    // looked at; doing it after updateLevel would wipe out the fresh result.
    data = nullptr;
    isLevelUp = isMargeUp = false;
    checkArrow();
    object().transform().localScale() = {1.0f, 1.0f, 1.0f};
    auto item = std::dynamic_pointer_cast<ItemData>(theData);
    if (item && item->equipData) {
        ScreenTool::setShown(backImg.get(), true);
        ScreenTool::setShown(iconImg.get(), true);
        ScreenTool::setShown(levelText.get(), true);
        ScreenTool::setShown(partText.get(), false);
        if (iconImg) iconImg->setSprite(item->equipData->icon);
        // Has to be set before updateLevel, which returns at once while data is null.
        data = item;
        part_ = item->equipData->part;
        updateLevel();
        RoleView::setQualityFrame(qualityImg.get(), lightImg.get(), item->quality);
        return;
    }
    ScreenTool::setShown(backImg.get(), false);
    ScreenTool::setShown(iconImg.get(), false);
    ScreenTool::setShown(levelText.get(), false);
    ScreenTool::setShown(upImg.get(), false);
    // The name is only revealed here; its text comes from setPart.
    ScreenTool::setShown(partText.get(), true);
    ScreenTool::setShown(lightImg.get(), false);
    ScreenTool::setShown(qualityImg.get(), true);
    if (qualityImg) qualityImg->setSprite(kEmptyFrame);
}

void EquipUnit::setPart(int part) {
    part_ = part;
    const TEquipPart* row = TableData::getTEquipPartData(part);
    if (partText) partText->setText(row ? row->name : std::string());
}

void EquipUnit::updateLevel(const BaseDataPtr&) {
    if (!data || !data->equipData) return;
    const auto& levels = Game::dataMgr->nativeData->partLevelList;
    // Parts count from 1 and the list from 0, so part 3 reads index 2. Part 0 gives -1, which the
    // cast turns into a huge index, and the bounds check then yields level 0.
    const auto index = static_cast<std::size_t>(data->equipData->part - 1);
    const int level = index < levels.size() ? levels[index] : 0;
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::levelShort), level));
    checkLevelUp();
}

void EquipUnit::checkLevelUp() {
    if (!data) return;
    isLevelUp = Game::dataMgr->modRoleData->checkEquipLevelUp(*data) == 0;
    checkArrow();
}

void EquipUnit::checkMargeUp() {
    if (!data) return;
    isMargeUp = Game::dataMgr->modRoleData->checkMergeEquip(data) == 0;
    checkArrow();
}

void EquipUnit::checkArrow() {
    isShowArrow = isLevelUp || isMargeUp;
    ScreenTool::setShown(upImg.get(), isShowArrow);
}

void EquipUnit::onEquipButtonClicked() {
    // An empty slot has nothing to show.
    if (!data) return;
    ScreenTool::sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::EquipLayer, 1, data);
}

void EquipUnit::addListener() {
    // Registered under this, the same key removeListener uses. The lambda holds a bare pointer, so
    // the removal must come before the unit is destroyed.
    Game::evnetMgr->addListener(EEvent::equipPartLevelUp, this, [this](const BaseDataPtr& d) { updateLevel(d); });
}

void EquipUnit::removeListener() { Game::evnetMgr->removeListener(EEvent::equipPartLevelUp, this); }
