#pragma once

#include <vector>

#include "app/ui/BaseLayer.h"
#include "app/unit/BaseUnit.h"
#include "data/player/RewardData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ShowSkillUnit;

// The result of a battle (TLayer::EndLayer, z 1) with the RewardData that DataMgr::battleEnd
// granted: the win or loss title, the skills taken in the run, the items granted (six to a row),
// a button back to the main screen and one that grants the same items again after a rewarded
// video. The battle scene keeps running underneath, held by GameScene::isEnd.
class EndLayer : public BaseLayer {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRowHeight = 96;
    static constexpr int kFirstRowHeight = 101;

    engine::Ref<engine::Image> titleImg;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Object> skillRoot;
    engine::Ref<engine::Object> rewardRoot;
    std::vector<engine::Ref<ShowSkillUnit>> skillList;
    std::vector<engine::Ref<BaseUnit>> rewardList;  // RewardUnit items of the screens
    RewardDataPtr rewardData;

    EndLayer();

    void onCreate() override;
    void init(const BaseDataPtr& data) override;
    // At the end of every close: the icons go back to their pools.
    void onRemove() override;
    void addListener() override;
    void removeListener() override;

    void onGetButtonClick();
    void onDoubleButtonClick();
    // The double reward's video was watched: the shown items once more, then the main screen.
    void onAdsFinish(const BaseDataPtr& data);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "EndLayer"; }

private:
    // Back to the main screen, with nothing the battle still had waiting opened on the way.
    void leave();
    bool doubled_ = false;
};
