/*
 * Runs a marker through two phases on one clock: waiting until refreshTime, then lingering until
 * lifeTime. onInit restarts the clock and takes the spawn data; update moves the phases on and
 * hands the monster to the current scene. Without a scene the clock still runs, but neither phase
 * advances.
 */
#include "battle/scene/RefreshUnit.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/unit/UnitMgr.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/scene/GameScene.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

void RefreshUnit::onInit(const BaseDataPtr& payload) {
    data = std::dynamic_pointer_cast<AddMonsterData>(payload);
    nowLifeTime = 0.0f;
    isRefresh = false;
    if (data) object().transform().setPosition({data->pos.x, data->pos.y, 0.0f});
}

void RefreshUnit::update() {
    nowLifeTime += time().fixedDeltaTime();
    GameScene* scene = GameScene::current();
    if (!scene) return;
    if (isRefresh) {
        if (nowLifeTime >= lifeTime) scene->removeUnit(this);
        return;
    }
    if (nowLifeTime < refreshTime) return;
    // Set before the spawn, so it is tried once even if no monster comes of it; the scene is then
    // told with null.
    isRefresh = true;
    MonsterUnit* monster = nullptr;
    if (data)
        monster = dynamic_cast<MonsterUnit*>(Game::unitMgr->getUnit("Monster_" + std::to_string(data->id), data));
    if (monster && Game::root) monster->object().setParent(&Game::root->object(), true);
    scene->onMonsterRefresh(monster);
}

void RefreshUnit::readFields(engine::FieldReader& reader) {
    reader.read("lifeTime", lifeTime);
    reader.read("refreshTime", refreshTime);
}
