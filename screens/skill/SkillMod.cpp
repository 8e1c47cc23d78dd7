/*
 * Fills the skill page from the player data: the box cards, the day line and the grid of owned
 * skills. onInit draws all three, and afterwards bus events redraw just the parts they affect.
 * Both card lists are pooled, so a rebuild clears its list before adding to it, and onRemove
 * empties them again. skillDic mirrors skillList_ by skill id, so the two are cleared and filled
 * together.
 */
#include "screens/skill/SkillMod.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TLayer.h"
#include "app/tags/TUnit.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/ScreenTool.h"

SkillMod::SkillMod() { bindMethod("onRefreshClicked", [this] { onRefreshClicked(); }); }

void SkillMod::readFields(engine::FieldReader& r) {
    PageMod::readFields(r);
    r.part("buyRoot", buyRoot);
    r.part("skillRoot", skillRoot);
    r.part("dayText", dayText);
}

void SkillMod::onInit(const BaseDataPtr&) {
    updateSkillBoxList();
    updateDayCount();
    updateSkill();
}

void SkillMod::updateSkillBoxList(const BaseDataPtr&) {
    // Also runs during a box card's own tap: clear() works on a moved-out list, so the tapped
    // card can go back to its pool (and come out again) safely.
    buyList_.clear();
    for (const auto& box : Game::dataMgr->modSkillData->skillBoxList) buyList_.add(TUnit::SkillBoxUnit, box, buyRoot.get());
}

void SkillMod::updateDayCount(const BaseDataPtr&) {
    if (!dayText) return;
    // The line counts down: with a limit of 10 and 3 boxes opened today it is given 7 and 10.
    const int left = TConstant::daySkillBuyCount - Game::dataMgr->nativeData->daySkillBoxBuyCount;
    dayText->setText(TextFormat::format(ScreenTool::text(TextId::todayCountSpaced), left, TConstant::daySkillBuyCount));
}

void SkillMod::updateSkill(const BaseDataPtr&) {
    skillList_.clear();
    skillDic.clear();
    for (const auto& [id, skill] : Game::dataMgr->modSkillData->ownSkillDic)
        if (SkillUpUnit* card = skillList_.add(TUnit::SkillUpUnit, skill, skillRoot.get())) skillDic[id] = card;
    // Integer division gives the rows beyond the first: 4 cards give 3 / 4 = 0 and a height of
    // 450, 5 cards give 1 and 680, 9 cards give 2 and 910. With no cards, -1 / 4 truncates to 0,
    // so the height stays at 450.
    const int count = static_cast<int>(skillList_.size());
    // Only the height follows the cards; the grid keeps the width of its four columns.
    if (auto* rect = skillRoot ? skillRoot->getComponent<engine::UiRect>() : nullptr)
        rect->size.y = static_cast<float>((count - 1) / kColumns * kRowHeight + kFirstRowsHeight);
    // The content was placed for its old height: show the grid from its first row again.
    engine::Object* viewport = skillRoot ? skillRoot->parent() : nullptr;
    if (auto* scroll = viewport ? viewport->getComponent<engine::ScrollView>() : nullptr)
        scroll->setNormalizedPosition({0.0f, 1.0f});
}

void SkillMod::onRefreshClicked() {
    ScreenTool::sound(TAudio::ui_button);
    Game::uiMgr->openLayer(TLayer::RefreshSkillBoxLayer, 1, nullptr);
}

bool SkillMod::checkTabRedPoint() {
    bool any = false;
    // checkSkillUp also redraws the card's mark, so it stands left of the ||: with the operands
    // swapped, the cards after the first hit would be skipped and keep an old mark.
    for (const auto& card : skillList_.items())
        if (SkillUpUnit* unit = card.get()) any = unit->checkSkillUp() || any;
    return any;
}

void SkillMod::onRemove() {
    skillList_.clear();
    skillDic.clear();
    buyList_.clear();
}

void SkillMod::addListener() {
    PageMod::addListener();
    auto& bus = *Game::evnetMgr;
    // A bought box changes both the offer and the day's count. The skill cards listen for this
    // event themselves, so the grid isn't rebuilt here.
    bus.addListener(EEvent::buySkillBox, this, [this](const BaseDataPtr& d) {
        updateSkillBoxList(d);
        updateDayCount(d);
    });
    bus.addListener(EEvent::refreshSkillBox, this, [this](const BaseDataPtr& d) { updateSkillBoxList(d); });
    bus.addListener(EEvent::unlockSkill, this, [this](const BaseDataPtr& d) { updateSkill(d); });
    bus.addListener(EEvent::newDay, this, [this](const BaseDataPtr& d) { updateDayCount(d); });
}

void SkillMod::removeListener() {
    PageMod::removeListener();
    auto& bus = *Game::evnetMgr;
    // Keep this list equal to the events added in addListener: those callbacks capture this page,
    // so an event left out would still call into it after removal.
    for (EEvent e : {EEvent::buySkillBox, EEvent::refreshSkillBox, EEvent::unlockSkill, EEvent::newDay})
        bus.removeListener(e, this);
}
