#include "battle/scene/GameScene.h"

#include <algorithm>
#include <unordered_map>

#include "app/Game.h"
#include "app/Root.h"
#include "app/audio/AudioMgr.h"
#include "app/event/EventMgr.h"
#include "app/res/ResMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TAudio.h"
#include "app/tags/TCamp.h"
#include "app/tags/TLayer.h"
#include "app/tags/TScene.h"
#include "app/tags/TUnit.h"
#include "app/timer/TimerComponent.h"
#include "app/ui/UIMgr.h"
#include "app/unit/UnitMgr.h"
#include "battle/BattlePhysics.h"
#include "battle/BattleSprites.h"
#include "battle/bullet/BulletUnit.h"
#include "battle/effect/EffectUnit.h"
#include "battle/emitter/EmitterUnit.h"
#include "battle/fighter/HeroUnit.h"
#include "battle/fighter/MonsterUnit.h"
#include "battle/hud/BattleInfoMod.h"
#include "battle/hud/JoyMod.h"
#include "battle/hud/NumUnit.h"
#include "battle/pickup/DropBallUnit.h"
#include "battle/pickup/DropUnit.h"
#include "battle/pickup/HeartUnit.h"
#include "battle/scene/CameraFollow.h"
#include "battle/scene/MapUnit.h"
#include "data/player/AddMonsterData.h"
#include "data/player/DamageData.h"
#include "data/player/DataMgr.h"
#include "data/tables/TableData.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeCast.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kNextStepDelay = 1.2f;  // after a choice, the spawn; after a cleared wave, the choice
constexpr float kEndDelay = 1.0f;       // before the revive offer or the result
constexpr float kGiveUpDelay = 0.5f;
constexpr int kClearedEffect = 17;
constexpr int kBattleLayerZ = 1;

// Removes the first occurrence of `unit` from a list of handles whose order the rules use.
template <class T, class U>
void eraseFirst(std::vector<engine::Ref<T>>& list, U* unit) {
    auto it = std::find_if(list.begin(), list.end(), [unit](const engine::Ref<T>& r) { return r.get() == unit; });
    if (it != list.end()) list.erase(it);
}

// The lists whose order nothing depends on (bullets, emitters, markers/warnings/effects,
// numbers) keep each unit's slot: adding appends, removing moves the last entry into the
// unit's place. A unit whose slot does not hold it (added by hand) is searched for.
template <class T>
void append(std::vector<engine::Ref<T>>& list, T* unit) {
    unit->listSlot = static_cast<int>(list.size());
    list.push_back(unit);
}

template <class T, class U>
void swapOut(std::vector<engine::Ref<T>>& list, U* unit) {
    if (!unit) return;
    std::size_t at = static_cast<std::size_t>(unit->listSlot);
    if (unit->listSlot < 0 || at >= list.size() || list[at].get() != unit) {
        auto it = std::find_if(list.begin(), list.end(), [unit](const engine::Ref<T>& r) { return r.get() == unit; });
        if (it == list.end()) return;
        at = static_cast<std::size_t>(it - list.begin());
    }
    unit->listSlot = -1;
    if (at + 1 != list.size()) {
        list[at] = std::move(list.back());
        if (T* moved = list[at].get()) moved->listSlot = static_cast<int>(at);
    }
    list.pop_back();
}

void pool(BaseUnit* unit) {
    Game::unitMgr->removeUnit(unit);
}

// Gives every unit of a list back to its pool. The list is taken out first: a unit's removal
// may reach the scene again (a ring giving back its bullets, a bullet's last follow-up).
template <class T>
void poolAll(std::vector<engine::Ref<T>>& list) {
    auto units = std::move(list);
    list.clear();
    for (auto& unit : units) pool(unit.get());
}

engine::Object* rootObject() { return Game::root ? &Game::root->object() : nullptr; }

// "effect_<id>", built once per effect id: effects are asked for on every hit.
const std::string& effectAddress(int id) {
    static std::unordered_map<int, std::string> addresses;
    auto it = addresses.find(id);
    if (it == addresses.end()) it = addresses.emplace(id, "effect_" + std::to_string(id)).first;
    return it->second;
}

}  // namespace

GameScene::GameScene() = default;

GameScene* GameScene::current() { return Game::gameScene.get(); }

GameData& GameScene::gameData() const { return *Game::dataMgr->gameData; }

