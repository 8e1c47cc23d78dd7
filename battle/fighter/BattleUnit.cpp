/*
 * Runs a fighter from the pool and back: each frame it refreshes the target, lets the scheduler
 * pick an action, runs it, then turns the velocity the action left plus the fading repel into body
 * motion. Bullets enter through beAttack, which lowers the hp in `data`, sets the repel that later
 * frames play out, and calls onDie when the hp runs out. A battle ability lives both as data that
 * changes the statistics and as a unit in abilityList; dropAbility takes it out of both.
 */
#include "battle/fighter/BattleUnit.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/event/EventMgr.h"
#include "app/tags/TCamp.h"
#include "app/tags/TUnit.h"
#include "app/unit/UnitMgr.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/action/BaseAction.h"
#include "battle/bullet/BulletUnit.h"
#include "battle/fighter/AbilityUnit.h"
#include "battle/fighter/HpbarUnit.h"
#include "battle/hud/BattleInfoMod.h"
#include "battle/scene/GameScene.h"
#include "data/player/BulletData.h"
#include "data/player/DataMgr.h"
#include "data/tables/combat/EMonsterType.h"
#include "data/tables/combat/TAbility.h"
#include "data/tables/combat/TActionType.h"
#include "data/tables/combat/TBullet.h"
#include "data/tables/combat/TMonster.h"
#include "data/tables/TableData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Repel fades by this factor once per update and is cut to 0 when an update finds it below the
// floor. A repel of 1 pushes at 1.6, then 1.28, and is gone on the twelfth update.
constexpr float kRepelDecay = 0.8f;
constexpr float kRepelFloor = 0.1f;
constexpr float kRepelSpeed = 2.0f;
constexpr float kMoveAttackRatio = 0.667f;
const engine::Vec3 kHpBarOffset{0.0f, 0.8f, 0.0f};

enum class ERepelType : int { direction = 1, position = 2 };

void pool(BaseUnit* unit) {
    // Closing the game frees the managers before the battle goes down, and a web left as it goes
    // still takes its slow back: the unit then goes with the scene.
    if (Game::unitMgr) Game::unitMgr->removeUnit(unit);
}

}  // namespace

BattleUnit::BattleUnit() = default;
BattleUnit::~BattleUnit() = default;

void BattleUnit::onCreate(const BaseDataPtr& payload) {
    BaseUnit::onCreate(payload);
    body = object().getComponent<engine::Rigidbody2D>();
    colider = object().getComponent<engine::CircleCollider2D>();
    nowAction = nullptr;
    actionDic.clear();
    abilityList.clear();
}

void BattleUnit::onInit(const BaseDataPtr&) {
    // onDie switched the collider off, so a fighter taken again needs it back on.
    if (engine::CircleCollider2D* c = colider.get()) c->setEnabled(true);
    _addHpBar();
    isAttacking = false;
    isCanAttack = false;
    isIgnoreRepel = false;
    nowDir = {1.0f, 0.0f};
    nowAngle = DataTool::dirToAngle(nowDir);
    nowRepel = 0.0f;
    nowRepelDir = {};
}

// Needs `data` already set, because the bar is taken from the pool with it as payload.
void BattleUnit::_addHpBar() {
    hpBar = dynamic_cast<HpbarUnit*>(Game::unitMgr->getUnit(TUnit::HpbarUnit, data));
    if (HpbarUnit* bar = hpBar.get()) {
        bar->object().setParent(&object(), false);
        bar->object().transform().localPosition() = kHpBarOffset;
    }
}

void BattleUnit::onDie() {
    removeAllBattleAbility();
    if (HpbarUnit* bar = hpBar.get()) bar->object().setActive(false);
    if (engine::CircleCollider2D* c = colider.get()) c->setEnabled(false);
}

void BattleUnit::onRemove() {
    // Finds an empty list when the fighter died first; a fighter removed alive still has its
    // abilities reversed here.
    removeAllBattleAbility();
    pool(hpBar.get());
    hpBar.reset();
    BaseUnit::onRemove();
}

// --- The per-frame step ---------------------------------------------------------------------

