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
#include "app/Root.h"
#include "app/tags/TLayer.h"
#include "app/ui/UIMgr.h"
#include "engine/ui/Image.h"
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

    // The layers of a battle, as the UI shows them.
    static inline const std::string kUi = "Root/UIRoot/";

    // A new player's first battle (chapter 1), populated. With passChoices the control choice
    // (stand still) and the first skill choice (its first card) are taken through the UI, so the
    // first wave is on its way.
    void startFirstBattle(bool passChoices = true) {
        spawnRoot();
        runUntilBattle();
        if (passChoices) passOpeningChoices();
    }
    // A returning player on the main screen, then a battle of `type` (a stage battle of
    // `chapter` when one is given, with the chapters up to it open), its first skill choice
    // taken through the UI (the first card, or all of a tower's first offer).
    void startBattle(eGameType type, int advCount = 5, int chapter = 0) {
        enterBattle(type, advCount, chapter);
        passOpeningChoices();
    }
    // The same battle, left at its first skill choice. Without the choice layer the battle takes
    // each offer's first card at once.
    void enterBattle(eGameType type, int advCount = 5, int chapter = 0, bool choiceLayer = true) {
        spawnRoot();
        bool ok = driver.runUntil([] { return Game::dataMgr && Game::dataMgr->nativeData; }, 50);
        if (!ok) throw std::runtime_error("the player data did not start");
        NativeData& save = *Game::dataMgr->nativeData;
        save.advCount = advCount;
        save.showCtrl = true;
        if (!driver.runUntil([this] { return shell.currentScene() == TScene::MainScene && !Game::sceneMgr->switching(); }, 1200))
            throw std::runtime_error("the main scene did not open");
        if (!choiceLayer) Game::resMgr->prefabDic.erase(TLayer::ChooseLayer);
        if (chapter > 0) {
            save.maxStage = std::max(save.maxStage, chapter);
            Game::dataMgr->modAdvData->nowStage = chapter;
        }
        if (beforeBattle) beforeBattle();
        Game::dataMgr->enterBattle(type);
        Game::sceneMgr->changeScene(TScene::GameScene);
        runUntilBattle();
    }
    // Run by enterBattle once the game has loaded, just before the battle is entered (to change
    // a loaded template, say).
    std::function<void()> beforeBattle;

    // Steps until the scene switch is over and the curtain takes no taps any more.
    void waitForUi() {
        auto lifted = [] {
            if (Game::sceneMgr && Game::sceneMgr->switching()) return false;
            engine::Object* curtain = Game::root ? Game::root->curtain.get() : nullptr;
            auto* image = curtain ? curtain->getComponent<engine::Image>() : nullptr;
            return !image || !image->raycastTarget();
        };
        if (!runUntil(lifted, 600)) throw std::runtime_error("the curtain did not lift");
    }
    bool layerOpen(const std::string& tag) const { return Game::uiMgr && Game::uiMgr->checkActiveLayer(tag); }
    // Taps a widget; throws with the reason when the tap did not reach it.
    void tap(const std::string& path) {
        if (auto result = driver.click(path); !result) throw std::runtime_error("tap " + path + ": " + result.error);
    }
    // Waits for the skill choice and takes it: card `index`, or the take-all button of a tower's
    // first offer. Its opening animation ends first, as a player would see it.
    void takeSkillChoice(int index = 0) {
        if (!runUntil([this] { return layerOpen(TLayer::ChooseLayer); }, 600)) throw std::runtime_error("no skill choice opened");
        driver.finishAnimations();
        const std::string layer = kUi + TLayer::ChooseLayer + "/";
        if (driver.active(layer + "GetAll").value_or(false)) tap(layer + "GetAll");
        else tap(layer + "Cards/ChooseSkillUnit_" + std::to_string(index));
    }
    // One frame's worth of a player who only wants the waves to pass: monsters at 1 hp, any open
    // skill choice taken (its first card).
    void playOn() {
        weakenMonsters();
        if (layerOpen(TLayer::ChooseLayer)) takeSkillChoice();
    }
    // Waits for the result and takes it, back to the main screen.
    void takeResult() {
        if (!runUntil([this] { return layerOpen(TLayer::EndLayer); }, 300)) throw std::runtime_error("no result opened");
        driver.finishAnimations();
        tap(kUi + TLayer::EndLayer + "/Get");
    }
    // The control choice of a first battle (stand still to attack) and the first skill choice.
    void passOpeningChoices() {
        waitForUi();
        if (layerOpen(TLayer::CtrlLayer)) {
            driver.finishAnimations();
            tap(kUi + TLayer::CtrlLayer + "/Stop");
        }
        if (run().hasSkillOffer()) takeSkillChoice();
    }

    // A stage battle with no wave coming and a hero that stands still and does nothing, for
    // fighters, bullets and emitters placed by the test.
    void startQuietBattle() {
        // Without the skill-choice layer the battle takes each offer's first card at once, so
        // the test's own fights are never held by a choice.
        enterBattle(eGameType::stage, 5, 0, false);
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
