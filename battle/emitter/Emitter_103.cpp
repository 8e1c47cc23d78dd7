/*
 * Builds a chain of bullets in one shot: each pass asks getToPos for an unused monster and starts
 * the next bullet where the last one ended. unitList is the shot's memory of the monsters taken,
 * so it is emptied first.
 */
#include "battle/emitter/Emitter_103.h"

#include <algorithm>
#include <cmath>

#include "app/tags/TCamp.h"
#include "battle/BattleMath.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/scene/GameScene.h"
#include "data/tables/combat/TEmitter.h"

void Emitter_103::onCreate(const BaseDataPtr& payload) {
    unitList.clear();
    Emitter_1::onCreate(payload);
}

void Emitter_103::onShot() {
    if (!data || !data->tableData) return;
    unitList.clear();
    const auto& other = data->tableData->otherInfo;
    const int links = other.empty() ? 0 : static_cast<int>(std::ceil(other[0]));
    engine::Vec3 start = data->fromPos;
    for (int i = 0; i < links; ++i) {
        const engine::Vec3 to = getToPos();
        // The zero point means no link was found; `start` stays put.
        if (to == engine::Vec3{}) continue;
        createBullet(BulletData::create(data->tableData->bulletId, start, to, BattleMath::dirTo(start, to)));
        start = to;
    }
}

engine::Vec3 Emitter_103::getToPos() {
    GameScene* scene = GameScene::current();
    const auto& other = data->tableData->otherInfo;
    if (!scene || data->camp != TCamp::hero || other.size() < 2) return {};
    const engine::Vec3 at = position();
    MonsterUnit* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& ref : scene->monsterList) {
        MonsterUnit* m = ref.get();
        if (!m || std::any_of(unitList.begin(), unitList.end(), [m](const auto& u) { return u.get() == m; })) continue;
        const float d = (m->centerPos() - at).length();
        // With range 5 and monsters at 2, 4 and 6, the first call takes 4 and the second 2; 6 is
        // never in range.
        if (d < other[1] && d > bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    if (!best) return {};
    unitList.push_back(best);
    return best->centerPos();
}
