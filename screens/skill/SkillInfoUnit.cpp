/*
 * Draws one saved skill as a tile and reports presses on it to the event bus. The record kept by
 * onInit is the payload of the press event; the release event carries none.
 */
#include "screens/skill/SkillInfoUnit.h"

#include <algorithm>
#include <string>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "screens/ScreenTool.h"

void SkillInfoUnit::onInit(const BaseDataPtr& data) {
    // Data of another type casts to null, and the tile then keeps the images it had.
    saveData = std::dynamic_pointer_cast<SaveSkillData>(data);
    if (!saveData) return;
    if (iconImg) iconImg->setSprite("skillIcon_" + std::to_string(saveData->id));
    // The level is clamped into the frame names: level 0 gives skillRect_1, level 9 gives
    // skillRect_6.
    if (rectImg) rectImg->setSprite("skillRect_" + std::to_string(std::clamp(saveData->level, 1, kFrames)));
}

void SkillInfoUnit::setLock(bool isLock) { ScreenTool::setShown(lockImg.get(), isLock); }

void SkillInfoUnit::onPointerDown(const engine::PointerEventData&) {
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::touchSkillBegin, saveData);
}

void SkillInfoUnit::onPointerUp(const engine::PointerEventData&) {
    if (Game::evnetMgr) Game::evnetMgr->sendEvent(EEvent::touchSkillEnd);
}

void SkillInfoUnit::readFields(engine::FieldReader& r) {
    r.part("iconImg", iconImg);
    r.part("rectImg", rectImg);
    r.part("lockImg", lockImg);
}
