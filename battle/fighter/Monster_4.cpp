/*
 * Adds chest behaviour to the common monster: a lid, a repeating sound and an escape. The actions
 * drive it, with onActionBegin setting lid and sound and onActionFinish taking an escaped chest
 * off the field. The sound timer in sed starts in onInit and must end on every way out, so both
 * the die action and onRemove stop it.
 */
#include "battle/fighter/Monster_4.h"

#include "app/Game.h"
#include "app/audio/AudioMgr.h"
#include "app/tags/TAudio.h"
#include "app/timer/TimerComponent.h"
#include "app/unit/UnitMgr.h"
#include "app/util/DataTool.h"
#include "battle/action/BaseAction.h"
#include "battle/action/EAction.h"
#include "battle/fighter/HpbarUnit.h"
#include "battle/scene/GameScene.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

constexpr float kNearest = 1.0f;
constexpr float kFarthest = 3.0f;

void playEffect(const std::string& clip) {
    Game::audioMgr->playEffectOnce(clip);
}

}  // namespace

void Monster_4::onInit(const BaseDataPtr& payload) {
    showLid(false);
    MonsterUnit::onInit(payload);
    playEffect(TAudio::battle_boxShow);
    // Drops a timer left from an earlier use before a new one is stored, so two never sound
    // together.
    stopRattle();
    sed = Game::timer->EverySeconds(this, kRattleSeconds, [] { playEffect(TAudio::battle_boxKeep); });
    sed->Launch();
}

void Monster_4::setTargetOffsetPos() { targetOffsetPos = DataTool::offsetPositionAllSign(kFarthest, kFarthest, kNearest, kNearest); }

// The new offset moves the approach point that checkTarget computes, which sends the chest
// elsewhere.
void Monster_4::onHurt() { setTargetOffsetPos(); }

void Monster_4::onActionBegin() {
    const int kind = nowAction ? nowAction->type() : 0;
    if (kind == static_cast<int>(EAction::escape)) {
        showLid(true);
    } else if (kind == static_cast<int>(EAction::die)) {
        playEffect(TAudio::battle_boxShow);
        stopRattle();
        showLid(false);
    }
}

void Monster_4::onActionFinish() {
    // Other actions end without effect here; only a completed escape removes the chest.
    if (!nowAction || nowAction->type() != static_cast<int>(EAction::escape)) return;
    showLid(false);
    if (HpbarUnit* bar = hpBar.get()) bar->object().setActive(false);
    if (engine::CircleCollider2D* c = colider.get()) c->setEnabled(false);
    // An escape bypasses onDie, so the chest has to leave the scene's monster list here.
    if (GameScene* scene = GameScene::current()) scene->removeMonster(this);
    Game::unitMgr->removeUnit(this);
}

void Monster_4::onRemove() {
    stopRattle();
    MonsterUnit::onRemove();
}

void Monster_4::showLid(bool on) {
    if (engine::Object* lid = doorObj.get()) lid->setActive(on);
}

void Monster_4::stopRattle() {
    if (sed) sed->Stop();
    sed.reset();
}

void Monster_4::readFields(engine::FieldReader& reader) {
    MonsterUnit::readFields(reader);
    reader.part("doorObj", doorObj);
}
