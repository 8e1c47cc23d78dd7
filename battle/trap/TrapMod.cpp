#include "battle/trap/TrapMod.h"

#include "app/Game.h"
#include "app/tags/TCamp.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/EmitterData.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"

void TrapMod::onInit(const BaseDataPtr&) { tTrapData = TableData::getTTrapData(id); }

void TrapMod::addTrapEmitter() {
    GameScene* scene = GameScene::current();
    // A module whose id has no row is a design-data gap: it makes nothing.
    if (!scene || !tTrapData || tTrapData->typeInfo.empty()) return;
    const engine::Vec3 at = object().transform().position();
    auto emitter = EmitterData::create(tTrapData->typeInfo[0], at, at, {});
    // The run's factor, read for each emitter.
    const float factor = Game::dataMgr && Game::dataMgr->gameData ? Game::dataMgr->gameData->trapAttackUp : 0.0f;
    emitter->setAttack(factor * static_cast<float>(tTrapData->attack), 0.0f);
    emitter->setCamp(TCamp::trap);
    emitter->setOwner(nullptr);
    scene->addEmitter(emitter);
}

void TrapMod::readFields(engine::FieldReader& reader) { reader.read("id", id); }
