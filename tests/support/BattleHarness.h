#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "app/Game.h"
#include "app/res/ResMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TScene.h"
#include "app/unit/UnitMgr.h"
#include "battle/BattleSprites.h"
#include "battle/bullet/BulletUnit.h"
#include "battle/emitter/EmitterUnit.h"
#include "data/player/AddMonsterData.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/scene/GameScene.h"
#include "data/player/DataMgr.h"
#include "data/player/ModAdvData.h"
#include "engine/core/Random.h"
#include "platform/LogMgr.h"
#include "support/ShellHarness.h"

// The whole game started headless with the real battle scene and a seeded shared generator.
// A new player goes from the loading scene straight into the first stage battle; a returning
// player (advCount set during the logo) lands on the main-scene stand-in, from where a battle of
// any kind is entered as the adventure and challenge pages do.
class BattleHarness {
public:
    explicit BattleHarness(std::uint64_t seed = 7) : shell({}, {.realBattleScene = true}), driver(shell.driver) {
        engine::Random::seedShared(seed);
    }

    // A new player's first battle (chapter 1), populated.
    void startFirstBattle() {
        spawnRoot();
        runUntilBattle();
    }
    // A returning player on the main screen, then a battle of `type` (a stage battle of
    // `chapter` when one is given, with the chapters up to it open).
    void startBattle(eGameType type, int advCount = 5, int chapter = 0) {
        spawnRoot();
        bool ok = driver.runUntil([] { return Game::dataMgr && Game::dataMgr->nativeData; }, 50);
        if (!ok) throw std::runtime_error("the player data did not start");
        NativeData& save = *Game::dataMgr->nativeData;
        save.advCount = advCount;
        save.showCtrl = true;
        if (!driver.runUntil([this] { return shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 1200))
            throw std::runtime_error("the main scene did not open");
        if (chapter > 0) {
            save.maxStage = std::max(save.maxStage, chapter);
            Game::dataMgr->modAdvData->nowStage = chapter;
        }
        Game::dataMgr->enterBattle(type);
        Game::sceneMgr->changeScene(TScene::GameScene);
        runUntilBattle();
    }

    // A stage battle with no wave coming and a hero that stands still and does nothing, for
    // fighters, bullets and emitters placed by the test.
    void startQuietBattle() {
        startBattle(eGameType::stage);
        run().waveData->monsterList.clear();
        freeze(hero());
    }
    // A monster brought in as a spawn marker would; frozen ones have no actions.
    MonsterUnit& addMonster(int id, engine::Vec2 pos, bool frozen = true) {
        cacheTemplate("Monster_" + std::to_string(id));
        auto* monster = dynamic_cast<MonsterUnit*>(Game::unitMgr->getUnit("Monster_" + std::to_string(id), AddMonsterData::create(id, pos)));
        if (!monster) throw std::runtime_error("no monster template");
        scene().onMonsterRefresh(monster);
        if (frozen) freeze(*monster);
        return *monster;
    }
    // Loads a template and its sprites into the game's caches at once (a battle loads only its
    // chapter's monsters and map).
    void cacheTemplate(const std::string& address) {
        if (Game::resMgr->getPrefab(address)) return;
        auto& loader = driver.loader();
        const auto mode = loader.mode();
        loader.setMode(engine::LoadMode::Immediate);
        Game::resMgr->loadPrefabList({address}, [] {});
        BattleSprites::load(driver.engine(), [] {});
        loader.setMode(mode);
    }
    static void freeze(BattleUnit& unit) {
        unit.buildActions({});
        unit.nowVelocity = {};
    }
    // A bullet of `id` sent in as an emitter would.
    BulletUnit* addBullet(int id, engine::Vec3 from, engine::Vec3 to, engine::Vec2 dir, const std::string& camp,
                          float attack = 10.0f, BaseUnit* owner = nullptr) {
        auto data = BulletData::create(id, from, to, dir);
        data->setAttack(attack, 0.0f);
        data->setCamp(camp);
        data->setOwner(owner);
        return scene().addBullet(data);
    }
    void addEmitter(int id, engine::Vec3 from, engine::Vec3 to, engine::Vec2 dir, const std::string& camp,
                    float attack = 10.0f, BaseUnit* owner = nullptr) {
        auto data = EmitterData::create(id, from, to, dir);
        data->setAttack(attack, 0.0f);
        data->setCamp(camp);
        data->setOwner(owner);
        scene().addEmitter(data);
    }

    GameScene& scene() { return *GameScene::current(); }
    HeroUnit& hero() { return *scene().hero.get(); }
    GameData& run() { return *Game::dataMgr->gameData; }

    // Steps until `done` holds, applying `eachFrame` before every frame; false when it did not.
    bool runUntil(const std::function<bool()>& done, int maxFrames, const std::function<void()>& eachFrame = {}) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (eachFrame) eachFrame();
            driver.step();
        }
        return done();
    }
    // Every monster on the field down to 1 hp, so one hit kills it.
    void weakenMonsters() {
        if (GameScene* s = GameScene::current())
            for (auto& m : s->monsterList)
                if (MonsterUnit* monster = m.get(); monster && monster->data && monster->data->nowHp > 1) monster->data->nowHp = 1;
    }
    // Telemetry records of a kind sent so far.
    int sentLogs(const std::string& event) const {
        int n = 0;
        for (const auto& record : Game::logMgr->sent())
            if (record && record->event_ == event) ++n;
        return n;
    }

    ShellHarness shell;
    engine::testing::Driver& driver;

private:
    // Off the publisher's channel the login is answered at once after the preload.
    void spawnRoot() { shell.spawnRoot().pubChannel = EPubChannel::JiuYou; }
    void runUntilBattle() {
        if (!driver.runUntil([] { return GameScene::current() && GameScene::current()->hero; }, 1200))
            throw std::runtime_error("the battle did not start");
    }
};
