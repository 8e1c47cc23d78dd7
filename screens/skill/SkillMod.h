#pragma once

#include <map>

#include "app/unit/PageMod.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/main/PageRedPoint.h"
#include "screens/skill/SkillBoxUnit.h"
#include "screens/skill/SkillUpUnit.h"

namespace engine {
class Text;
}

// The skill page: the three boxes on offer, the day line (boxes still to open today), the grid
// of owned skills and the re-roll button. Its tab's red point shows while any skill card shows
// its up mark. The cards are pooled and rebuilt on the events that change them; it becomes
// visible only through the page bar.
class SkillMod : public PageMod, public PageRedPoint {
public:
    // Grid geometry: the content height is (n - 1) / kColumns * kRowHeight + kFirstRowsHeight.
    static constexpr int kColumns = 4;
    static constexpr int kRowHeight = 230;
    static constexpr int kFirstRowsHeight = 450;

    SkillMod();

    engine::Ref<engine::Object> buyRoot;
    engine::Ref<engine::Object> skillRoot;
    engine::Ref<engine::Text> dayText;
    // The skill cards by skill id.
    std::map<int, engine::Ref<SkillUpUnit>> skillDic;

    void onInit(const BaseDataPtr& data) override;
    void addListener() override;
    void removeListener() override;
    void onRemove() override;
    // The box cards, one per box on offer, in offer order.
    void updateSkillBoxList(const BaseDataPtr& data = nullptr);
    void updateDayCount(const BaseDataPtr& data = nullptr);
    // The skill cards, in the owned skills' order, and the grid's height.
    void updateSkill(const BaseDataPtr& data = nullptr);
    void onRefreshClicked();
    // Every skill card re-checks its up mark.
    bool checkTabRedPoint() override;

    const UnitList<SkillBoxUnit>& buyList() const { return buyList_; }
    const UnitList<SkillUpUnit>& skillList() const { return skillList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SkillMod"; }

private:
    UnitList<SkillBoxUnit> buyList_;
    UnitList<SkillUpUnit> skillList_;
};
