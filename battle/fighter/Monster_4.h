#pragma once

#include <memory>

#include "battle/fighter/MonsterUnit.h"

class EverySeconds;

// The treasure chest (2001 small, 2002 big). It rattles while it waits, runs to a new spot near
// the hero whenever it is hit, and flees once its escape action has run: then it leaves the wave
// and its pool takes it back at once, without drops.
class Monster_4 : public MonsterUnit {
public:
    static constexpr float kRattleSeconds = 0.7f;

    engine::Ref<engine::Object> doorObj;  // the open lid
    std::shared_ptr<EverySeconds> sed;    // the waiting sound

    void onInit(const BaseDataPtr& payload) override;
    void onHurt() override;
    void onActionBegin() override;
    void onActionFinish() override;
    void setTargetOffsetPos() override;
    void onRemove() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Monster_4"; }

private:
    void showLid(bool on);
    void stopRattle();
};
