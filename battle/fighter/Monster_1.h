#pragma once

#include "battle/fighter/MonsterUnit.h"

// A monster that fires one emitter where it dies (a poison pool, a splash). The emitter comes
// after the monster has left the wave, so it also fires when that death ended the wave.
class Monster_1 : public MonsterUnit {
public:
    int didEmitter = 0;  // TEmitter id (template value)

    void onDie() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Monster_1"; }
};
