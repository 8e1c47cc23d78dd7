#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/AddMonsterData.h"

// A spawn marker: one per monster of a wave, shown where the monster will appear. Its clock
// adds one fixed physics step per rendered frame, whatever the frame rate or the time scale:
// at refreshTime it brings the monster in, and from the next frame on it leaves at lifeTime.
class RefreshUnit : public BaseUnit {
public:
    float lifeTime = 1.0f;
    float refreshTime = 0.5f;
    std::shared_ptr<AddMonsterData> data;
    float nowLifeTime = 0.0f;
    bool isRefresh = false;

    void onInit(const BaseDataPtr& payload) override;
    void update() override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "RefreshUnit"; }
};
