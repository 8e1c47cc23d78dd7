/*
 * Shows one sign-in day by comparing its number with signDay, the last day signed, and lists that
 * day's rewards.
 */
#include "screens/common/SignDayMod.h"

#include "app/tags/TUnit.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTool.h"

void SignDayMod::readFields(engine::FieldReader& r) {
    r.part("activeImg", activeImg);
    r.part("getImg", getImg);
    r.part("unGetImg", unGetImg);
    r.part("dayText", dayText);
    r.part("rewardRoot", rewardRoot);
}

void SignDayMod::onInit(const BaseDataPtr& theData) {
    data = std::dynamic_pointer_cast<SignDayData>(theData);
    const NativeData* d = Game::dataMgr->nativeData.get();
    if (!data || !d) return;
    const int day = data->day;
    const int signed_ = d->signDay;
    // With signDay 2, days 1 and 2 show as signed, days 3 to 7 as not, and day 3 alone is marked,
    // provided signing is possible today.
    ScreenTool::setShown(getImg.get(), signed_ >= day);
    ScreenTool::setShown(unGetImg.get(), signed_ < day);
    ScreenTool::setShown(activeImg.get(), day == signed_ + 1 && Game::dataMgr->canSignToday());
    if (dayText) dayText->setText(data->tSignData ? data->tSignData->title : std::string());
    // SignLayer runs this again after a sign-in, so the old icons go first.
    clearList();
    for (const auto& item : data->itemList) rewardList_.add(TUnit::RewardUnit, item, rewardRoot.get());
}
