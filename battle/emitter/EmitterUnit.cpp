/*
 * Launches bullets for an owner and ends itself by its row's lifetime. onInit places the emitter
 * and either shoots at once or starts a timer that calls onShot; update re-aims and ages it, and
 * fixedUpdate keeps it on its owner if the row says so. createBullet passes the emitter's attack,
 * camp and owner on to a bullet before the scene takes it. The timer must not outlive a use, so it
 * is stopped both at onInit and on removal.
 */
#include "battle/emitter/EmitterUnit.h"

#include "app/event/PayloadPool.h"
#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/timer/TimerComponent.h"
#include "app/unit/UnitMgr.h"
#include "battle/BattleMath.h"
#include "battle/fighter/BattleUnit.h"
#include "battle/scene/GameScene.h"
#include "data/tables/combat/TEmitter.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void EmitterUnit::onInit(const BaseDataPtr& payload) {
    PayloadPool<EmitterData>::giveBack(data);  // the record of the earlier use
    data = std::dynamic_pointer_cast<EmitterData>(payload);
    // Comes ahead of the early return, so a reused emitter without a row is not left with its
    // former timer running.
    stopTimer();
    if (!data || !data->tableData) return;
    const TEmitter& row = *data->tableData;
    owner_ = data->ownerBattleUnit.get();
    object().transform().localRotation() = 0.0f;  // a ring comes back from the pool turned
    object().transform().setPosition(data->fromPos);
    nowLifeTime = 0.0f;
    theName = row.name;
    Game::audioMgr->playEffectOnce(row.shotClip);
    // A positive interval hands shotTimes to the timer; otherwise there is a single shot right
    // away and shotTimes plays no part.
    if (row.shotInterval > 0.0f) {
        auto every = Game::timer->EverySeconds(this, row.shotInterval, [this] { onShot(); }, false, row.shotTimes);
        // Stored before Launch, so stopTimer can reach the timer even if a shot comes during that
        // call.
        timer = every;
        every->Launch();
    } else {
        onShot();
    }
}

void EmitterUnit::update() {
    if (!data || !data->tableData) return;
    const TEmitter& row = *data->tableData;
    if (row.targetScope > 0.0f)
        if (GameScene* scene = GameScene::current())
            if (BattleUnit* target = scene->getTarget(data->camp, row.targetScope)) {
                // Renewed each frame, so later shots of a series can use the target's current
                // place; with no target in scope the last aim stands.
                data->toPos = target->centerPos();
                data->dir = BattleMath::dirTo(data->fromPos, data->toPos);
            }
    nowLifeTime += time().deltaTime();
    // Even with a lifetime of 0 the emitter lasts until its first update, after a shot made in
    // onInit.
    if (nowLifeTime >= row.lifeTime) removeSelf();
}

void EmitterUnit::fixedUpdate() {
    // An emitter launched without an owner stays where it is instead of being treated as one that
    // lost its owner.
    if (!data || !data->tableData || !data->tableData->isFollow || !data->ownerBattleUnit) return;
    BaseUnit* owner = liveOwner();
    if (!owner || owner->isDie) {
        removeSelf();
        return;
    }
    object().transform().setPosition(owner->object().transform().position());
}

BaseUnit* EmitterUnit::liveOwner() const { return owner_.get(); }

BulletUnit* EmitterUnit::createBullet(const BulletDataPtr& bullet) {
    GameScene* scene = GameScene::current();
    if (!scene || !bullet) return nullptr;
    // Overwrites these values in the record, so callers need to fill in only the rest. The
    // emitter's own data must be set by then.
    bullet->setAttack(data->attack, data->crit);
    bullet->setCamp(data->camp);
    bullet->setOwner(liveOwner());
    return scene->addBullet(bullet);
}

void EmitterUnit::onRemove() {
    // The timer's callback captures this emitter, so it is stopped before the base removal; a
    // later tick would shoot from an emitter already taken out.
    stopTimer();
    BaseUnit::onRemove();
}

void EmitterUnit::stopTimer() {
    if (timer) timer->Stop();
    // Dropping the timer makes a repeated call do nothing, so onInit can call this whether or not
    // an earlier use left one.
    timer.reset();
}

void EmitterUnit::removeSelf() {
    // The scene removes the emitter while there is one; otherwise the unit manager takes it
    // directly.
    if (GameScene* scene = GameScene::current()) scene->removeEmitter(this);
    else Game::unitMgr->removeUnit(this);
}

engine::Vec3 EmitterUnit::position() const { return object().transform().position(); }
