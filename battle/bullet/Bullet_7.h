#pragma once

#include <vector>

#include "battle/bullet/BulletUnit.h"
#include "engine/core/Object.h"

// A beam (typeInfo {length}) from its origin along its own x axis: its lines run from 0 to the
// length and its box collider covers them (width = length, centred at half of it).
class Bullet_7 : public BulletUnit {
public:
    std::vector<engine::Ref<engine::Object>> lineList;  // objects carrying the beam's lines

    void onInit(const BaseDataPtr& payload) override;
    virtual float getLength() const;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "Bullet_7"; }
};
