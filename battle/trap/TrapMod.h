#pragma once

#include "app/unit/BaseMod.h"

struct TTrap;

// One trap of a trap group, by its TTrap id (editor-set). A trap never hurts by itself: it makes
// an emitter of camp "trap" with no owner, whose bullets hit heroes and monsters alike, with an
// attack of the run's trap factor times the row's attack and no crit. The kinds decide when.
class TrapMod : public BaseMod {
public:
    int id = 0;
    const TTrap* tTrapData = nullptr;

    // Looks the row up.
    void onInit(const BaseDataPtr& data) override;
    void onRemove() override {}

    // The trap's emitter, at the module's own position.
    void addTrapEmitter();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "TrapMod"; }
};