void BattleUnit::update() {
    checkTarget();
    checkAction();
    if (nowAction) nowAction->onActionKeep();
    // An action may have ended the fighter's battle (a chest that fled is back in its pool).
    if (!object().activeSelf()) return;
    // Repel settles before the velocity is built, so an action that sets isIgnoreRepel stops the
    // push in the same frame.
    if (isIgnoreRepel) nowRepel = 0.0f;
    else if (nowRepel < kRepelFloor) nowRepel = 0.0f;
    else nowRepel *= kRepelDecay;
    if (isHeroCamp() && Game::dataMgr->nativeData->moveAttack) nowVelocity = nowVelocity * kMoveAttackRatio;
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity(nowVelocity + nowRepelDir * (nowRepel * kRepelSpeed));
    checkDir();
    for (auto& [id, action] : actionDic)
        if (action) action->update();
    // Velocity lasts one frame: an action that wants to keep moving has to set it again in each
    // onActionKeep.
    nowVelocity = {};
}

// List order is priority. With A, B, C and B running, A may take over at any frame, while C is
// asked only once B's checkActionKeep says no. If nothing begins, nowAction stays as it is.
void BattleUnit::checkAction() {
    for (auto& [id, action] : actionDic) {
        BaseAction* a = action.get();
        if (!a) continue;
        if (a != nowAction && a->checkActionBegin()) {
            changeAction(a);
            return;
        }
        if (a == nowAction && a->checkActionKeep()) return;
    }
}

bool BattleUnit::changeAction(BaseAction* action) {
    // The old action is broken while nowAction still points to it; the new one begins only after
    // the pointer and the animation have changed.
    if (nowAction) nowAction->onActionBreak();
    nowAction = action;
    if (const TActionType* kind = TableData::getTActionTypeData(action->type()))
        if (engine::SkeletonAnimation* ani = aniController.get()) ani->setAnimation(0, kind->ani, kind->isLoop);
    action->onActionBegin();
    onActionBegin();
    return true;
}

void BattleUnit::buildActions(const std::vector<int>& actionIds) {
    // Clearing actionDic destroys the actions, so the current one is broken and the pointer
    // dropped before that.
    if (nowAction) nowAction->onActionBreak();
    nowAction = nullptr;
    actionDic.clear();
    for (int id : actionIds)
        if (auto action = BaseAction::create(id, this)) actionDic.set(id, std::move(action));
}

// --- The damage rule ---------------------------------------------------------------------------

void BattleUnit::beAttack(BulletUnit& bullet, engine::Vec3 center) {
    if (isDie || !data || !bullet.data) return;
    const BulletData& shot = *bullet.data;
    // The target's toughness comes off the crit chance: crit 0.5 against tough 0.25 leaves 0.25,
    // and a result of 0 or less never crits. A crit doubles the attack before defence, so attack
    // 10 against defence 0.25 costs 15 hp, or 8 without the crit (7.5 rounded up).
    const float d = shot.crit - attr(EAttrType::tough);
    const bool crit = d > 0.0f && d > engine::Random::shared().value();
    const float m = crit ? 2.0f : 1.0f;
    // A defence of 1 or more would turn the hit into a heal: damage never goes below 0.
    const int damage = std::max(0, static_cast<int>(std::ceil(m * shot.finalAttack * (1.0f - attr(EAttrType::defence)))));
    // changeHp returns the hp fraction, which feeds both the boss event and the bar.
    const float f = data->changeHp(-damage);
    if (data->monsterTableData && data->monsterTableData->type == static_cast<int>(EMonsterType::boss))
        Game::evnetMgr->sendEvent(EEvent::bossHpChange, BaseData::createFloat(f));
    if (HpbarUnit* bar = hpBar.get()) bar->setPercent(f);
    const engine::Vec3 c = center;
    if (GameScene* scene = GameScene::current()) scene->addNumText(-damage, c, crit, data->camp);
    if (const TBullet* row = shot.tableData) {
        // A new hit replaces what is left of the last repel instead of adding to it.
        nowRepel = row->repel;
        if (row->repelType == static_cast<int>(ERepelType::position))
            nowRepelDir = BattleMath::dirTo(bullet.object().transform().position(), c);
        else if (row->repelType == static_cast<int>(ERepelType::direction))
            nowRepelDir = shot.dir;
    }
    // Runs before isDie is set, so the blow that kills still counts as a hurt in the subclass.
    onHurt();
    if (data->nowHp <= 0.0f) {
        // Set before onDie, so whatever onDie calls already sees a dead fighter, and a further hit
        // returns at the top.
        isDie = true;
        onDie();
    }
}