// --- Entry ------------------------------------------------------------------------------------

void GameScene::init(callback call) {
    Game::gameScene = this;
    ready_ = std::move(call);
    BattlePhysics::setup(engine());
    Game::audioMgr->playMusic("battle", true);
    monsterList.clear();
    bulletList.clear();
    dropList.clear();
    unitList.clear();
    emitterList.clear();
    numList.clear();
    heartList.clear();
    ballList.clear();
    if (BattleInfoMod* info = infoMod.get()) {
        info->addListener();
        info->onInit(nullptr);
    }
    if (JoyMod* joy = joyMod.get()) {
        joy->addListener();
        joy->onInit(nullptr);
    }
    // The tower's time runs from here, also while the battle's assets load.
    sedTick = trackTimer(Game::timer->EverySeconds(this, 1.0f, [this] { timeTick(); }));
    sedTick->Launch();
    if (!Game::dataMgr->gameData) {
        engine::Log::error("GameScene: entered without a battle run");
        return;
    }
    engine::Ref<GameScene> self(this);
    Game::resMgr->loadPrefabList(gameData().preloadList, [self] {
        if (GameScene* scene = self.get()) scene->loadBattleSprites();
    });
}

void GameScene::loadBattleSprites() {
    engine::Ref<GameScene> self(this);
    BattleSprites::load(engine(), [self] {
        if (GameScene* scene = self.get()) scene->populate();
    });
}

void GameScene::populate() {
    addMap();
    addTrap();
    addHero();
    checkCtrl();
    chooseSkill();
    if (ready_) ready_();
}

void GameScene::addMap() {
    map = dynamic_cast<MapUnit*>(takeUnit(gameData().map, nullptr));
}

void GameScene::addTrap() {
    const TStage* stage = gameData().stageData;
    if (!stage || stage->tarpGroupCount <= 0 || gameData().trap.empty()) return;
    BaseUnit* group = takeUnit(gameData().trap, nullptr);
    if (group && map) group->object().setParent(&map->object(), true);  // its emitters stand where it was taken
    trapGroup = group;
}

void GameScene::addHero() {
    const HeroDataPtr* heroData = Game::dataMgr->modRoleData->heroDic.find(Game::dataMgr->nativeData->nowHero);
    const THero* row = heroData && *heroData ? (*heroData)->tableData : nullptr;
    if (!row) {
        engine::Log::error("GameScene: no row for the selected hero");
        return;
    }
    hero = dynamic_cast<HeroUnit*>(takeUnit(row->battlePrefab, nullptr));
    HeroUnit* h = hero.get();
    if (!h) return;
    CameraFollow* camera = CameraFollow::main();
    if (camera) camera->target = h->object().ref();
    if (engine::Object* root = rootObject()) h->object().setParent(root, true);
    if (MapUnit* m = map.get(); m && m->enterObj)
        h->object().transform().localPosition() = m->enterObj->transform().localPosition();
    if (camera) camera->setPos(h->object().transform().position());
}

void GameScene::checkCtrl() {
    NativeData& save = *Game::dataMgr->nativeData;
    if (save.showCtrl) return;
    // Marked shown when the choice opens or waits its turn behind a layer above it; not when it
    // cannot open, so a game without its template still offers it once the template is there.
    if (!openBattleLayer(TLayer::CtrlLayer, kBattleLayerZ, nullptr)) return;
    if (!Game::uiMgr->checkActiveLayer(TLayer::CtrlLayer) && !Game::uiMgr->isLayerWaiting(TLayer::CtrlLayer)) return;
    save.setShowCtrl(true);
}

// --- The wave cycle -----------------------------------------------------------------------------

void GameScene::chooseSkill() {
    if (isEnd) {
        choiceWaiting_ = true;
        return;
    }
    choiceWaiting_ = false;
    phase_ = WavePhase::choosing;
    // A pool that has run dry offers nothing: the wave starts without a choice.
    if (!gameData().hasSkillOffer()) {
        onSkillChooseFinish();
        return;
    }
    openSkillChoice();
}

void GameScene::onSkillChooseFinish() {
    phase_ = WavePhase::intro;
    if (BattleInfoMod* info = infoMod.get()) info->playTip(false);
    Game::evnetMgr->sendEvent(EEvent::chooseSkill, nullptr);
    if (BattleInfoMod* info = infoMod.get()) info->updateInfo();
    countdown = delay(kNextStepDelay, [this] { addMonster(); });
}

