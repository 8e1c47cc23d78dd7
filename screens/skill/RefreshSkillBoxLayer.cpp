/*
 * Offers a re-roll of the skill boxes in exchange for a rewarded video. The button only starts the
 * video; the re-roll itself waits for the adsFinish event, so the layer must still be open and
 * listening when the video ends. Cancelling closes it without changing the boxes.
 */
#include "screens/skill/RefreshSkillBoxLayer.h"

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAds.h"
#include "app/tags/TState.h"
#include "app/ui/UIMgr.h"
#include "data/player/DataMgr.h"
#include "data/tables/TConstant.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/TText.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "screens/ScreenPlatform.h"
#include "screens/ScreenTool.h"

RefreshSkillBoxLayer::RefreshSkillBoxLayer() {
    bindMethod("onButtonClicked", [this] { onButtonClicked(); });
    bindMethod("onCancelClicked", [this] { onCancelClicked(); });
}

void RefreshSkillBoxLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("dayText", dayText);
}

void RefreshSkillBoxLayer::init(const BaseDataPtr&) {
    if (!dayText) return;
    const int used = Game::dataMgr->nativeData->skillBoxRefreshCount;
    // Shows what is left, then the limit: with 5 allowed and 2 used, the values are 3 and 5.
    dayText->setText(TextFormat::format(ScreenTool::text(TextId::todayCount), TConstant::daySkillBoxRefreshCount - used,
                                        TConstant::daySkillBoxRefreshCount));
}

void RefreshSkillBoxLayer::onButtonClicked() {
    // The limit is tested before the video starts, because onAdsFinish re-rolls without testing it
    // again.
    if (Game::dataMgr->nativeData->skillBoxRefreshCount >= TConstant::daySkillBoxRefreshCount) {
        ScreenTool::tipText(TextId::todayUsedUp);
        return;
    }
    ScreenPlatform::adsPlay(TAds::refreshBox);
    ScreenTool::sendWatchAds(TAds::refreshBox, TState::start);
}

void RefreshSkillBoxLayer::onCancelClicked() {
    Game::uiMgr->closeLayer(this);
}

// The boxes are re-rolled before the event goes out, so its listeners read the new ones. Closing
// comes last, after the work that still belongs to this layer.
void RefreshSkillBoxLayer::onAdsFinish(const BaseDataPtr&) {
    Game::dataMgr->modSkillData->refreshSkillBox();
    ScreenTool::sendWatchAds(TAds::refreshBox, TState::finish);
    Game::evnetMgr->sendEvent(EEvent::refreshSkillBox);
    Game::uiMgr->closeLayer(this);
}

void RefreshSkillBoxLayer::addListener() {
    Game::evnetMgr->addListener(EEvent::adsFinish, this, [this](const BaseDataPtr& data) { onAdsFinish(data); });
}

void RefreshSkillBoxLayer::removeListener() { Game::evnetMgr->removeListener(EEvent::adsFinish, this); }
