/*
 * Sets a battlefield up once per onInit: it switches the tutorial hint by the player's highest
 * stage, then looks for an active background and takes its sprite's size. The size goes to the
 * unit and to the static GameScene::CurMapSize, so the latest map to be measured sets the shared
 * value.
 */
#include "battle/scene/MapUnit.h"

#include "app/Game.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The first active object named `name` in the subtree, depth-first in sibling order.
engine::Object* findActive(engine::Object& root, std::string_view name) {
    // An inactive object rules out its whole subtree, so a background under a hidden parent is
    // passed over.
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (engine::Object* child : root.children())
        if (engine::Object* found = findActive(*child, name)) return found;
    return nullptr;
}

}  // namespace

void MapUnit::onInit(const BaseDataPtr&) {
    if (engine::Object* teach = teachObj.get()) teach->setActive(Game::dataMgr->nativeData->maxStage == 1);
    engine::Object* background = findActive(object(), "BackGround");
    auto* renderer = background ? background->getComponentInChildren<engine::SpriteRenderer>() : nullptr;
    const engine::Sprite* sprite = renderer ? renderer->sprite() : nullptr;
    // On failure mapSize and CurMapSize both keep their earlier values.
    if (!sprite) {
        engine::Log::error("MapUnit '" + unitTag + "': no loaded BackGround sprite to measure");
        return;
    }
    mapSize = {sprite->width(), sprite->height()};
    GameScene::CurMapSize = mapSize;
}

void MapUnit::readFields(engine::FieldReader& reader) {
    reader.part("enterObj", enterObj);
    reader.part("teachObj", teachObj);
}
