#pragma once

#include <memory>

#include "app/unit/BaseUnit.h"
#include "data/player/DamageData.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Text;
}

// A floating damage or heal number under Root::textRoot (TUnit::NumUnit): green for healing,
// red (a crit: magenta) when the hero was hit, white (a crit: yellow) when a monster was. Its
// float animation ends in onAniFinish, which gives it back through the scene; nothing else does.
//
// One object: its text and its float are on it, the float a relative clip that rises, swells and
// fades the number from where the scene places it (placeAt).
class NumUnit : public BaseUnit {
public:
    engine::Ref<engine::Text> numText;
    std::shared_ptr<DamageData> data;

    NumUnit();

    void onInit(const BaseDataPtr& payload) override;
    // Places it under its layer, unscaled, where its float starts from.
    void placeAt(engine::Vec3 at);
    void onAniFinish();
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "NumUnit"; }

private:
    engine::Animation* float_ = nullptr;  // its float, on its object; found at the first placing
    bool floatFound_ = false;
};
