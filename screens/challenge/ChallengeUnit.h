#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/ChallengeData.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/common/RewardUnit.h"

namespace engine {
class Text;
}

// A card of the challenge page, pooled under the card template named by its TChallenge row.
class ChallengeUnit : public BaseUnit {
public:
    engine::Ref<engine::Text> titleText;
    ChallengeDataPtr data;

    // data: the ChallengeData; shows its title.
    void onInit(const BaseDataPtr& data) override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ChallengeUnit"; }
};

// The tower card: the current floor, its bonuses, time limit, power cost and reward.
class ChaTowerUnit : public ChallengeUnit {
public:
    ChaTowerUnit();

    engine::Ref<engine::Text> floorText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> powerText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Object> rewardRoot;

    // A bonus of the floor as the card shows it: the table's fraction as a whole percentage.
    static int bonusPercent(float fraction);

    using BaseUnit::onCreate;
    void onCreate(const BaseDataPtr& data) override;
    void onInit(const BaseDataPtr& data) override;
    void clearList() { rewardList_.clear(); }
    // With 2 power or more: the tower battle.
    void onBeginButtonClicked();
    void onRemove() override;

    const UnitList<RewardUnit>& rewardList() const { return rewardList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ChaTowerUnit"; }

private:
    UnitList<RewardUnit> rewardList_;
};

// The endless card: the title only; its battle costs nothing and has no daily limit.
class ChaEndlessUnit : public ChallengeUnit {
public:
    ChaEndlessUnit();
    void onBeginButtonClicked();
    std::string_view typeName() const override { return "ChaEndlessUnit"; }
};

// The element card: the title only.
class ChaElementUnit : public ChallengeUnit {
public:
    std::string_view typeName() const override { return "ChaElementUnit"; }
};
