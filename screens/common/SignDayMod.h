#pragma once

#include "app/unit/BaseMod.h"
#include "data/player/SignDayData.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/common/RewardUnit.h"

namespace engine {
class Text;
}

// One day cell of the seven-day sign-in: signed or not, today's mark, the day's title and its
// reward icons (as the table lists them; tools are expanded only when granted).
class SignDayMod : public BaseMod {
public:
    engine::Ref<engine::Object> activeImg;
    engine::Ref<engine::Object> getImg;
    engine::Ref<engine::Object> unGetImg;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Object> rewardRoot;
    std::shared_ptr<SignDayData> data;

    // data: the day's SignDayData.
    void onInit(const BaseDataPtr& data) override;
    void onRemove() override { clearList(); }
    void clearList() { rewardList_.clear(); }

    const UnitList<RewardUnit>& rewardList() const { return rewardList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SignDayMod"; }

private:
    UnitList<RewardUnit> rewardList_;
};
