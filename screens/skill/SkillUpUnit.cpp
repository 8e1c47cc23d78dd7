/*
 * Draws one owned skill as a card and keeps it current while the page is open. onInit takes the
 * shared SkillData and draws everything once; later events redraw the orb line, level, bar or like
 * mark from that same object, so no event has to carry new values. A tap passes the object on to
 * the information layer.
 */
#include "screens/skill/SkillUpUnit.h"

#include <algorithm>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/ScreenTool.h"

SkillUpUnit::SkillUpUnit() { bindMethod("onClicked", [this] { onClicked(); }); }

void SkillUpUnit::readFields(engine::FieldReader& r) {
    r.part("qualityImg", qualityImg);
    r.part("iconImg", iconImg);
    r.part("expImg", expImg);
    r.part("elementImg", elementImg);
    r.part("likeImg", likeImg);
    r.part("nameText", nameText);
    r.part("expText", expText);
    r.part("levelText", levelText);
    r.part("upObj", upObj);
}

// The data is replaced before anything is drawn, because updateExp, checkSkillUp and likeSkill all
// read it from the field.
void SkillUpUnit::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<SkillData>(theData);
    if (!data) return;
    if (nameText) nameText->setText(data->skillData ? data->skillData->name : std::string());
    if (iconImg) iconImg->setSprite(data->skillData ? data->skillData->icon : std::string());
    if (qualityImg) qualityImg->setSprite("skill_" + std::to_string(data->quality));
    if (elementImg) elementImg->setSprite(data->elementData ? data->elementData->icon : std::string());
    updateExp();
    checkSkillUp();
    likeSkill();
}

void SkillUpUnit::updateExp(const BaseDataPtr&) {
    if (!data || !data->saveData) return;
    const int have = data->saveData->exp;
    // A skill without an experience row has a need of 0, which the share below turns into a full
    // bar and also keeps out of the division.
    const int need = data->expData ? data->expData->exp : 0;
    if (expText) expText->setText(TextFormat::format(ScreenTool::text(TextId::fraction), have, need));
    if (levelText) levelText->setText(TextFormat::format(ScreenTool::text(TextId::levelSuffix), data->saveData->level));
    // The clamp holds the bar within its frame while the text shows the real numbers: 30 of 40
    // orbs gives 0.75 and a width of 112.5, 50 of 40 gives 1 and 150.
    const float share = need > 0 ? std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
    if (auto* rect = expImg ? expImg->object().getComponent<engine::UiRect>() : nullptr)
        rect->size = {kBarWidth * share, kBarHeight};
}

bool SkillUpUnit::checkSkillUp() {
    // Without an experience row there is no next level to reach, so the mark stays hidden even
    // though the bar is full.
    const bool up = data && data->saveData && data->expData && data->saveData->exp >= data->expData->exp;
    ScreenTool::setShown(upObj.get(), up);
    return up;
}

// The event's payload is not looked at: each card reads its own like flag again, which is harmless
// for cards whose flag did not change.
void SkillUpUnit::likeSkill(const BaseDataPtr&) {
    ScreenTool::setShown(likeImg.get(), data && data->saveData && data->saveData->isLike);
}

void SkillUpUnit::upSkill(const BaseDataPtr& theData) {
    // Compares object identity, not skill ids, so the sender must pass the very SkillData this
    // card holds.
    if (data && theData == data) updateExp();
}

void SkillUpUnit::onClicked() {
    ScreenTool::sound(TAudio::ui_button);
    if (data) Game::uiMgr->openLayer(TLayer::SkillInfoLayer, 1, data);
}

void SkillUpUnit::addListener() {
    auto& bus = *Game::evnetMgr;
    bus.addListener(EEvent::buySkillBox, this, [this](const BaseDataPtr& d) { updateExp(d); });
    bus.addListener(EEvent::upSkill, this, [this](const BaseDataPtr& d) { upSkill(d); });
    bus.addListener(EEvent::likeSkill, this, [this](const BaseDataPtr& d) { likeSkill(d); });
}

void SkillUpUnit::removeListener() {
    auto& bus = *Game::evnetMgr;
    for (EEvent e : {EEvent::buySkillBox, EEvent::upSkill, EEvent::likeSkill}) bus.removeListener(e, this);
}
