/*
 * Redirects a hero bullet once Bullet_1 has handled the hit, by rewriting the heading in its
 * record and the object's rotation together.
 */
#include "battle/bullet/Bullet_104.h"

#include "app/tags/TCamp.h"
#include "app/util/DataTool.h"
#include "battle/BattleMath.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/scene/GameScene.h"

void Bullet_104::onHit(BattleUnit& unit) {
    Bullet_1::onHit(unit);
    const float range = other(0);
    GameScene* scene = GameScene::current();
    if (range <= 0.0f || !scene || data->camp != TCamp::hero) return;
    const engine::Vec3 at = position();
    const MonsterUnit* best = nullptr;
    // Starting at range makes the range limit and the nearest-so-far test one comparison: with
    // range 5 a monster at exactly 5 is not taken, and of two equally near the earlier in the list
    // wins.
    float bestDistance = range;
    for (const auto& ref : scene->monsterList) {
        const MonsterUnit* m = ref.get();
        // The unit just hit is usually the nearest, so it is left out.
        if (!m || m == &unit) continue;
        const float d = (m->centerPos() - at).length();
        if (d < bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    if (!best) return;
    const engine::Vec2 dir = BattleMath::dirTo(at, best->centerPos());
    // A zero direction gives nothing to turn to, so the old heading stays.
    if (dir == engine::Vec2{}) return;
    data->dir = dir;
    object().transform().localRotation() = DataTool::dirToAngle(dir);
}