void BattleUnit::setTargetOffsetPos() {
    const float s = attr(EAttrType::attackScope);
    targetOffsetPos = DataTool::offsetPositionAllSign(s, s, 0.2f * s, 0.2f * s);
}

// --- Abilities ----------------------------------------------------------------------------------

void BattleUnit::addBattleAbility(int id) {
    if (!data) return;
    // The statistics change here, before the unit exists, because the unit takes this ability as
    // its payload.
    AbilityDataPtr ability = data->addAbility(id);
    auto* unit = dynamic_cast<AbilityUnit*>(Game::unitMgr->getUnit(TUnit::AbilityUnit, ability));
    if (!unit) {
        // Without its unit the ability could never be taken back: do not apply it at all.
        data->removeAbility(ability);
        return;
    }
    unit->object().setParent(&object(), false);
    // Without this link the unit could not find its fighter when its time is up.
    unit->ownUnit = this;
    abilityList.push_back(unit);
    if (isHeroCamp() && ability->tableData && !ability->tableData->icon.empty())
        if (GameScene* scene = GameScene::current(); scene && scene->infoMod) scene->infoMod->addAbility(ability);
}

// Does not pool the unit: the caller does that afterwards, or the ability unit itself when its
// time is up. Pooling first could lose the data this needs to reverse the ability.
void BattleUnit::dropAbility(std::size_t index) {
    AbilityUnit* unit = abilityList[index].get();
    abilityList.erase(abilityList.begin() + static_cast<std::ptrdiff_t>(index));
    if (!unit || !unit->data) return;
    // Holds the ability by its own pointer, so it outlives any change to the unit during the calls
    // below.
    const AbilityDataPtr ability = unit->data;
    if (isHeroCamp() && ability->tableData && !ability->tableData->icon.empty())
        if (GameScene* scene = GameScene::current(); scene && scene->infoMod) scene->infoMod->removeAbility(ability);
    if (data) data->removeAbility(ability);
}

void BattleUnit::removeBattleAbility(AbilityUnit* unit) {
    for (std::size_t i = 0; i < abilityList.size(); ++i)
        if (abilityList[i].get() == unit) {
            dropAbility(i);
            return;
        }
}

void BattleUnit::removeBattleAbilityById(int id) {
    // The test reads i and then lowers it, so the unsigned index runs from the last entry down to
    // 0 and an empty list is passed over.
    for (std::size_t i = abilityList.size(); i-- > 0;) {
        AbilityUnit* unit = abilityList[i].get();
        if (unit && unit->data && unit->data->tableData && unit->data->tableData->id == id) {
            dropAbility(i);
            pool(unit);
            return;
        }
    }
}

void BattleUnit::removeAllBattleAbility() {
    // dropAbility erases the entry even when its unit is gone, so each pass shortens the list and
    // the loop ends.
    while (!abilityList.empty()) {
        AbilityUnit* unit = abilityList.front().get();
        dropAbility(0);
        pool(unit);
    }
}

// --- Reads ----------------------------------------------------------------------------------------

float BattleUnit::moveSpeed() const { return std::max(0.0f, attr(EAttrType::moveSpeed)); }

engine::Vec3 BattleUnit::centerPos() const {
    const engine::Object* c = center.get();
    // Without a centre marker the fighter's own position serves.
    return c ? c->transform().position() : object().transform().position();
}

bool BattleUnit::isHeroCamp() const { return data && data->camp == TCamp::hero; }

bool BattleUnit::isMonsterCamp() const { return data && data->camp == TCamp::monster; }

void BattleUnit::readFields(engine::FieldReader& reader) {
    reader.part("center", center);
    reader.part("aniController", aniController);
    reader.part("aim", aim);
    reader.read("angleLimit", angleLimit);
    reader.read("runRatio", runRatio);
}
