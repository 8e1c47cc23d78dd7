/*
 * Shows one DamageData as coloured text and leaves the screen when the bound onAniFinish is
 * called. The unit is reused: its record stays in data until the next onInit, which returns it to
 * PayloadPool before taking the new one.
 */
#include "battle/hud/NumUnit.h"

#include "app/event/PayloadPool.h"
#include "app/Game.h"
#include "app/tags/TCamp.h"
#include "app/unit/UnitMgr.h"
#include "battle/scene/GameScene.h"
#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"

NumUnit::NumUnit() {
    bindMethod("onAniFinish", [this] { onAniFinish(); });
}

void NumUnit::onInit(const BaseDataPtr& payload) {
    PayloadPool<DamageData>::giveBack(data);  // the record of the earlier use
    data = payloadAs<DamageData>(payload);
    engine::Text* text = numText.get();
    if (!data || !text) return;
    text->setText(std::to_string(data->num));
    const float alpha = text->alpha();
    auto paint = [&](float r, float g, float b) { text->setColor({r, g, b, alpha}); };
    // The sign is tested before the camp, so a positive number is green for either side. Zero and
    // negative numbers take the camp's colour; any other camp leaves the colour as it was.
    if (data->num > 0) paint(0, 1, 0);
    else if (data->camp == TCamp::hero) data->isCirt ? paint(1, 0, 1) : paint(1, 0, 0);
    else if (data->camp == TCamp::monster) data->isCirt ? paint(1, 1, 0) : paint(1, 1, 1);
}

void NumUnit::placeAt(engine::Vec3 at) {
    // The flag is separate from the pointer so that an object without an Animation is searched
    // only once.
    if (!floatFound_) {
        float_ = object().getComponent<engine::Animation>();
        floatFound_ = true;
    }
    if (float_ && float_->alive()) {
        // A live animation gets the start point as its base; otherwise the transform is written
        // directly.
        float_->setBasePosition(at);
        float_->setBaseScale({1.0f, 1.0f, 1.0f});
        return;
    }
    object().transform().localPosition() = at;
    object().transform().localScale() = {1.0f, 1.0f, 1.0f};
}

void NumUnit::onAniFinish() {
    if (GameScene* scene = GameScene::current()) scene->removeNumText(this);
    else Game::unitMgr->removeUnit(this);
}

void NumUnit::readFields(engine::FieldReader& reader) { reader.part("numText", numText); }
