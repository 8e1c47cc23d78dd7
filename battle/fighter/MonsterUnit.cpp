/*
 * Runs a monster from spawn to corpse. onInit builds its battle data, actions and approach offset;
 * checkTarget then refreshes the hero's position, distance and direction, which checkDir uses to
 * turn the body. Death is reported to the scene and starts a timer that gives the unit back to the
 * unit manager. The helpers at the end serve the subclasses that act on attacks or on death.
 */
#include "battle/fighter/MonsterUnit.h"

#include <algorithm>

#include "app/Game.h"
#include "app/timer/TimerComponent.h"
#include "app/unit/UnitMgr.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/action/BaseAction.h"
#include "battle/action/EAction.h"
#include "battle/fighter/HpbarUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/AddMonsterData.h"
#include "data/player/EmitterData.h"
#include "data/tables/combat/TMonster.h"
#include "app/tags/TCamp.h"
#include "engine/core/Time.h"

namespace {

constexpr float kMaxTargetDistance = 99.0f;
constexpr float kAimEase = 3.0f;

float sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

}  // namespace

void MonsterUnit::onInit(const BaseDataPtr& payload) {
    auto spawn = std::dynamic_pointer_cast<AddMonsterData>(payload);
    if (!spawn) return;
    object().transform().setPosition({spawn->pos.x, spawn->pos.y, 0.0f});
    // The data must exist before InitActionList, which reads the action list from its table row.
    data = BattleData::createMonster(spawn->id);
    BattleUnit::onInit(payload);
    InitActionList();
    setTargetOffsetPos();
}

void MonsterUnit::InitActionList() {
    if (data && data->monsterTableData) buildActions(data->monsterTableData->actionArr);
}

void MonsterUnit::checkTarget() {
    if (isDie) return;
    GameScene* scene = GameScene::current();
    BattleUnit* hero = scene ? scene->getTarget(TCamp::monster, kMaxTargetDistance) : nullptr;
    if (!hero) {
        // A fallen hero is no target; the last approach direction and distance stay.
        target = nullptr;
        return;
    }
    target = hero;
    const engine::Vec3 heroCenter = hero->centerPos();
    // Distance and direction lead to the offset point around the hero, while targetPos keeps the
    // hero's true centre for facing and aiming.
    const engine::Vec3 approach = heroCenter + targetOffsetPos;
    const engine::Vec3 own = centerPos();
    targetDistance = BattleMath::distance2D(own, approach);
    targetDir = BattleMath::dirTo(own, approach);
    targetPos = heroCenter;
    if (engine::Object* marker = aim.get(); marker && !isAttacking) {
        // Eases the marker by a share of the remaining gap: 0.05 at 60 frames a second. The clamp
        // stops a frame longer than a third of a second from overshooting.
        const float step = std::clamp(kAimEase * time().deltaTime(), 0.0f, 1.0f);
        const engine::Vec3 now = marker->transform().position();
        marker->transform().setPosition(now + (targetPos - now) * step);
    }
}

void MonsterUnit::checkDir() {
    auto& scale = object().transform().localScale();
    // The facing is frozen during an attack, while isIgnoreRepel is set and after death.
    if (target && !isAttacking && !isIgnoreRepel && !isDie) {
        const float towardHero = targetPos.x - centerPos().x;
        if (sign(towardHero) != sign(scale.x)) scale = DataTool::filpX(scale);
    }
    // Runs even when the body did not turn, so the bar's sign keeps matching the body's.
    if (HpbarUnit* bar = hpBar.get()) {
        auto& barScale = bar->object().transform().localScale();
        barScale = DataTool::setFilpX(barScale, sign(scale.x));
    }
}

void MonsterUnit::onDie() {
    BattleUnit::onDie();
    if (GameScene* scene = GameScene::current()) scene->monsterDie(this);
    if (countdown) countdown->Stop();
    countdown = Game::timer->Countdown(this, kCorpseSeconds);
    countdown->OnFinish([this] {
        Game::unitMgr->removeUnit(this);
    });
    countdown->Launch();
}

void MonsterUnit::onRemove() {
    // Stops the corpse timer on any removal, so its callback cannot later remove a unit that is
    // already back in use.
    if (countdown) {
        countdown->Stop();
        countdown.reset();
    }
    BattleUnit::onRemove();
}

void MonsterUnit::fireEmitter(int emitterId, engine::Vec3 pos) {
    GameScene* scene = GameScene::current();
    if (!scene) return;
    // Start and end are the same point, so only nowDir gives the shot a direction.
    auto emitter = EmitterData::create(emitterId, pos, pos, nowDir);
    emitter->setAttack(attr(EAttrType::attack), attr(EAttrType::crit));
    emitter->setCamp(TCamp::monster);
    emitter->setOwner(this);
    scene->addEmitter(emitter);
}

bool MonsterUnit::attacking() const { return nowAction && nowAction->type() == static_cast<int>(EAction::attack); }
