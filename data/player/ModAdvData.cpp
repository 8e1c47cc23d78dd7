/*
 * Turns a chapter into rewards in two ways. getStageReward reads the fixed item list of the
 * chapter whose reward is due, while quickAdv builds the waves of nowStage, rolls drops for their
 * monsters and adds up gold and crystals. The quick run hands its sums to stageRewardList, which
 * only puts the list together, and then grants that list through the data manager. Both work on
 * the shared save record in Game::dataMgr, so it must exist before a call is made.
 */
#include "data/player/ModAdvData.h"

#include "app/Game.h"
#include "data/player/DataMgr.h"
#include "data/player/GameData.h"
#include "data/player/ItemData.h"
#include "data/player/RuleHelpers.h"
#include "data/player/WaveData.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "data/tables/TextFormat.h"
#include "data/tables/progress/EResType.h"
#include "data/tables/progress/TText.h"
#include "engine/core/Log.h"

std::unique_ptr<ModAdvData> ModAdvData::create() { return std::make_unique<ModAdvData>(); }

void ModAdvData::initSaveData() { nowStage = Game::dataMgr->nativeData->maxStage; }

RewardDataPtr ModAdvData::getStageReward() {
    DataMgr& dm = *Game::dataMgr;
    NativeData& d = *dm.nativeData;
    const TStage* stage = TableData::getTStageData(d.rewardStage);
    // With maxStage 3 and rewardStage 2, chapter 2 is paid and the counter moves on; at 3 the
    // result is null, because the highest reached chapter does not count as cleared. The row is
    // tested here too, before its reward list is read.
    if (d.rewardStage >= d.maxStage || !stage) return nullptr;
    auto list = dm.createRewardList(ItemData::splitStringToItemList(stage->rewardArr));
    d.addRewardStage();
    return RewardData::create(RuleHelpers::text(TextId::chapterReward), std::move(list));
}

RewardDataPtr ModAdvData::quickAdv() {
    DataMgr& dm = *Game::dataMgr;
    NativeData& d = *dm.nativeData;
    d.addDayQuickAdvCount();
    d.changePlayerPower(-TConstant::stageCostPower, true);
    // Built ahead of the row check because both ways out of the method use it.
    const std::string title = TextFormat::format(RuleHelpers::text(TextId::passedChapter), nowStage);
    const TStage* stage = TableData::getTStageData(nowStage);
    if (!stage) {
        engine::Log::error("quick adventure: no chapter " + std::to_string(nowStage));
        return RewardData::create(title, {});
    }

    // The same waves a battle of the chapter would meet, chests included.
    std::vector<WaveDataPtr> waves;
    // Waves count from 1 up to and including stage->wave. One without a table row gets no monsters
    // and is passed over again when drops are rolled.
    for (int w = 1; w <= stage->wave; ++w) {
        auto wave = WaveData::create(w);
        if (wave->tableData) wave->composeMonsters(wave->tableData->monsterPower, stage->eliteArr, stage->monsterArr, true);
        waves.push_back(std::move(wave));
    }

    int goldSum = 0;
    int crystalSum = 0;
    std::vector<ItemDataPtr> equipList;
    OrderedMap<int, ItemDataPtr> materialDic;
    for (const auto& wave : waves) {
        if (!wave->tableData) continue;
        for (int id : wave->monsterList) {
            const TMonster* monster = TableData::getTMonsterData(id);
            if (!monster) continue;
            goldSum = RuleHelpers::add(goldSum, monster->gold);
            // The size test guards both indexes. A miniType of {1, 5} adds 5 crystals, while {2,
            // 5} adds none.
            if (monster->miniType.size() >= 2 && monster->miniType[0] == 1)
                crystalSum = RuleHelpers::add(crystalSum, monster->miniType[1]);
            // Equipment and stones are rolled once per monster, so a wave of ten known monsters
            // gives ten chances of each; a null result means no drop.
            if (auto equip = GameData::rollEquipDrop(*wave->tableData, stage->goodEquipRate)) equipList.push_back(equip);
            if (auto stones = GameData::rollStoneDrop(*wave->tableData, stage->stoneDropNum))
                GameData::mergeMaterial(materialDic, stones);
        }
    }

    const TTower* floor = dm.modChaData->towerData();
    // Gold stays a float until stageRewardList rounds it: a sum of 200, a ratio of 1.5 and a floor
    // bonus of 0.25 give 375. Without a floor row the last factor is 1.
    const float gold = static_cast<float>(goldSum) * stage->goldRatio * (1.0f + (floor ? floor->advGoldUp : 0.0f));
    auto list = stageRewardList(*stage, gold, static_cast<float>(crystalSum), equipList, materialDic);
    // Has to come before the next line, which moves the list's contents away.
    dm.getReward(list);
    return RewardData::create(title, std::move(list));
}

int ModAdvData::getRandomMaterial(int type) { return GameData::getRandomMaterial(type); }

std::vector<ItemDataPtr> ModAdvData::stageRewardList(const TStage& stage, float gold, float crystal,
                                                     const std::vector<ItemDataPtr>& equipList,
                                                     const OrderedMap<int, ItemDataPtr>& materialDic) {
    std::vector<ItemDataPtr> list;
    // A higher tower floor raises the adventure's experience; single precision, rounded up.
    const TTower* floor = Game::dataMgr->modChaData->towerData();
    const float expUp = floor ? floor->advExpUp : 0.0f;
    // Experience is listed even when it is 0. With 101 experience and a bonus of 0.25, 126.25
    // becomes 127.
    list.push_back(ItemData::createRes(static_cast<int>(EResType::exp),
                                       RuleHelpers::ceilToInt((1.0f + expUp) * static_cast<float>(stage.exp))));
    if (gold > 0.0f) list.push_back(ItemData::createRes(static_cast<int>(EResType::gold), RuleHelpers::floorToInt(gold)));
    if (crystal > 0.0f)
        list.push_back(ItemData::createRes(static_cast<int>(EResType::crystal), RuleHelpers::floorToInt(crystal)));
    // Pointers are copied, so the result shares its item objects with the caller's collections.
    list.insert(list.end(), equipList.begin(), equipList.end());
    for (const auto& [id, item] : materialDic) list.push_back(item);
    return list;
}
