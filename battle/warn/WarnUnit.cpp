/*
 * Ages a warning frame by frame and takes it out of the battle. onInit resets the clocks, the fill
 * and the transform, and the kinds call it before their own layout because it sets data and clears
 * the turn. update then fills the marker, checks its age and follows its fighter; both endings go
 * through die.
 */
#include "battle/warn/WarnUnit.h"

#include "app/Game.h"
#include "app/unit/UnitMgr.h"
#include "app/util/DataTool.h"
#include "battle/fighter/BattleUnit.h"
#include "battle/scene/GameScene.h"
#include "data/tables/combat/TWarn.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void WarnUnit::onInit(const BaseDataPtr& payload) {
    data = std::dynamic_pointer_cast<WarnData>(payload);
    nowLifeTime = 0.0f;
    nowProgress = 0.0f;
    // Taken now, so that a fighter pooled and taken again counts as gone for this warning.
    follow_ = data ? data->followUnit.get() : nullptr;
    // Kept apart from the handle, whose get() gives null both when there was never a fighter and
    // when the fighter is gone; only the second ends the warning.
    followsSomeone_ = follow_.raw() != nullptr;
    auto& t = object().transform();
    t.localRotation() = 0.0f;
    const float scale = data && data->tableData ? data->tableData->scale : 1.0f;
    t.localScale() = {scale, scale, 1.0f};
    if (engine::SpriteRenderer* r = render.get()) r->setFloat(kFillProperty, 0.0f);
}

void WarnUnit::update() {
    if (isDie || !data || !data->tableData) return;
    const float dt = time().deltaTime();
    const float lifeTime = data->tableData->lifeTime;
    // A lifetime of 0 fills at once instead of dividing by zero. The last step may pass 1: a 1 s
    // lifetime with 0.3 s frames gives 0.3, 0.6, 0.9, 1.2.
    if (nowProgress < 1.0f) nowProgress += lifeTime > 0.0f ? dt / lifeTime : 1.0f;
    if (engine::SpriteRenderer* r = render.get()) r->setFloat(kFillProperty, nowProgress);
    nowLifeTime += dt;
    if (nowLifeTime >= lifeTime) {
        die();
        return;
    }
    if (!followsSomeone_) return;
    BattleUnit* unit = follow_.get();
    if (!unit || unit->isDie) {
        die();
        return;
    }
    followPos(*unit);
}

BattleUnit* WarnUnit::followUnit() const { return follow_.get(); }

void WarnUnit::die() {
    // Set before the unit is handed back, so a further update returns at once.
    isDie = true;
    onDie();
}

void WarnUnit::onDie() {
    if (GameScene* scene = GameScene::current()) scene->removeUnit(this);
    else Game::unitMgr->removeUnit(this);
}

void WarnUnit::followPos(BattleUnit& unit) { object().transform().setPosition(unit.object().transform().position()); }

float WarnUnit::length() const { return data && data->tableData ? data->tableData->length : 0.0f; }

void WarnUnit::placeTurned() {
    if (!data) return;
    object().transform().setPosition(data->fromPos);
    object().transform().localRotation() = DataTool::dirToAngle(data->dir);
}

void WarnUnit::readFields(engine::FieldReader& reader) { reader.part("render", render); }
