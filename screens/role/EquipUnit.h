#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/ItemData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One worn-equipment slot of the role page (pooled under TUnit::EquipUnit): the worn piece with
// the level of its part, or, for an empty slot, the part's name on the plain frame. Its up arrow
// shows when the part can be levelled up or the piece merged. A tap on a worn piece opens the
// equipment layer; a tap on an empty slot does nothing.
class EquipUnit : public BaseUnit {
public:
    static inline const std::string kEmptyFrame = "itemQuality_1";

    EquipUnit();

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> partText;
    engine::Ref<engine::Image> qualityImg;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> upImg;
    engine::Ref<engine::Image> lightImg;
    // The worn piece (the live item of the role rules), null for an empty slot.
    ItemDataPtr data;
    bool isLevelUp = false;
    bool isMargeUp = false;
    bool isShowArrow = false;

    // data: the worn ItemData, or null for an empty slot. Computes only the level-up half of
    // the arrow; the page bar's red point check computes both.
    void onInit(const BaseDataPtr& data) override;
    void setPart(int part);
    // The part's level (of the slot, not of the piece); also on equipPartLevelUp.
    void updateLevel(const BaseDataPtr& data = nullptr);
    void checkLevelUp();
    void checkMargeUp();
    void checkArrow();
    void onEquipButtonClicked();
    void addListener() override;
    void removeListener() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "EquipUnit"; }

private:
    int part_ = 0;
};
