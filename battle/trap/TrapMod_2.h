#pragma once

#include <memory>
#include <vector>

#include "battle/trap/TrapMod.h"
#include "engine/core/Ref.h"

class EverySeconds;

namespace engine {
class Object;
}

// Automatic spikes: every 2 s of scaled time from its start (the first strike 2 s in), also
// while nobody is near, it plays its animations and makes one emitter.
class TrapMod_2 : public TrapMod {
public:
    static constexpr float kStrikeInterval = 2.0f;

    std::vector<engine::Ref<engine::Object>> aniList;  // objects whose Animation plays at a strike
    std::shared_ptr<EverySeconds> sed;

    void onInit(const BaseDataPtr& data) override;
    void onRemove() override;
    // One strike.
    void trapActive();

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "TrapMod_2"; }
};
