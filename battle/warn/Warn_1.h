#pragma once

#include "battle/warn/WarnUnit.h"

// The circle where lobbed and falling shots come down: it stands at its point.
class Warn_1 : public WarnUnit {
public:
    void onInit(const BaseDataPtr& payload) override;
    std::string_view typeName() const override { return "Warn_1"; }
};
