#pragma once

#include "battle/warn/WarnUnit.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

// The line along which a robot fires its beam: from the fighter's centre to the row's length
// along its own x axis, turned at the launch, and kept on the centre of the fighter it follows.
class Warn_3 : public WarnUnit {
public:
    engine::Ref<engine::LineRenderer> line;

    void onInit(const BaseDataPtr& payload) override;
    void followPos(BattleUnit& unit) override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Warn_3"; }
};
