/*
 * Drives the hero: joystick events write targetDir, the scene supplies a target within
 * attackScope, and attacks and skills alike become an EmitterData carrying the hero's attack,
 * crit, camp and owner into the scene. Hits must pass the shield and the hurt clock before the
 * base damage rule sees them. Attacking, landing a hit and being hurt each roll the skills of
 * their trigger. Death ends the battle through the scene, and relife brings the same unit back
 * under a timed shield.
 */
#include "battle/fighter/HeroUnit.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TCamp.h"
#include "app/timer/TimerComponent.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/fighter/HpbarUnit.h"
#include "battle/pickup/DropBallUnit.h"
#include "battle/pickup/HeartUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/EffectData.h"
#include "data/player/EmitterData.h"
#include "data/player/JoyData.h"
#include "data/player/SkillData.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

constexpr int kMaxVariant = 2;

void playEffect(const std::string& clip) {
    Game::audioMgr->playEffectOnce(clip);
}

}  // namespace

void HeroUnit::onInit(const BaseDataPtr& payload) {
    // Must come before the base onInit, which takes the hp bar with `data`, and before
    // InitActionList, which reads the hero row from it.
    data = Game::dataMgr->roleData;
    BattleUnit::onInit(payload);
    attackTime = 0.0f;
    setShield(false);
    InitActionList();
    targetDir = {};
}

void HeroUnit::InitActionList() {
    const THero* row = data ? data->heroTableData : nullptr;
    if (!row) return;
    // The moveAttack setting picks the list; call this again after changing it, or the old actions
    // stay.
    buildActions(Game::dataMgr->nativeData->moveAttack ? row->moveActionArr : row->stopActionArr);
}

// The handlers capture `this`, so removeListener has to run before the hero goes away.
void HeroUnit::addListener() {
    Game::evnetMgr->addListener(EEvent::joyBegin, this, [this](const BaseDataPtr& d) { onJoyBegin(d); });
    Game::evnetMgr->addListener(EEvent::joyMove, this, [this](const BaseDataPtr& d) { onJoyMove(d); });
    Game::evnetMgr->addListener(EEvent::joyEnd, this, [this](const BaseDataPtr& d) { onJoyEnd(d); });
}

void HeroUnit::removeListener() {
    Game::evnetMgr->removeListener(EEvent::joyBegin, this);
    Game::evnetMgr->removeListener(EEvent::joyMove, this);
    Game::evnetMgr->removeListener(EEvent::joyEnd, this);
}

// Begin and end both clear the direction, so none is carried over from one drag to the next.
void HeroUnit::onJoyBegin(const BaseDataPtr&) { targetDir = {}; }

void HeroUnit::onJoyMove(const BaseDataPtr& payload) {
    if (auto joy = std::dynamic_pointer_cast<JoyData>(payload)) targetDir = joy->moveDir;
}

void HeroUnit::onJoyEnd(const BaseDataPtr&) { targetDir = {}; }

void HeroUnit::update() {
    // Counts up from the last hit that landed; beAttack compares it with the hurt window.
    nowHurtTime += time().deltaTime();
    BattleUnit::update();
}

void HeroUnit::checkTarget() {
    if (isDie) return;
    GameScene* scene = GameScene::current();
    BattleUnit* found = scene ? scene->getTarget(TCamp::hero, attr(EAttrType::attackScope)) : nullptr;
    target = found;
    // With no target found, targetPos keeps the last one, and skills triggered meanwhile aim
    // there.
    if (found) targetPos = found->centerPos();
}

void HeroUnit::beAttack(BulletUnit& bullet, engine::Vec3 center) {
    // With a window of 0.5 s, a hit 0.3 s after the last is ignored and one at 0.6 s lands.
    // Ignored hits do not restart the clock, so steady fire cannot keep the hero immune.
    if (isShield || nowHurtTime <= TConstant::heroHurtTime) return;
    nowHurtTime = 0.0f;
    BattleUnit::beAttack(bullet, center);
    if (!Game::dataMgr->nativeData->closeVibration)
        if (auto* device = engine().subsystem<engine::Device>()) device->impactMedium();
}

void HeroUnit::onHurt() {
    if (isDie) return;
    playEffect(TAudio::battle_hurt);
    // Goes from the hero towards the current target, not towards the bullet that hit.
    checkSkillTrigger(ETrigger::beHit, centerPos(), targetPos);
}

void HeroUnit::onAttack() {
    if (isDie) return;
    checkSkillTrigger(ETrigger::onAttack, centerPos(), targetPos);
}

void HeroUnit::onAttackHit(engine::Object& hitObject) {
    if (isDie) return;
    const engine::Vec3 at = hitObject.transform().position();
    // Start and end are both the struck object's position, so the skill's emitter appears on it.
    checkSkillTrigger(ETrigger::onHit, at, at);
}

void HeroUnit::checkSkillTrigger(ETrigger triggerType, engine::Vec3 fromPos, engine::Vec3 toPos) {
    if (!Game::dataMgr->gameData) return;
    // Walked in place, by index: a fired skill does not change the list, and were one ever to add
    // a skill, the walk would still be sound (the new one is reached at its place).
    const auto& skills = Game::dataMgr->gameData->hasSkillList;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const SkillDataPtr skill = skills[i];  // held while it fires
        if (!skill || !skill->skillData || skill->skillData->triggerType != static_cast<int>(triggerType)) continue;
        // Each matching skill rolls by itself, so one trigger may fire several. With ratio 30, a
        // roll of 29 fires and 30 does not; ratio 0 never fires.
        const int r = engine::Random::shared().range(0, 100);
        if (r >= skill->ratio) continue;
        Game::evnetMgr->sendEvent(EEvent::skillTrigger, BaseData::createInt(skill->skillData->id));
        skillEmitter(*skill, fromPos, toPos);
    }
}

