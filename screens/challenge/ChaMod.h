#pragma once

#include "app/unit/PageMod.h"
#include "engine/core/Ref.h"
#include "screens/UnitList.h"
#include "screens/challenge/ChallengeUnit.h"

// The challenge page: one card per challenge (tower, endless, element), built once per main
// scene. It becomes visible only through the page bar.
class ChaMod : public PageMod {
public:
    engine::Ref<engine::Object> chaRoot;

    void onInit(const BaseDataPtr& data) override;
    void updateChaList();
    // Gives every card back (the name is the game's own).
    void crearList() { chaList_.clear(); }
    void onRemove() override { crearList(); }

    const UnitList<ChallengeUnit>& chaList() const { return chaList_; }

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "ChaMod"; }

private:
    UnitList<ChallengeUnit> chaList_;
};
