/*
 * Places a ring of bullets as children of the emitter, so turning the emitter carries them round.
 * bulletList remembers them by handle, and on removal the ring takes out just those that are still
 * its children.
 */
#include "battle/emitter/Emitter_3.h"

#include "app/Game.h"
#include "app/Root.h"
#include "app/util/DataTool.h"
#include "battle/bullet/BulletUnit.h"
#include "battle/scene/GameScene.h"
#include "data/tables/combat/TEmitter.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void Emitter_3::onCreate(const BaseDataPtr& payload) {
    EmitterUnit::onCreate(payload);
    bulletList.clear();
}

void Emitter_3::onShot() {
    if (!data || !data->tableData) return;
    // The ring moves first, since the bullets are laid out around fromPos and must turn about that
    // same point.
    object().transform().setPosition(data->fromPos);
    const float centre = DataTool::dirToAngle(data->dir);
    const int count = data->tableData->bulletNum;
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 v = DataTool::angleToDir(DataTool::evenNumAt(centre, data->angleInterval, count, i));
        const engine::Vec3 offset(v * data->radius);
        BulletUnit* bullet = createBullet(BulletData::create(data->tableData->bulletId, data->fromPos + offset, offset, v));
        if (!bullet) continue;
        bullet->object().setParent(&object(), true);
        bulletList.push_back(bullet);
    }
}

void Emitter_3::update() {
    if (data) object().transform().localRotation() += data->rotateSpeed * time().deltaTime();
    EmitterUnit::update();
}

BulletUnit* Emitter_3::carried(const UnitHandle<BulletUnit>& handle) const {
    BulletUnit* bullet = handle.get();
    // A live bullet may already serve elsewhere; its parent tells whether it is still ours.
    return bullet && bullet->object().parent() == &object() ? bullet : nullptr;
}

void Emitter_3::onRemove() {
    // Walk a local copy, so nothing a removal sets off can change the list underneath the loop.
    auto riding = std::move(bulletList);
    bulletList.clear();
    GameScene* scene = GameScene::current();
    for (const auto& handle : riding) {
        BulletUnit* bullet = carried(handle);
        if (!bullet) continue;
        // Detached before it is removed, so it does not stay a child of the departing ring.
        if (Game::root) bullet->object().setParent(&Game::root->object(), true);
        if (scene) scene->removeBullet(bullet);
        else bullet->removeSelf();
    }
    EmitterUnit::onRemove();
}
