#include "battle/bullet/BulletUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/event/PayloadPool.h"
#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/tags/TCamp.h"
#include "app/unit/UnitMgr.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/fighter/BattleUnit.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/EffectData.h"
#include "data/player/EmitterData.h"
#include "data/player/WarnData.h"
#include "data/tables/combat/TBullet.h"
#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeCast.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

enum class ETriggerKind : int { lend = 1, takeBack = 2 };

}  // namespace

std::vector<BulletUnit::Hit> BulletUnit::repeatScratch_;
bool BulletUnit::repeatScratchBusy_ = false;

void BulletUnit::onCreate(const BaseDataPtr& payload) {
    BaseUnit::onCreate(payload);
    // The template's body and collider, found at the first take.
    if (!body) body = object().getComponent<engine::Rigidbody2D>();
    if (!coder) coder = object().getComponent<engine::Collider>();
    // Room for a crowd, taken with the bullet's first take, which the pool keeps: a zone inside a
    // growing crowd would otherwise grow its list in the middle of a battle.
    if (hitDic.capacity() < kHitRoom) hitDic.reserve(kHitRoom);
    clearHits();
    // Every launch starts with the collider on; the kinds that pulse it switch it off.
    setColliderOn(true);
}

void BulletUnit::onInit(const BaseDataPtr& payload) {
    PayloadPool<BulletData>::giveBack(data);  // the record of the earlier use
    data = payloadAs<BulletData>(payload);
    follow_ = data && data->tableData && data->tableData->isFollow;
    nowLifeTime = 0.0f;
    nowHitTimes = 0;
    clearHits();
    if (!data || !data->tableData) return;
    owner_ = data->ownerBattleUnit.get();
    auto& t = object().transform();
    t.localRotation() = 0.0f;  // a bullet that rode a turning ring comes back turned
    t.setPosition(data->fromPos);
    t.localScale() = {data->tableData->scale, data->tableData->scale, 1.0f};
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity({});
    setRotate();
    if (data->tableData->warnId > 0)
        if (GameScene* scene = GameScene::current())
            scene->addWarn(WarnData::create(data->tableData->warnId, data->toPos, data->dir, nullptr));
}

void BulletUnit::setRotate() {
    if (data && data->tableData && data->tableData->isRotate) object().transform().localRotation() = DataTool::dirToAngle(data->dir);
}

BaseUnit* BulletUnit::liveOwner() const { return owner_.get(); }

void BulletUnit::update() {
    if (!follow_) return;  // taken with the record at the launch (onInit), the one place it changes
    if (BaseUnit* owner = liveOwner()) object().transform().setPosition(owner->object().transform().position());
}

BulletUnit::BulletUnit() { setWarmsAhead(); }

// What every bullet's step reads beyond itself: its record (its start, its heading, the address
// of its row) and its body's handle. The rows are few and stay cached.
void BulletUnit::warmAhead() const {
    if (const BulletData* d = data.get()) {
        const char* at = reinterpret_cast<const char*>(d);
        engine::prefetch(at);
        engine::prefetch(at + 64);
        engine::prefetch(&d->tableData);
    }
    body.prefetchTarget();
}

void BulletUnit::fixedUpdate() {
    if (!data || !data->tableData) return;
    const TBullet& row = *data->tableData;
    if (row.hitOneInterval > 0.0f && repeatDue(row.hitOneInterval)) {
        // A hit may end a fighter (its exit then leaves the list) or the wave: walk a copy, last
        // entry first, and skip entries that left meanwhile.
        std::vector<Hit> nested;
        std::vector<Hit>& scratch = repeatScratchBusy_ ? nested : repeatScratch_;
        struct Claim {
            bool owns;
            ~Claim() {
                if (!owns) return;
                repeatScratch_.clear();  // releases the handles; the memory stays
                repeatScratchBusy_ = false;
            }
        } claim{!repeatScratchBusy_};
        repeatScratchBusy_ = true;
        scratch.assign(hitDic.begin(), hitDic.end());
        for (auto it = scratch.rbegin(); it != scratch.rend(); ++it) {
            BattleUnit* unit = it->unit.get();
            const bool stillIn = std::any_of(hitDic.begin(), hitDic.end(), [&](const Hit& h) { return h.hit == it->hit; });
            if (!stillIn || !unit) continue;
            const std::int64_t now = time().monotonicMs();
            if (row.hitOneInterval * 1000.0f < static_cast<float>(now - it->hit->lastTime)) {
                it->hit->lastTime = now;
                ++it->hit->hitTimes;
                onHit(*unit);
            }
        }
        oldestHit_ = std::numeric_limits<std::int64_t>::max();
        noteOldestHit();
    }
    if (!object().activeSelf()) return;
    if (row.lifeTime > 0.0f) {
        nowLifeTime += time().fixedDeltaTime();
        if (nowLifeTime >= row.lifeTime) onLifeEnd();
    }
}

bool BulletUnit::repeatDue(float interval) const {
    // Most steps of a zone fall between its repeat hits: then the walk (a copy of every record)
    // is not needed. A record's lastTime is never older than oldestHit_, so none is due when the
    // oldest could not be.
    if (hitDic.empty()) return false;
    return interval * 1000.0f < static_cast<float>(time().monotonicMs() - oldestHit_);
}

void BulletUnit::noteOldestHit() {
    // A record whose fighter was pooled and taken again is never hit again: it does not count.
    for (const Hit& h : hitDic)
        if (h.unit.get()) oldestHit_ = std::min(oldestHit_, h.hit->lastTime);
}

bool BulletUnit::budgetUsed() const {
    return data && data->tableData && data->tableData->totalHitTimes > 0 && nowHitTimes >= data->tableData->totalHitTimes;
}

