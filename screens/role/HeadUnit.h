#pragma once

#include "app/unit/BaseUnit.h"
#include "data/player/HeroData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One hero's head on the hero layer (pooled under TUnit::HeadUnit): the portrait (grey while
// the hero's chapter is not reached), its level and level-up mark, and the mark of the current
// hero. A tap on an unlocked head makes that hero the current one. The lock is decided when
// the head is taken, that is when the layer opens.
class HeadUnit : public BaseUnit {
public:
    static inline const std::string kBack = "headBack_0";
    static inline const std::string kBackChosen = "headBack_1";
    static inline const std::string kRect = "headRect_0";
    static inline const std::string kRectChosen = "headRect_1";

    HeadUnit();

    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::Image> rectImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> levelUpImg;
    engine::Ref<engine::Object> lockObj;
    engine::Ref<engine::Object> unlockObj;
    engine::Ref<engine::Text> levelText;
    // The live hero of the role rules.
    HeroDataPtr data;
    bool isLock = true;

    // data: the HeroData.
    void onInit(const BaseDataPtr& data) override;
    // The level, then the mark; also on heroLevelUp.
    void updateLevel(const BaseDataPtr& data = nullptr);
    void checkLevelUp();
    // The current-hero sprites for the hero of `id`, the plain ones for every other.
    void updateChoose(int id);
    void onButtonClicked();
    void addListener() override;
    void removeListener() override;

    void readFields(engine::FieldReader& reader) override;
    std::string_view typeName() const override { return "HeadUnit"; }
};
