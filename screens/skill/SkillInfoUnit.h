#pragma once

#include <memory>

#include "app/unit/BaseUnit.h"
#include "data/player/SaveSkillData.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerTarget.h"

namespace engine {
class Image;
}  // namespace engine

// A small tile of one saved skill (icon, frame, lock mark) that tells the bus when a finger goes
// down on it (EEvent::touchSkillBegin with its SaveSkillData) and comes up (touchSkillEnd, no
// payload). No screen lays one out today and nothing listens to the two events.
class SkillInfoUnit : public BaseUnit, public engine::PointerTarget {
public:
    // The skill frames drawn, "skillRect_1" to "skillRect_6".
    static constexpr int kFrames = 6;

    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> rectImg;
    engine::Ref<engine::Image> lockImg;
    std::shared_ptr<SaveSkillData> saveData;

    // data: a SaveSkillData. The icon is the skill's; the frame follows the skill's level, held
    // within the frames drawn.
    void onInit(const BaseDataPtr& data) override;
    // The lock mark shows exactly when isLock.
    void setLock(bool isLock);

    void onPointerDown(const engine::PointerEventData& event) override;
    void onPointerUp(const engine::PointerEventData& event) override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "SkillInfoUnit"; }
};
