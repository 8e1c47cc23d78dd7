#pragma once

#include <memory>

#include "app/unit/BaseUnit.h"
#include "data/player/DamageData.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// A floating damage or heal number under Root::textRoot (TUnit::NumUnit): green for healing,
// red (a crit: magenta) when the hero was hit, white (a crit: yellow) when a monster was. Its
// float animation ends in onAniFinish, which gives it back through the scene; nothing else does.
class NumUnit : public BaseUnit {
public:
    engine::Ref<engine::Text> numText;
    std::shared_ptr<DamageData> data;

    NumUnit();

    void onInit(const BaseDataPtr& payload) override;
    void onAniFinish();
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "NumUnit"; }
};
