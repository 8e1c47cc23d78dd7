/*
 * Drives the bar over a fighter: onInit picks the fill sprite from the fighter's camp or monster
 * type, and setPercent then shows the given fraction by squeezing the fill horizontally.
 */
#include "battle/fighter/HpbarUnit.h"

#include "app/tags/TCamp.h"
#include "data/player/BattleData.h"
#include "data/tables/combat/TMonster.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void HpbarUnit::onInit(const BaseDataPtr& data) {
    object().transform().localScale() = {1.0f, 1.0f, 1.0f};
    auto fighter = std::dynamic_pointer_cast<BattleData>(data);
    if (engine::SpriteRenderer* bar = barSp.get(); bar && fighter) {
        if (fighter->camp == TCamp::hero) bar->setSprite("life_0");
        else if (fighter->monsterTableData) bar->setSprite("life_" + std::to_string(fighter->monsterTableData->type));
    }
    setPercent(1.0f);
}

void HpbarUnit::setPercent(float p) {
    percent_ = p;
    engine::SpriteRenderer* bar = barSp.get();
    if (!bar) return;
    if (fullWidth_ <= 0.0f) fullWidth_ = bar->drawnSize().x;  // known once the fill's sprite is loaded
    auto& t = bar->object().transform();
    t.localScale() = {p, 1.0f, 1.0f};
    // Shrinking about the centre would pull in both ends, so the fill also shifts left: with width
    // 2 and p 0.25, x becomes -0.75 and the left end stays at -1.
    t.localPosition().x = -0.5f * fullWidth_ * (1.0f - p);
}

void HpbarUnit::readFields(engine::FieldReader& reader) { reader.part("barSp", barSp); }
