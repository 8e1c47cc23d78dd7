#pragma once

#include "app/unit/BaseUnit.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The battlefield of a chapter (TStage prefab). It gives the hero's start point, shows the
// tutorial hint while the first chapter is the highest one reached, and measures its active
// "BackGround" so the camera knows the map's bounds. Taken at the battle's start, given back at
// its exit.
class MapUnit : public BaseUnit {
public:
    engine::Ref<engine::Object> enterObj;  // the hero's start point
    engine::Ref<engine::Object> teachObj;  // optional tutorial hint
    engine::Vec2 mapSize;                  // the background's pixel size

    void onInit(const BaseDataPtr& data) override;
    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "MapUnit"; }
};
