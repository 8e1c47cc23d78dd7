#pragma once

#include <vector>

#include "app/ui/BaseLayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class ChooseSkillUnit;

// The skill choice before each wave (TLayer::ChooseLayer, z 1): the run's offer as three cards.
// The player takes a card, or on the first offer of a tower run all three with the take-all
// button. The offer may be re-rolled: free once per stage run, otherwise after a rewarded video
// (in editor runs any number of times). Scaled time stands still from the end of the opening
// animation until the layer has closed.
class ChooseLayer : public BaseLayer {
public:
    engine::Ref<engine::Object> chooseRoot;
    engine::Ref<engine::Object> getObj;
    engine::Ref<engine::Object> randRoot;
    engine::Ref<engine::Object> freeObj;
    engine::Ref<engine::Object> adsObj;
    engine::Ref<engine::Text> titleText;
    std::vector<engine::Ref<ChooseSkillUnit>> skillList;
    bool isAll = false;

    ChooseLayer();

    void onCreate() override;
    void init(const BaseDataPtr& data) override;
    void onOpenEnd() override;
    // At the end of every close: time runs again and the cards go back to the pool.
    void onRemove() override;
    void addListener() override;
    void removeListener() override;

    void updateChooseList();
    void onRandomButtonClicked();
    void onGetButtonClicked();
    // Any watched video while the layer is open re-rolls the offer.
    void onAdsFinish(const BaseDataPtr& data);

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ChooseLayer"; }

private:
    void clearCards();
};