BulletUnit::Hit* BulletUnit::findHit(const BattleUnit& unit) {
    auto it = std::find_if(hitDic.begin(), hitDic.end(), [&](const Hit& h) { return h.unit.raw() == &unit; });
    return it == hitDic.end() ? nullptr : &*it;
}

void BulletUnit::onTriggerEnter(engine::Collider* other) {
    if (!other || !data || !data->tableData || budgetUsed()) return;
    if (other->tag() == data->camp) return;
    auto* unit = other->object().getComponent<BattleUnit>();
    if (!unit) return;
    const TBullet& row = *data->tableData;
    for (const auto& trigger : row.triggerArr)
        if (trigger.size() >= 2 && trigger[0] == static_cast<int>(ETriggerKind::lend)) unit->addBattleAbility(trigger[1]);
    if (findHit(*unit)) return;
    hitDic.push_back({unit, HitData::create(unit)});
    oldestHit_ = hitDic.size() == 1 ? hitDic.back().hit->lastTime : std::min(oldestHit_, hitDic.back().hit->lastTime);
    onHit(*unit);
    if (budgetUsed()) onTotalHitTimeEnd();
    // Only the hero's own bullets fire its on-hit skills (a monster row may carry the flag).
    if (row.isHeroAttack && data->camp == TCamp::hero)
        if (GameScene* scene = GameScene::current(); scene && scene->hero) scene->hero->onAttackHit(object());
}

void BulletUnit::onTriggerExit(engine::Collider* other) {
    if (!other || !data || !data->tableData) return;
    auto* unit = other->object().getComponent<BattleUnit>();
    if (!unit) return;
    for (const auto& trigger : data->tableData->triggerArr)
        if (trigger.size() >= 2 && trigger[0] == static_cast<int>(ETriggerKind::takeBack))
            unit->removeBattleAbilityById(trigger[1]);
    std::erase_if(hitDic, [unit](Hit& h) {
        if (h.unit.raw() != unit) return false;
        PayloadPool<HitData>::giveBack(h.hit);
        return true;
    });
}

void BulletUnit::clearHits() {
    for (Hit& h : hitDic) PayloadPool<HitData>::giveBack(h.hit);
    hitDic.clear();
}

void BulletUnit::onHit(BattleUnit& unit) {
    GameScene* scene = GameScene::current();
    const TBullet& row = *data->tableData;
    if (row.attackRatio == 0.0f || !scene || scene->isEnd) return;
    if (!row.hitClip.empty()) {
        // One of three hit sounds; the clip's name is not put together on every hit.
        static const std::string kHitClips[] = {"hit_1", "hit_2", "hit_3"};
        Game::audioMgr->playEffectOnce(kHitClips[engine::Random::shared().range(0, 3)]);
    }
    // The effect and the damage number both stand at the fighter's centre: one walk of its parents.
    const engine::Vec3 center = unit.centerPos();
    if (!Game::dataMgr->nativeData->reduceEffect) showEffect(row.hitEffect, center);
    ++nowHitTimes;
    unit.beAttack(*this, center);
}

void BulletUnit::showEffect(const std::vector<float>& spec, engine::Vec3 at) {
    if (spec.size() < 2) return;
    if (GameScene* scene = GameScene::current()) {
        auto effect = EffectData::create(static_cast<int>(std::ceil(spec[0])), spec[1], at);
        scene->addEffect(effect);
        PayloadPool<EffectData>::giveBack(effect);  // kept only when no effect took it
    }
}

void BulletUnit::onLifeEnd() { removeSelf(); }

void BulletUnit::onTotalHitTimeEnd() { removeSelf(); }

void BulletUnit::onRemove() {
    if (data && data->tableData) showEffect(data->tableData->removeEffect, position());
    BaseUnit::onRemove();
}

void BulletUnit::removeSelf() {
    if (GameScene* scene = GameScene::current()) scene->removeBullet(this);
    else Game::unitMgr->removeUnit(this);
}

void BulletUnit::spawnFollowUp(float emitterValue, engine::Vec3 from, engine::Vec2 dir) {
    GameScene* scene = GameScene::current();
    if (!scene || !data) return;
    auto emitter = EmitterData::create(static_cast<int>(std::ceil(emitterValue)), from, data->toPos, dir);
    emitter->setAttack(data->attack, data->crit);
    emitter->setCamp(data->camp);
    emitter->setOwner(liveOwner());
    scene->addEmitter(emitter);
}

engine::Vec3 BulletUnit::position() const { return object().transform().position(); }

void BulletUnit::setColliderOn(bool on) {
    if (engine::Collider* c = coder.get()) c->setEnabled(on);
}

bool BulletUnit::colliderOn() const {
    const engine::Collider* c = coder.get();
    return c && c->enabled();
}

void BulletUnit::beginHeading(float& speed, engine::Vec2& dir, float& angle) const {
    speed = info(0);
    dir = data->dir;
    angle = DataTool::dirToAngle(dir);
}

void BulletUnit::steer(engine::Vec3 goal, float turnRate, engine::Vec2& dir, float& angle) const {
    const engine::Vec3 at = position();
    const engine::Vec2 desired = BattleMath::dirTo(at, goal);
    angle += (BattleMath::cross(dir, desired) >= 0.0f ? 1.0f : -1.0f) * turnRate * time().fixedDeltaTime();
    dir = DataTool::angleToDir(angle);
}

float BulletUnit::nextSpeed(float speed, float acceleration, float limit, float step) {
    return DataTool::limitNum(speed + acceleration * step, acceleration, limit);
}
