/*
 * Shows one ability as an icon with a draining copy over it. onInit keeps the shared ability data,
 * and update recomputes the fill from it each time, so the icon holds no clock of its own.
 */
#include "battle/hud/AbilityIconUnit.h"

#include <algorithm>

#include "data/tables/combat/TAbility.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"

void AbilityIconUnit::readFields(engine::FieldReader& r) {
    r.part("iconImg", iconImg);
    r.part("barImg", barImg);
}

void AbilityIconUnit::onInit(const BaseDataPtr& payload) {
    data = std::dynamic_pointer_cast<AbilityData>(payload);
    const std::string icon = data && data->tableData ? data->tableData->icon : std::string();
    if (iconImg) iconImg->setSprite(icon);
    if (barImg) barImg->setSprite(icon);
    setBarPer();
}

void AbilityIconUnit::update() { setBarPer(); }

void AbilityIconUnit::setBarPer() {
    engine::Image* bar = barImg.get();
    if (!bar || !data || !data->tableData) return;
    // With a duration of 8 and 2 seconds elapsed, the fill is 0.75; past 8 the clamp holds it at
    // 0.
    const float duration = data->tableData->duration;
    // Every row with an icon has a duration; one without shows a full bar rather than dividing by 0.
    bar->setFillAmount(duration > 0.0f ? std::clamp((duration - data->nowDuration) / duration, 0.0f, 1.0f) : 1.0f);
}
