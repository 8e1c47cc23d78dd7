#pragma once

#include "app/ui/BaseLayer.h"
#include "data/player/RewardData.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/common/RewardUnit.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

// The reward pop-up: the title and the items of what a grant returned, as a grid of item
// icons six to a row. It shows the grant and grants nothing. Opening it again while it is the
// top layer changes nothing.
class RewardLayer : public BaseLayer {
public:
    // Grid geometry: the content height is (n - 1) / 6 * kRowHeight + kFirstRowHeight.
    static constexpr int kColumns = 6;
    static constexpr int kRowHeight = 96;
    static constexpr int kFirstRowHeight = 106;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Object> rewardRoot;
    engine::Ref<engine::ScrollView> scroll;
    RewardDataPtr rewardData;

    // data: the RewardData to show.
    void init(const BaseDataPtr& data) override;
    // Gives the icons back.
    void onRemove() override;

    const UnitList<RewardUnit>& rewardList() const { return rewardList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "RewardLayer"; }

private:
    UnitList<RewardUnit> rewardList_;
};
