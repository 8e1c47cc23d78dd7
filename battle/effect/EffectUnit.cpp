#include "battle/effect/EffectUnit.h"

#include "app/Game.h"
#include "app/event/PayloadPool.h"
#include "app/unit/UnitMgr.h"
#include "battle/scene/GameScene.h"
#include "data/tables/combat/TEffect.h"
#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void EffectUnit::onInit(const BaseDataPtr& payload) {
    PayloadPool<EffectData>::giveBack(data);  // the record of the earlier use
    data = payloadAs<EffectData>(payload);
    nowLifeTime = 0.0f;
    // What each frame needs, read once here (thousands of effects may be on the field).
    follows_ = data && data->tableData && data->tableData->isFollow;
    // A row that does not exist is a design-data gap: such an effect shows for one frame.
    lifeTime_ = data && data->tableData ? data->tableData->lifeTime : 0.0f;
    clock_ = data ? &time() : nullptr;
    if (!data) return;
    if (!showFound_) {
        show_ = object().getComponent<engine::Animation>();
        showFound_ = true;
    }
    // Its clip, playing since it was switched on, sizes it from the row's scale.
    auto& t = object().transform();
    if (show_ && show_->alive()) show_->setBaseScale({data->scale, data->scale, 1.0f});
    else t.localScale() = {data->scale, data->scale, 1.0f};
    t.setPosition(data->pos);
}

bool EffectUnit::following() const { return follows_ && data && data->ownUnit; }

void EffectUnit::update() {
    if (!clock_) return;  // no record
    if (follows_ && data)
        if (BaseUnit* owner = data->ownUnit.get()) object().transform().setPosition(owner->object().transform().position());
    nowLifeTime += clock_->deltaTime();
    if (nowLifeTime >= lifeTime_) {
        leave();
        return;
    }
    // Staying put, it has nothing more to do each frame than age: the scene counts that.
    if (!follows_)
        if (GameScene* scene = GameScene::current(); scene && scene->holdEffect(*this)) setEnabled(false);
}

void EffectUnit::onRemove() {
    heldTicket_ = 0;
    BaseUnit::onRemove();
    setEnabled(true);  // hidden by now, so its hook comes back only with its next take
}

void EffectUnit::leave() {
    if (GameScene* scene = GameScene::current()) scene->removeUnit(this);
    else Game::unitMgr->removeUnit(this);
}
