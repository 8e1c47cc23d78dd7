/*
 * Flies as Bullet_1 while turning rotateObj and firing a follow-up emitter on a repeating timer.
 * That timer calls back through a raw pointer to this bullet, so it must not outlast the launch.
 */
#include "battle/bullet/Bullet_101.h"

#include "app/Game.h"
#include "app/timer/TimerComponent.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

void Bullet_101::onInit(const BaseDataPtr& payload) {
    Bullet_1::onInit(payload);
    if (!data || !data->tableData) return;
    nowRotateAngle = DataTool::dirToAngle(data->dir);
    // Ends a timer left from an earlier launch, so two never fire at once.
    stopTimer();
    second = Game::timer->EverySeconds(this, other(2), [this] { onTime(); });
    second->Launch();
}

void Bullet_101::fixedUpdate() {
    if (!data || !data->tableData) return;
    // Adds other(1) per second to the launch angle: 90 turns it by 45 in half a second.
    nowRotateAngle += other(1) * time().fixedDeltaTime();
    if (engine::Object* spin = rotateObj.get()) spin->transform().setRotation(nowRotateAngle);
    Bullet_1::fixedUpdate();
}

void Bullet_101::onTime() {
    engine::Object* from = fromObj.get();
    engine::Object* to = toObj.get();
    if (!from || !to) return;
    const engine::Vec3 start = from->transform().position();
    spawnFollowUp(other(0), start, BattleMath::dirTo(start, to->transform().position()));
}

void Bullet_101::onRemove() {
    // Stopped before the base removal, so no tick reaches a removed bullet.
    stopTimer();
    Bullet_1::onRemove();
}

void Bullet_101::stopTimer() {
    if (second) second->Stop();
    second.reset();
}

void Bullet_101::readFields(engine::FieldReader& reader) {
    reader.part("rotateObj", rotateObj);
    reader.part("fromObj", fromObj);
    reader.part("toObj", toObj);
}