void GameScene::addMonster() {
    if (!gameData().waveData) return;
    phase_ = WavePhase::spawning;
    auto& random = engine::Random::shared();
    bool unplaced = false;
    for (int id : gameData().waveData->monsterList) {
        const float x = static_cast<float>(random.range(-6, 6));
        const float y = static_cast<float>(random.range(-6, 6));
        if (BaseUnit* marker = takeUnit(TUnit::RefreshUnit, AddMonsterData::create(id, {x, y}))) {
            append(unitList, marker);
            ++pendingMarkers_;
        } else {
            unplaced = true;
        }
    }
    // No marker could be placed (its template missing, already reported): nobody is coming.
    if (unplaced && pendingMarkers_ == 0) endSpawning();
}

void GameScene::onMonsterRefresh(MonsterUnit* monster) {
    const bool awaited = pendingMarkers_ > 0;
    if (awaited) --pendingMarkers_;
    if (monster) monsterList.push_back(monster);
    else if (!awaited || pendingMarkers_ > 0) return;
    endSpawning();
}

void GameScene::endSpawning() {
    phase_ = WavePhase::fighting;
    // The wave's last marker brought nobody (the monster's template missing, already reported)
    // and none of its monsters stands: the wave is over as if they had fallen.
    if (monsterList.empty() && pendingMarkers_ == 0 && !isEnd) onWaveFinish();
}

void GameScene::monsterDie(MonsterUnit* monster) {
    if (!monster || !monster->data) return;
    const engine::Vec3 pos = monster->object().transform().position();
    GameData& run = gameData();
    for (const auto& item : run.dropItem(*monster->data))
        if (auto* drop = dynamic_cast<DropUnit*>(takeUnit("Drop_" + std::to_string(item->type), item))) {
            dropList.push_back(drop);
            drop->flyToPos(pos);
        }
    for (const auto& heartData : run.dropHeart(*monster->data))
        if (auto* heart = dynamic_cast<HeartUnit*>(takeUnit(TUnit::HeartUnit, heartData))) {
            heartList.push_back(heart);
            heart->flyToPos(pos);
        }
    for (const auto& ballData : run.dropBall(*monster->data)) {
        if (!ballData->tBallData) continue;
        if (auto* ball = dynamic_cast<DropBallUnit*>(takeUnit(ballData->tBallData->prefab, ballData))) {
            ballList.push_back(ball);
            ball->flyToPos(pos);
        }
    }
    removeMonster(monster);
}

void GameScene::removeMonster(MonsterUnit* monster) {
    eraseFirst(monsterList, monster);
    if (BattleInfoMod* info = infoMod.get()) info->updateProgress();
    if (monsterList.empty() && pendingMarkers_ == 0 && !isEnd) onWaveFinish();
}

void GameScene::onWaveFinish() {
    phase_ = WavePhase::cleared;
    Game::audioMgr->playEffectOnce(TAudio::battle_pass);
    if (HeroUnit* h = hero.get(); h && h->center)
        addEffect(EffectData::create(kClearedEffect, 1.0f, h->center->transform().position()));
    if (BattleInfoMod* info = infoMod.get()) info->playTip(true);
    pickAllDrop();
    if (gameData().waveFinish()) {
        battleEnd(true, false);
        return;
    }
    countdown = delay(kNextStepDelay, [this] { chooseSkill(); });
}

void GameScene::pickAllDrop() {
    gameData().pickAllDrop();
    for (auto& drop : std::vector(dropList))
        if (DropUnit* d = drop.get()) d->flyToHero();
    Game::evnetMgr->sendEvent(EEvent::updateGold, nullptr);
}

// --- The end of the battle ----------------------------------------------------------------------

void GameScene::battleEnd(bool isWin, bool isTimeOver) {
    isEnd = true;
    if (rewardData) return;  // settled already: nothing more to grant or open
    const bool canRevive = !isWin && !isTimeOver && !gameData().isRelife && Game::dataMgr->nativeData->advCount >= 2;
    if (canRevive) {
        countdown = delay(kEndDelay, [this] { openRelife(); });
        return;
    }
    RewardDataPtr reward = settle(isWin);
    reward->iValue = isTimeOver ? 1 : 0;
    countdown = delay(kEndDelay, [this, reward] {
        if (JoyMod* joy = joyMod.get()) joy->object().setActive(false);
        if (HeroUnit* h = hero.get()) h->targetDir = {};
        openResult(reward);
    });
}

