/*
 * Holds the state of one battle run: its chapter or floor, its waves, the skill cards on offer and
 * the loot. init picks the rows, fills the preload list, then sets wave 1 and the first offer;
 * waveFinish moves on through setWave until totalWave is reached. Cards are drawn from
 * skillPoolDic into chooseSkillList, and a chosen one moves to hasSkillList while its skill leaves
 * the pool. Item drops wait in tempDropList until pickAllDrop adds them to the totals from which
 * the battle's end pays.
 */
#include "data/player/GameData.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/tags/TLog.h"
#include "app/util/DataTool.h"
#include "app/util/WeightedRandom.h"
#include "data/player/BattleData.h"
#include "data/player/DataMgr.h"
#include "data/player/LogData.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/combat/EMonsterType.h"
#include "data/tables/combat/EWaveType.h"
#include "data/tables/progress/EItemType.h"
#include "data/tables/progress/EMaterialType.h"
#include "data/tables/progress/EResType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr int kOfferSize = 3;
constexpr int kSuperQuality = 5;
constexpr int kTopOfferedQuality = 6;
// Relative weights: a liked skill is twice as likely as a plain one. With one liked and two plain
// skills left, it holds 200 of 400, a half.
constexpr double kLikedWeight = 200.0;
constexpr double kPlainWeight = 100.0;

engine::Random& rng() { return engine::Random::shared(); }

// Looked up anew at each call, so it follows nowStage and not the chapter drawn for a tower or
// endless run.
const TStage* adventureStage() { return TableData::getTStageData(Game::dataMgr->modAdvData->nowStage); }

}  // namespace

std::shared_ptr<GameData> GameData::create(eGameType type) {
    auto data = std::make_shared<GameData>();
    data->type = type;
    data->init();
    return data;
}

void GameData::init() {
    DataMgr& dm = *Game::dataMgr;
    const NativeData& d = *dm.nativeData;

    // The hero's own skill is active from the start once the level is reached; it does not come
    // from the pool and is not offered through it here.
    if (const HeroDataPtr* hero = dm.modRoleData->heroDic.find(d.nowHero);
        hero && *hero && (*hero)->skillData && (*hero)->level >= TConstant::heroSkillUnlockLevel)
        hasSkillList.push_back((*hero)->skillData);
    // The quality 1 given here is only a placeholder: randomSkill makes new cards from the
    // saveData with a quality of their own.
    for (const auto& [id, saved] : d.ownSkillDic)
        if (saved) skillPoolDic.set(id, SkillData::create(saved, 1));

    switch (type) {
        case eGameType::stage:
            stageData = TableData::getTStageData(dm.modAdvData->nowStage);
            if (stageData) {
                totalWave = stageData->wave;
                trapAttackUp = stageData->attackRatio;
            }
            break;
        case eGameType::tower: {
            // The floor row rules waves, time and strength, while the drawn chapter lends its map,
            // traps and monster lists.
            towerData = TableData::getTTowerData(d.towerFloor);
            // The tower never borrows the last chapter's map.
            const int top = d.maxStage >= TConstant::maxStageCount ? TConstant::maxStageCount - 1 : d.maxStage;
            // The upper bound is exclusive: with top 4 the draw gives chapters 1 to 4.
            stageData = TableData::getTStageData(rng().range(1, top + 1));
            if (towerData) {
                totalWave = towerData->wave;
                battleTime = towerData->time;
                trapAttackUp = towerData->attackRatio;
            }
            break;
        }
        case eGameType::endless:
            stageData = TableData::getTStageData(rng().range(1, d.maxStage + 1));
            totalWave = TConstant::endlessMaxWave;
            // Traps strike as hard as in the drawn chapter's own stage battles.
            if (stageData) trapAttackUp = stageData->attackRatio;
            break;
    }
    // Leaving here sets no wave and draws no offer, so waveFinish reports the end of the run at
    // its first call.
    if (!stageData || (type == eGameType::tower && !towerData)) {
        engine::Log::error("battle run: no chapter or floor row for this run");
        return;
    }

    map = stageData->prefab;
    preloadList.push_back(map);
    if (stageData->tarpGroupCount > 0) {
        // Groups count from 0: chapter 3 with two groups gives TrapGroup_3_0 or TrapGroup_3_1.
        trap = "TrapGroup_" + std::to_string(stageData->id) + "_" +
               std::to_string(rng().range(0, stageData->tarpGroupCount));
        preloadList.push_back(trap);
    }
    eliteList = stageData->eliteArr;
    normalList = stageData->monsterArr;
    // An id in both lists adds its prefab twice; an id without a row adds nothing.
    for (const auto* list : {&eliteList, &normalList})
        for (int id : *list)
            if (const TMonster* row = TableData::getTMonsterData(id)) preloadList.push_back(row->prefab);

    // Comes after the rows and monster lists are in place, since setWave composes the wave from
    // them.
    setWave(1);
    randomSkill(false);
}

