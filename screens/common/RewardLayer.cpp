#include "screens/common/RewardLayer.h"

#include "app/tags/TAudio.h"
#include "app/tags/TUnit.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/ScreenTool.h"

void RewardLayer::readFields(engine::FieldReader& r) {
    BaseLayer::readFields(r);
    r.part("titleText", titleText);
    r.part("rewardRoot", rewardRoot);
    r.part("scroll", scroll);
}

void RewardLayer::init(const BaseDataPtr& theData) {
    rewardData = std::dynamic_pointer_cast<RewardData>(theData);
    if (titleText) titleText->setText(rewardData ? rewardData->title : std::string());
    ScreenTool::sound(TAudio::ui_reward);
    // A layer reopened from the queue may still hold icons of its last showing.
    rewardList_.clear();
    if (rewardData)
        for (const auto& item : rewardData->rewardList) rewardList_.add(TUnit::RewardUnit, item, rewardRoot.get());
    const int count = static_cast<int>(rewardList_.size());
    const float height = static_cast<float>((count - 1) / kColumns * kRowHeight + kFirstRowHeight);
    // Only the height follows the icons; the grid keeps the width of its six columns.
    if (auto* rect = rewardRoot ? rewardRoot->getComponent<engine::UiRect>() : nullptr) rect->size.y = height;
    if (scroll) scroll->setNormalizedPosition({0.0f, 1.0f});
}

void RewardLayer::onRemove() { rewardList_.clear(); }