void HeroUnit::skillEmitter(const SkillData& skill, engine::Vec3 fromPos, engine::Vec3 toPos) {
    GameScene* scene = GameScene::current();
    if (!scene || !skill.skillData) return;
    const engine::Vec2 dir = BattleMath::dirTo(fromPos, toPos);
    // Added to each emitter id to choose a changed form of the skill: id 50 with variant 1 reads
    // row 51. The clamp keeps the choice within three consecutive rows.
    const int variant = std::clamp(data->checkSkillIsChange(skill.skillData->id), 0, kMaxVariant);
    const float damageRatio = skill.expData ? skill.expData->damageRatio : 0.0f;
    // An element attack of 40 with damageRatio 0.25 gives 50; without expData the bonus is 0.
    const float attack = data->getSkillAttack(skill.skillData->element) * (1.0f + damageRatio);
    for (int id : skill.skillData->emitterArr) {
        auto emitter = EmitterData::create(id + variant, fromPos, toPos, dir);
        // A missing row skips this emitter alone; the skill's others still fire.
        if (!emitter->tableData) {
            engine::Log::warning("HeroUnit: skill " + std::to_string(skill.skillData->id) + " names no emitter row " +
                                 std::to_string(id + variant));
            continue;
        }
        emitter->setAttack(attack, attr(EAttrType::crit));
        emitter->setCamp(TCamp::hero);
        emitter->setOwner(this);
        scene->addEmitter(emitter);
    }
}

void HeroUnit::checkDir() {
    engine::SkeletonAnimation* ani = aniController.get();
    if (!ani) return;
    auto& scale = ani->object().transform().localScale();
    const bool facingRight = scale.x >= 0.0f;
    const bool wantRight = nowDir.x >= 0.0f;
    // Flips only when the drawn side and the wanted side differ, or the hero would turn over each
    // frame. A direction with x 0 counts as right.
    if (facingRight != wantRight) scale = DataTool::filpX(scale);
}

void HeroUnit::onDie() {
    // The fighter is shut down first, so the scene ends the battle with abilities already reversed
    // and the collider off.
    BattleUnit::onDie();
    if (GameScene* scene = GameScene::current()) scene->battleEnd(false, false);
}

// Undoes onDie: hp, bar and collider come back. The abilities removed at death are not restored.
void HeroUnit::relife() {
    isDie = false;
    setShield(true);
    // An earlier countdown left running would switch the new shield off too soon.
    if (down) down->Stop();
    down = Game::timer->Countdown(this, kShieldSeconds);
    down->OnFinish([this] { setShield(false); });
    down->Launch();
    data->initHp();
    if (HpbarUnit* bar = hpBar.get()) {
        bar->object().setActive(true);
        bar->setPercent(1.0f);
    }
    if (engine::CircleCollider2D* c = colider.get()) c->setEnabled(true);
}

void HeroUnit::setShield(bool on) {
    isShield = on;
    if (engine::Object* shield = shieldObj.get()) shield->setActive(on);
}

void HeroUnit::onRemove() {
    // The countdown's callback uses this hero, so it must not fire once the hero is back in the
    // pool.
    if (down) {
        down->Stop();
        down.reset();
    }
    BattleUnit::onRemove();
}

void HeroUnit::collectHeart(HeartUnit& heart) {
    if (isDie || !heart.data || !heart.data->tHeartData) return;
    playEffect(TAudio::battle_hp);
    // Rounded up after the bonus: hp 100, hpRatio 0.25 and a bonus of 0.5 heal 38 (37.5 before
    // rounding).
    const float heal = std::ceil((1.0f + attr(EAttrType::heratHpUp)) * (attr(EAttrType::hp) * heart.data->tHeartData->hpRatio));
    const int amount = static_cast<int>(heal);
    const float f = data->changeHp(amount);
    if (HpbarUnit* bar = hpBar.get()) bar->setPercent(f);
    GameScene* scene = GameScene::current();
    // The heal itself is already done; only the number and the effect need a scene.
    if (!scene) return;
    scene->addNumText(amount, centerPos(), false, data->camp);
    auto effect = EffectData::create(kHealEffect, 1.0f, centerPos());
    effect->ownUnit = this;
    scene->addEffect(effect);
}

void HeroUnit::collectBall(DropBallUnit& ball) {
    if (isDie || !ball.data || !ball.data->tBallData) return;
    playEffect(TAudio::battle_hp);
    // Goes through the same path as any battle ability, so it is timed and later reversed by its
    // AbilityUnit.
    addBattleAbility(ball.data->tBallData->abilityId);
}

void HeroUnit::attack() {
    GameScene* scene = GameScene::current();
    // Needs a target now, unlike the skills: a remembered targetPos is not enough to attack.
    if (!scene || !target || isDie || !data->heroTableData) return;
    auto emitter = EmitterData::create(data->heroTableData->attackEmitter, centerPos(), targetPos,
                                       BattleMath::dirTo(centerPos(), targetPos));
    emitter->setAttack(attr(EAttrType::attack), attr(EAttrType::crit));
    emitter->setCamp(data->camp);
    emitter->setOwner(this);
    scene->addEmitter(emitter);
    // Rolled after the attack's own emitter is in the scene, so skills add to the attack and do
    // not replace it.
    onAttack();
}

void HeroUnit::readFields(engine::FieldReader& reader) {
    BattleUnit::readFields(reader);
    reader.part("shieldObj", shieldObj);
}