// Multiplies the chapter's or floor's ratios by the wave's: 1.5 and 1.2 give an hpUp of 1.8.
// Without a wave row or a chapter, the previous ratios stay.
void GameData::setWave(int wave) {
    waveData = WaveData::create(wave);
    const TWave* row = waveData->tableData;
    if (!row || !stageData) return;
    int budget = row->monsterPower;
    if (type == eGameType::tower && towerData) {
        // The floor's budget replaces the wave's own, so it is the same for each monster wave of
        // that floor.
        budget = towerData->monsterPower;
        hpUp = towerData->hpRatio * row->hpRatio;
        attackUp = towerData->attackRatio * row->attackRatio;
    } else {
        hpUp = stageData->hpRatio * row->hpRatio;
        attackUp = stageData->attackRatio * row->attackRatio;
    }
    // Other wave types keep the ratios set above but get no monsters composed here.
    if (row->type != static_cast<int>(EWaveType::monster)) return;
    waveData->composeMonsters(budget, eliteList, normalList, type == eGameType::stage);
}

// True means the run is over; false means the next wave is already set. With totalWave 10,
// finishing wave 9 sets wave 10, and finishing that returns true with waveData still on 10, where
// stageEnd reads it.
bool GameData::waveFinish() {
    if (!waveData || waveData->wave >= totalWave) return true;
    setWave(waveData->wave + 1);
    return false;
}