void GameScene::heroRelife() {
    if (JoyMod* joy = joyMod.get()) joy->object().setActive(true);
    isEnd = false;
    if (HeroUnit* h = hero.get()) h->relife();
    // Go on from where the wave stood: a wave emptied while the hero was down (a chest that
    // fled) is cleared now; a choice that was due opens now; anything else is still under way.
    if (phase_ == WavePhase::fighting && monsterList.empty() && pendingMarkers_ == 0) onWaveFinish();
    else if (choiceWaiting_) chooseSkill();
}

void GameScene::giveupRelife() {
    RewardDataPtr reward = settle(false);
    countdown = delay(kGiveUpDelay, [this, reward] { openResult(reward); });
}

RewardDataPtr GameScene::settle(bool isWin) {
    if (!rewardData) rewardData = Game::dataMgr->battleEnd(isWin);
    return rewardData;
}

void GameScene::timeTick() {
    if (!Game::dataMgr->gameData) return;
    GameData& run = gameData();
    if (run.type != eGameType::tower || isEnd) return;
    run.battleTime -= 1;
    if (run.battleTime <= 0) {
        run.battleTime = 0;
        sedTick->Stop();
        battleEnd(false, true);
    }
    if (BattleInfoMod* info = infoMod.get()) info->updateTime();
}

void GameScene::stopJoy() {
    if (JoyMod* joy = joyMod.get()) joy->object().setActive(false);
}

// --- Seams for the battle layers ------------------------------------------------------------------

void GameScene::openSkillChoice() {
    if (openBattleLayer(TLayer::ChooseLayer, kBattleLayerZ, nullptr)) return;
    // Where the skill-choice layer is not loaded, the first card is taken (all of the tower's first
    // offer, as its take-all button does).
    GameData& run = gameData();
    if (run.type == eGameType::tower && run.waveData && run.waveData->wave == 1) run.getAllSkill();
    else run.chooseSkill(run.chooseSkillList.front());
    onSkillChooseFinish();
}

void GameScene::openRelife() {
    // Where the revive layer is not loaded, the offer is refused.
    if (!openBattleLayer(TLayer::RelifeLayer, kBattleLayerZ, nullptr)) giveupRelife();
}

void GameScene::openResult(const RewardDataPtr& reward) {
    // Where the result layer is not loaded, the battle goes straight back to the main screen.
    if (!openBattleLayer(TLayer::EndLayer, kBattleLayerZ, reward))
        Game::sceneMgr->changeScene(TScene::MainScene);
}

bool GameScene::openBattleLayer(const std::string& layerTag, int zIndex, const BaseDataPtr& data) {
    if (!Game::resMgr->getPrefab(layerTag)) return false;
    Game::uiMgr->openLayer(layerTag, zIndex, data);
    return true;
}

void GameScene::dropQueuedBattleLayers() {
    static const std::set<std::string> battleLayers{TLayer::ChooseLayer, TLayer::CtrlLayer, TLayer::PauseLayer,
                                                    TLayer::RelifeLayer, TLayer::EndLayer};
    std::erase_if(Game::uiMgr->popList, [](const std::shared_ptr<PopLayerData>& request) {
        return request && battleLayers.contains(request->layerTag);
    });
}

// --- Exit -----------------------------------------------------------------------------------------

void GameScene::onExitEnd() {
    // From here on nothing new enters: a bullet's last follow-up or an effect started by a
    // removal would land in lists that are being emptied and outlive the scene.
    exiting_ = true;
    dropQueuedBattleLayers();
    if (BattleInfoMod* info = infoMod.get()) {
        info->removeListener();
        info->onRemove();
    }
    pool(hero.get());
    pool(map.get());
    pool(trapGroup.get());
    poolAll(monsterList);
    poolAll(emitterList);
    poolAll(bulletList);
    poolAll(dropList);
    poolAll(unitList);
    cohorts_.clear();
    poolAll(numList);
    poolAll(heartList);
    poolAll(ballList);
    BaseScene::onExitEnd();  // stops every delay the scene started and destroys the scene
}

// --- Units ----------------------------------------------------------------------------------------

