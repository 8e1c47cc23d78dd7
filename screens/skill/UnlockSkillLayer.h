#pragma once

#include "app/ui/BaseLayer.h"
#include "app/unit/BaseUnit.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"

// Shows the skills that the chapter just worked through unlocked, as the battle's skill cards
// (TUnit::ChooseSkillUnit) that do not react to taps. The main scene opens it once per chapter
// that unlocked skills; the cards go back to their pool when it closes.
class UnlockSkillLayer : public BaseLayer {
public:
    engine::Ref<engine::Object> skillRoot;

    void onCreate() override;
    // Every opening: updateSkillList.
    void init(const BaseDataPtr& data) override;
    // The owned skills whose chapter is the one the unlocking reached, one card each.
    void updateSkillList();
    // Gives the cards back, unless the layer was opened again during its own close.
    void onRemove() override;

    // The cards shown, in the owned skills' order.
    const UnitList<BaseUnit>& skillList() const { return skillList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "UnlockSkillLayer"; }

private:
    UnitList<BaseUnit> skillList_;
};
