#pragma once

#include "battle/fighter/MonsterUnit.h"

// A monster that explodes when its attack has played out: its blast (emitter 58) goes off at
// its centre and it dies.
class Monster_3 : public MonsterUnit {
public:
    static constexpr int kBlastEmitter = 58;

    void onActionFinish() override;
    std::string_view typeName() const override { return "Monster_3"; }
};