BaseUnit* GameScene::takeUnit(const std::string& address, const BaseDataPtr& data, engine::Object* parent) {
    if (exiting_) return nullptr;
    if (!Game::resMgr->hasPrefab(address)) {
        // Named once per run, also when the preload named it already.
        Game::resMgr->reportMissing(address, "GameScene: no loaded template '" + address + "'; the battle goes on without it");
        return nullptr;
    }
    return Game::unitMgr->getUnit(address, data, parent);
}

BulletUnit* GameScene::addBullet(const BulletDataPtr& data) {
    if (!data || !data->tableData) return nullptr;
    auto* bullet = engine::cachedCast<BulletUnit>(takeUnit(data->tableData->prefab, data));
    if (bullet) append(bulletList, bullet);
    return bullet;
}

void GameScene::removeBullet(BulletUnit* bullet) {
    swapOut(bulletList, bullet);
    pool(bullet);
}

void GameScene::addEmitter(const EmitterDataPtr& data) {
    if (!data) return;
    if (!data->tableData) {
        // A design-data gap (an action may name an emitter the table lacks): skipped, told once.
        if (missingTemplates_.insert("emitter row " + std::to_string(data->id)).second)
            engine::Log::warning("GameScene: no emitter row " + std::to_string(data->id) + "; such shots are skipped");
        return;
    }
    if (auto* emitter = dynamic_cast<EmitterUnit*>(takeUnit(data->tableData->prefab, data))) append(emitterList, emitter);
}

void GameScene::removeEmitter(EmitterUnit* emitter) {
    swapOut(emitterList, emitter);
    pool(emitter);
}

void GameScene::addWarn(const std::shared_ptr<WarnData>& data) {
    if (!data || !data->tableData) return;
    if (BaseUnit* warn = takeUnit("Warn_" + std::to_string(data->tableData->type), data)) append(unitList, warn);
}

void GameScene::addEffect(const std::shared_ptr<EffectData>& data) {
    if (!data) return;
    if (BaseUnit* effect = takeUnit(effectAddress(data->id), data)) append(unitList, effect);
}

void GameScene::removeUnit(BaseUnit* unit) {
    swapOut(unitList, unit);
    pool(unit);
}

bool GameScene::holdEffect(EffectUnit& effect) {
    if (exiting_) return false;
    const std::int64_t from = time().frameCount() + 1;
    if (cohorts_.empty() || cohorts_.back().fromFrame != from || cohorts_.back().age != effect.nowLifeTime) {
        EffectCohort& cohort = cohorts_.emplace_back();
        cohort.fromFrame = from;
        cohort.age = effect.nowLifeTime;
        if (!spareCohorts_.empty()) {
            cohort.effects = std::move(spareCohorts_.back());
            spareCohorts_.pop_back();
        }
    }
    std::vector<HeldEffect>& effects = cohorts_.back().effects;
    effect.heldTicket_ = ++lastTicket_;
    const float lifeTime = effect.lifeTime_;
    auto at = std::upper_bound(effects.begin(), effects.end(), lifeTime,
                               [](float life, const HeldEffect& e) { return life < e.lifeTime; });
    effects.insert(at, HeldEffect{&effect, effect.heldTicket_, lifeTime});
    return true;
}

void GameScene::update() {
    if (cohorts_.empty()) return;
    const std::int64_t frame = time().frameCount();
    const float dt = time().deltaTime();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cohorts_.size(); ++i) {
        EffectCohort& cohort = cohorts_[i];
        if (cohort.fromFrame <= frame) {
            cohort.age += dt;
            while (cohort.next < cohort.effects.size() && cohort.age >= cohort.effects[cohort.next].lifeTime)
                leaving_.push_back(std::move(cohort.effects[cohort.next++]));
        }
        if (cohort.next == cohort.effects.size()) {
            cohort.effects.clear();
            spareCohorts_.push_back(std::move(cohort.effects));
            continue;
        }
        if (kept != i) cohorts_[kept] = std::move(cohort);
        ++kept;
    }
    cohorts_.erase(cohorts_.begin() + static_cast<std::ptrdiff_t>(kept), cohorts_.end());
    if (leaving_.empty()) return;
    std::sort(leaving_.begin(), leaving_.end(), [](const HeldEffect& a, const HeldEffect& b) { return a.ticket < b.ticket; });
    for (std::size_t i = 0; i < leaving_.size(); ++i) {
        warmLeaving(i);
        const HeldEffect& held = leaving_[i];
        // One taken out meanwhile (or taken out and taken again) is not this count's any more.
        if (EffectUnit* effect = held.unit.get(); effect && effect->heldTicket_ == held.ticket) effect->leave();
    }
    leaving_.clear();
}

