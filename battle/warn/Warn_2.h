#pragma once

#include "battle/warn/WarnUnit.h"

// The strip along which a monster will charge or thrust: turned to its direction at the launch,
// its look drawn as long as the row's length (its height stays). Our sprites are centred on
// their object, so the look sits half its length ahead of the point: the strip starts at the
// fighter and runs forward.
class Warn_2 : public WarnUnit {
public:
    void onInit(const BaseDataPtr& payload) override;
    std::string_view typeName() const override { return "Warn_2"; }
};
