/*
 * Picks a target in onInit and steers toward it in each physics step while the handle still yields
 * one. nowDir, nowAngle and nowSpeed carry the flight from step to step: beginHeading fills them,
 * steer turns the first two and nextSpeed advances the last.
 */
#include "battle/bullet/Bullet_3.h"

#include <cmath>

#include "app/tags/TCamp.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/scene/GameScene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

void Bullet_3::onInit(const BaseDataPtr& payload) {
    // Cleared ahead of the early returns, so a reused bullet cannot keep its former target.
    targetUnit.reset();
    BulletUnit::onInit(payload);
    if (!data || !data->tableData) return;
    beginHeading(nowSpeed, nowDir, nowAngle);
    GameScene* scene = GameScene::current();
    if (!scene) return;
    if (data->camp != TCamp::hero) {
        targetUnit = scene->hero.get();
    } else {
        const engine::Vec3 at = position();
        // The angle off the heading is compared without its sign, so a view angle of 90 accepts
        // less than 45 to either side.
        const float halfCone = info(4) * 0.5f;
        float best = info(5);
        for (const auto& ref : scene->monsterList) {
            MonsterUnit* m = ref.get();
            if (!m) continue;
            const engine::Vec2 toward = BattleMath::dirTo(at, m->centerPos());
            const float off = std::fabs(BattleMath::signedAngle(data->dir, toward));
            const float d = (m->centerPos() - at).length();
            // The range shrinks to the best distance so far: with range 10, monsters in the cone
            // at 8, 5 and 6 set best to 8, then 5, and the third is passed over.
            if (off < halfCone && d < best) {
                best = d;
                targetUnit = m;
            }
        }
    }
}

void Bullet_3::fixedUpdate() {
    if (!data || !data->tableData) return;
    // A target pooled and taken again is another fighter by now: the shot flies on straight.
    if (BattleUnit* t = targetUnit.get()) {
        steer(t->centerPos(), info(3), nowDir, nowAngle);
        // Hits push along the record's direction, so it has to turn with the shot.
        data->dir = nowDir;
        object().transform().localRotation() = nowAngle;
    }
    if (engine::Rigidbody2D* b = body.get()) b->setVelocity(nowDir * nowSpeed);
    nowSpeed = nextSpeed(nowSpeed, info(1), info(2), time().fixedDeltaTime());
    BulletUnit::fixedUpdate();
}