void GameScene::warmLeaving(std::size_t i) const {
    // Giving an effect back reads its handle, its unit, its object, the object's lists, its
    // components and children and its slot among its parent's children: each found through the
    // one before, and all of it cold after the effect's second on the field. The frame's leavers
    // are known before the first goes, so each give-back moves those after it one step further
    // along that road, a few places apart: what a step asks for has a few give-backs' time to
    // come before the next step reads it. A unit is read only once its handle says it lives.
    const std::size_t n = leaving_.size();
    const auto unit = [&](std::size_t ahead) -> const EffectUnit* {
        return i + ahead < n ? leaving_[i + ahead].unit.get() : nullptr;
    };
    if (i + 16 < n) leaving_[i + 16].unit.prefetchTarget();
    if (const EffectUnit* e = unit(10)) {
        const char* o = reinterpret_cast<const char*>(e->objectPtr());
        for (std::size_t line = 0; line < sizeof(engine::Object); line += 64) engine::prefetch(o + line);
    }
    if (const EffectUnit* e = unit(5)) {
        e->object().prefetchLists();
        e->object().prefetchPlaceInParent();
    }
    if (const EffectUnit* e = unit(2)) {
        e->object().prefetchComponents();
        e->object().prefetchChildren();
    }
}

void GameScene::addNumText(int num, engine::Vec3 pos, bool isCrit, const std::string& camp) {
    if (Game::dataMgr->nativeData->hideText) return;
    engine::CameraView view;
    if (CameraFollow* camera = CameraFollow::main())
        if (auto* cam = camera->camera()) view = cam->view();
    const engine::Vec2 screen = view.worldToCanvas({pos.x, pos.y, 0.0f});
    Root* root = Game::root.get();
    engine::Object* layer = root ? root->textRoot.get() : nullptr;
    auto* number = engine::cachedCast<NumUnit>(takeUnit(TUnit::NumUnit, DamageData::create(num, isCrit, camp), layer));
    if (!number) return;
    auto& random = engine::Random::shared();
    const float dx = static_cast<float>(random.range(-30, 30));
    const float dy = static_cast<float>(random.range(-30, 30));
    number->placeAt({screen.x + dx, screen.y + 120.0f + dy, 0.0f});
    append(numList, number);
}

void GameScene::removeNumText(NumUnit* num) {
    swapOut(numList, num);
    pool(num);
}

void GameScene::removeDrop(DropUnit* drop) {
    eraseFirst(dropList, drop);
    pool(drop);
}

void GameScene::removeHeart(HeartUnit* heart) {
    eraseFirst(heartList, heart);
    pool(heart);
}

void GameScene::removeBall(DropBallUnit* ball) {
    eraseFirst(ballList, ball);
    pool(ball);
}

// --- Services ---------------------------------------------------------------------------------------

BattleUnit* GameScene::getTarget(const std::string& camp, float maxDis) const {
    HeroUnit* h = hero.get();
    if (camp == TCamp::monster) return h && !h->isDie ? h : nullptr;
    if (camp != TCamp::hero || !h || !h->center) return nullptr;
    const engine::Vec3 from = h->center->transform().position();
    BattleUnit* best = nullptr;
    float bestDistance = maxDis;
    for (const auto& ref : monsterList) {
        MonsterUnit* m = ref.get();
        if (!m || m->isDie || !m->object().activeInHierarchy() || !m->center) continue;
        const float d = (m->center->transform().position() - from).length();
        if (d < bestDistance) {
            bestDistance = d;
            best = m;
        }
    }
    return best;
}

std::shared_ptr<Countdown> GameScene::delay(float seconds, std::function<void()> action) {
    auto timer = trackTimer(Game::timer->Countdown(this, seconds));
    timer->OnFinish(std::move(action));
    timer->Launch();
    return timer;
}

void GameScene::readFields(engine::FieldReader& reader) {
    reader.part("infoMod", infoMod);
    reader.part("joyMod", joyMod);
}
