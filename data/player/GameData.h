#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/event/BaseData.h"
#include "data/player/DropBallData.h"
#include "data/player/HeartData.h"
#include "data/player/ItemData.h"
#include "data/player/OrderedMap.h"
#include "data/player/SkillData.h"
#include "data/player/WaveData.h"
#include "data/player/eGameType.h"

struct TStage;
struct TTower;
struct TWave;
class BattleData;

// The record of one battle run (DataMgr::gameData): made by DataMgr::enterBattle and kept until
// the next run replaces it. It holds the run's chapter or floor, the current wave and its
// monsters, the difficulty factors monster and trap statistics read, the skill pool and offers,
// and the drops and totals that DataMgr::battleEnd turns into rewards. Main thread only.
//
// Calling order in a battle: create (the first wave and the first offer exist at once); before
// each wave the skill choice shows chooseSkillList (hasSkillOffer false: skip the choice and
// start the wave); each kill calls dropItem, dropHeart and dropBall; a cleared wave calls
// pickAllDrop, then waveFinish; the revive calls battleRelife.
class GameData : public BaseData {
public:
    eGameType type = eGameType::stage;
    OrderedMap<int, SkillDataPtr> skillPoolDic;  // skills that can still be offered, by id
    std::vector<SkillDataPtr> chooseSkillList;   // the current offer: up to three distinct skills
    std::vector<SkillDataPtr> hasSkillList;      // taken, in order; the hero's own skill first
    bool isRelife = false;  // the run's one revive is used
    bool isRandom = false;  // the free re-roll is used (set by the skill choice)
    int totalWave = 0;
    const TStage* stageData = nullptr;  // the run's chapter (tower runs: the drawn map chapter)
    WaveDataPtr waveData;               // the current wave
    const TTower* towerData = nullptr;  // tower runs: the floor being climbed
    float battleGold = 0.0f;            // picked up so far, already multiplied
    float battleCrystal = 0.0f;
    int battleTime = 0;                 // tower runs: seconds left, counted down by the scene
    std::vector<ItemDataPtr> dropEquipList;        // equipment picked up, in order
    OrderedMap<int, ItemDataPtr> dropMaterialDic;  // materials picked up, merged by id
    std::vector<ItemDataPtr> tempDropList;         // dropped in the current wave, not yet collected
    float hpUp = 0.0f;          // hp factor of the current wave's monsters
    float attackUp = 0.0f;      // attack factor of the current wave's monsters
    float trapAttackUp = 0.0f;  // trap emitters' attack factor
    std::vector<int> eliteList;   // the chapter's elites
    std::vector<int> normalList;  // the chapter's normal monsters
    std::string map;   // map template
    std::string trap;  // trap-group template; empty when the chapter has none
    std::vector<std::string> preloadList;  // templates the scene loads before the battle starts

    // A new run of this type, set up with its first wave and its first offer.
    static std::shared_ptr<GameData> create(eGameType type);
    void init();

    // Makes the wave's record, sets its factors and composes its monsters.
    void setWave(int wave);
    // True when the finished wave was the last (the wave stays); otherwise the next wave is set.
    bool waveFinish();

    // Rolls a new offer of up to three distinct skills from the pool, liked skills twice as
    // likely. A super offer (the re-roll) has exactly one quality-5 card in a random slot. With
    // fewer than three skills left the offer holds what remains; with none it is empty.
    void randomSkill(bool isSuper);
    // False when the pool has run dry: the battle skips the skill choice.
    bool hasSkillOffer() const { return !chooseSkillList.empty(); }
    // Takes one card (sends telemetry) / every card of the offer, then rolls the next offer.
    void chooseSkill(const SkillDataPtr& data);
    void getAllSkill();
    void battleRelife() { isRelife = true; }

    // The item drops of a killed monster (none in the tower), also kept in tempDropList.
    std::vector<ItemDataPtr> dropItem(const BattleData& monster);
    // The hearts of a killed monster; every game type.
    std::vector<HeartDataPtr> dropHeart(const BattleData& monster);
    // An elite's buff ball, half of the time.
    std::vector<DropBallDataPtr> dropBall(const BattleData& monster);
    // Moves the current wave's drops into the run's totals.
    void pickAllDrop();

    // Draws shared by battle drops and the quick adventure (shared generator).
    // A material id of this EMaterialType, uniformly; 0 when there is none.
    static int getRandomMaterial(int type);
    // An equipment drop from the equipment pool with the wave's chance; quality 2 with
    // goodEquipRate, else 1. Null when nothing drops.
    static ItemDataPtr rollEquipDrop(const TWave& wave, float goodEquipRate);
    // A stack of rune stones with the wave's chance, ceil(a float in n/2..n) of them. Null when
    // nothing drops.
    static ItemDataPtr rollStoneDrop(const TWave& wave, float stoneDropNum);
    // Adds a material to a merged list: the first item of an id is kept and its count grows.
    static void mergeMaterial(OrderedMap<int, ItemDataPtr>& dic, const ItemDataPtr& item);
};

using GameDataPtr = std::shared_ptr<GameData>;
