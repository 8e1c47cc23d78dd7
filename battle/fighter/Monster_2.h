#pragma once

#include "battle/fighter/MonsterUnit.h"

// A monster whose attack is its end: it dies, with its drops, as soon as an attack has played
// out (the self-destructing robots).
class Monster_2 : public MonsterUnit {
public:
    void onActionFinish() override;
    std::string_view typeName() const override { return "Monster_2"; }
};
