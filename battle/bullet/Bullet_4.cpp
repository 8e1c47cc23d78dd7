/*
 * Flies a shot out and back, with isBack telling the phase. nowAddSpeed and limitSpeed hold the
 * phase's acceleration and limit, info(1) and 0 going out, info(2) and info(3) coming back, so one
 * nextSpeed call serves both ways.
 */
#include "battle/bullet/Bullet_4.h"

#include "app/util/DataTool.h"
#include "battle/fighter/BattleUnit.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Compared with a squared speed: below 0.00001 units per second the shot counts as stopped,
// whatever rounding leaves over.
constexpr float kStillSquared = 1e-10f;

}  // namespace

void Bullet_4::onInit(const BaseDataPtr& payload) {
    targetUnit.reset();
    BulletUnit::onInit(payload);
    if (!data || !data->tableData) return;
    beginHeading(nowSpeed, nowDir, nowAngle);
    // An owner that is not a BattleUnit casts to null, which leaves nobody to steer to.
    targetUnit = dynamic_cast<BattleUnit*>(liveOwner());
    isBack = false;
    limitSpeed = 0.0f;
    nowAddSpeed = info(1);
}

void Bullet_4::fixedUpdate() {
    if (!data || !data->tableData) return;
    BattleUnit* thrower = targetUnit.get();
    if (isBack && thrower) {
        if ((position() - thrower->centerPos()).length() < kCatchDistance) {
            removeSelf();
            return;
        }
        // Steered like a homing shot, the heading its hits push along included, but not turned.
        steer(thrower->centerPos(), info(4), nowDir, nowAngle);
        data->dir = nowDir;
    }
    const engine::Vec2 velocity = nowDir * nowSpeed;
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity(velocity);
    nowSpeed = nextSpeed(nowSpeed, nowAddSpeed, limitSpeed, time().fixedDeltaTime());
    // Tests the velocity just applied rather than the new nowSpeed, so the shot really stands
    // still for one step before the reversed heading takes effect.
    if (!isBack && velocity.x * velocity.x + velocity.y * velocity.y < kStillSquared) {
        isBack = true;
        limitSpeed = info(3);
        nowAddSpeed = info(2);
        nowDir = nowDir * -1.0f;
        nowAngle = DataTool::dirToAngle(nowDir);
        hitDic.clear();
    }
    BulletUnit::fixedUpdate();
}