// Draws a new offer without touching the pool: list holds copies of the pointers, and erasing from
// it only keeps a skill from appearing twice in one offer. With fewer than three skills left the
// offer is shorter, and with none it is empty.
void GameData::randomSkill(bool isSuper) {
    std::vector<SkillDataPtr> list;
    for (const auto& [id, skill] : skillPoolDic) list.push_back(skill);
    engine::Random shuffleRand(rng().nextU32());
    DataTool::Shuffle(list, shuffleRand);
    chooseSkillList.clear();

    // New players (their first run and the first offer of the second) and re-rolls never see
    // quality 1; quality 7 is never offered.
    const int lowest = Game::dataMgr->nativeData->advCount < 2 || isSuper ? 2 : 1;
    WeightedRandom<int> qualities(rng().nextU32());
    for (const TQuality& q : TableData::TQualityArr)
        if (q.id >= lowest && q.id <= kTopOfferedQuality) qualities.AddEntry(q.id, q.skillWeight);

    const int cards = std::min<int>(kOfferSize, static_cast<int>(list.size()));
    // A super offer has one card of quality 5 in a random slot; -1 matches no slot, so in other
    // offers each quality is rolled.
    const int superSlot = isSuper && cards > 0 ? rng().range(0, cards) : -1;
    for (int slot = 0; slot < cards; ++slot) {
        // Made anew for each slot, because the weights are tied to list indexes and the erase
        // below shifts them.
        WeightedRandom<std::size_t> pick(rng().nextU32());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& saved = list[i]->saveData;
            pick.AddEntry(i, saved && saved->isLike ? kLikedWeight : kPlainWeight);
        }
        const std::size_t chosen = pick.GetRandom();
        const int quality = slot == superSlot ? kSuperQuality : qualities.GetRandom();
        chooseSkillList.push_back(SkillData::create(list[chosen]->saveData, quality));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

void GameData::chooseSkill(const SkillDataPtr& data) {
    if (!data || !data->saveData) return;
    hasSkillList.push_back(data);
    // Must come before the next offer is drawn, or the skill just taken could turn up in it again.
    skillPoolDic.erase(data->saveData->id);
    RuleHelpers::sendLog(LogChooseSkillData::create(TLog::chooseSkill, data->saveData->id,
                                                    data->skillData ? data->skillData->name : "", data->quality));
    // Stays last: it clears chooseSkillList, and data may refer to an entry of that list.
    randomSkill(false);
}

void GameData::getAllSkill() {
    for (const auto& card : chooseSkillList) {
        if (!card || !card->saveData) continue;
        hasSkillList.push_back(card);
        skillPoolDic.erase(card->saveData->id);
    }
    // Waits until the loop is done, since it clears the list being walked. Unlike chooseSkill,
    // this path sends no log.
    randomSkill(false);
}

std::vector<ItemDataPtr> GameData::dropItem(const BattleData& monster) {
    std::vector<ItemDataPtr> drops;
    const TMonster* row = monster.monsterTableData;
    if (type == eGameType::tower || !row) return drops;
    // One record per coin: gold 5 gives five drops of 1 each, which pickAllDrop adds up again.
    for (int i = 0; i < row->gold; ++i) drops.push_back(ItemData::createRes(static_cast<int>(EResType::gold), 1));
    // A miniType of {1, 3} drops three crystals; any other first value drops none.
    if (row->miniType.size() >= 2 && row->miniType[0] == 1)
        for (int i = 0; i < row->miniType[1]; ++i)
            drops.push_back(ItemData::createRes(static_cast<int>(EResType::crystal), 1));
    if (waveData && waveData->tableData && stageData) {
        if (auto equip = rollEquipDrop(*waveData->tableData, stageData->goodEquipRate)) drops.push_back(equip);
        // The stone count follows the adventure's selected chapter, not the run's.
        const TStage* selected = adventureStage();
        if (auto stones = rollStoneDrop(*waveData->tableData, selected ? selected->stoneDropNum : 0.0f))
            drops.push_back(stones);
    }
    // Both lists point to the same records, so a change to one of them shows in the returned list
    // too.
    tempDropList.insert(tempDropList.end(), drops.begin(), drops.end());
    return drops;
}

std::vector<HeartDataPtr> GameData::dropHeart(const BattleData& monster) {
    std::vector<HeartDataPtr> hearts;
    if (!monster.monsterTypeData) return hearts;
    for (const auto& drop : monster.monsterTypeData->heartDrop) {
        // An entry holds, in order, the heart id, the chance and the two bounds of the count;
        // shorter entries are skipped. The values are floats, so the id and bounds are rounded up
        // to ints.
        if (drop.size() < 4 || !rng().chance(drop[1])) continue;
        const int count = rng().range(static_cast<int>(std::ceil(drop[2])), static_cast<int>(std::ceil(drop[3])));
        const int heartId = static_cast<int>(std::ceil(drop[0]));
        for (int i = 0; i < count; ++i) hearts.push_back(HeartData::create(heartId));
    }
    return hearts;
}

// Gives at most one ball, and only for elites. Unlike dropItem, it has no exception for the tower.
std::vector<DropBallDataPtr> GameData::dropBall(const BattleData& monster) {
    std::vector<DropBallDataPtr> balls;
    if (!monster.monsterTypeData || monster.monsterTypeData->id != static_cast<int>(EMonsterType::elite)) return balls;
    if (rng().value() < TConstant::ballDropRatio && !TableData::TDropBallArr.empty())
        balls.push_back(DropBallData::create(RuleHelpers::pickUniform(TableData::TDropBallArr).id));
    return balls;
}

void GameData::pickAllDrop() {
    int goldSum = 0;
    int crystalSum = 0;
    for (const auto& item : tempDropList) {
        if (!item) continue;
        switch (static_cast<EItemType>(item->type)) {
            case EItemType::res:
                // The item counts are added up as ints first, so the gold ratio below is applied
                // once to the whole sum and not to each coin.
                if (item->id == static_cast<int>(EResType::gold)) goldSum = RuleHelpers::add(goldSum, item->num);
                if (item->id == static_cast<int>(EResType::crystal)) crystalSum = RuleHelpers::add(crystalSum, item->num);
                break;
            // Equipment stays piece by piece, while materials of one id are merged into a single
            // stack.
            case EItemType::equip: dropEquipList.push_back(item); break;
            case EItemType::material: mergeMaterial(dropMaterialDic, item); break;
            default: break;
        }
    }
    // Gold follows the adventure's selected chapter and the tower's current floor.
    const TStage* selected = adventureStage();
    const TTower* floor = Game::dataMgr->modChaData->towerData();
    // Without a selected chapter the ratio is 0 and the gold pays nothing; without a floor row
    // only the bonus is lost.
    const float goldRatio = selected ? selected->goldRatio : 0.0f;
    const float goldUp = floor ? floor->advGoldUp : 0.0f;
    // With 40 gold, a ratio of 1.5 and a bonus of 0.2 this adds 40 * 1.5 * 1.2 = 72. The total is
    // a float, so fractions carry over between calls; crystals get no ratio.
    battleGold += static_cast<float>(goldSum) * goldRatio * (1.0f + goldUp);
    battleCrystal += static_cast<float>(crystalSum);
    // Emptied so that the next call does not count the same drops again.
    tempDropList.clear();
}

// Returns 0 when no material has the type, which rollStoneDrop takes as no drop.
int GameData::getRandomMaterial(int materialType) {
    std::vector<int> ids;
    for (const TMaterial& row : TableData::TMaterialArr)
        if (row.type == materialType) ids.push_back(row.id);
    return ids.empty() ? 0 : RuleHelpers::pickUniform(ids);
}

ItemDataPtr GameData::rollEquipDrop(const TWave& wave, float goodEquipRate) {
    // The negated comparison also gives no drop when the ratio is not a number.
    if (!(rng().value() < wave.equipDropRatio)) return nullptr;
    const auto& pool = Game::dataMgr->equipPoolList;
    if (pool.empty()) {
        engine::Log::warning("drop: the equipment pool is empty");
        return nullptr;
    }
    const int id = RuleHelpers::pickUniform(pool);
    // A second, independent roll: below goodEquipRate the piece is created with 2, otherwise with
    // 1.
    return ItemData::createEquip(id, rng().value() < goodEquipRate ? 2 : 1);
}

ItemDataPtr GameData::rollStoneDrop(const TWave& wave, float stoneDropNum) {
    if (!(rng().value() < wave.stoneDropRatio)) return nullptr;
    const int id = getRandomMaterial(static_cast<int>(EMaterialType::scroll));
    if (id == 0) return nullptr;
    // Draws between half and the full number, then rounds up: with stoneDropNum 4, a draw of 2.3
    // gives 3 stones.
    const int count = static_cast<int>(std::ceil(rng().range(stoneDropNum * 0.5f, stoneDropNum)));
    return ItemData::createMaterial(id, count);
}

// The first item of an id is stored itself, not copied, and later ones are added to its num. That
// record therefore grows wherever else it is held, such as in the list dropItem returned.
void GameData::mergeMaterial(OrderedMap<int, ItemDataPtr>& dic, const ItemDataPtr& item) {
    if (!item) return;
    if (ItemDataPtr* kept = dic.find(item->id); kept && *kept)
        (*kept)->num = RuleHelpers::add((*kept)->num, item->num);
    else
        dic.set(item->id, item);
}
