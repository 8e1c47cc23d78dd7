/*
 * Rolls and sells skill boxes, unlocks orb skills chapter by chapter and raises their levels with
 * orbs. initSaveData comes first: it builds the live skills and boxes from the save record.
 * NativeData::updateOwnSkillList stores fresh copies, so after one such call the live skills and
 * the record are separate objects, and each later change of level or exp needs that call again.
 * Levelling and buying a box repeat their check before they change anything.
 */
#include "data/player/ModSkillData.h"

#include "app/Game.h"
#include "app/tags/TLog.h"
#include "app/util/WeightedRandom.h"
#include "data/player/DataMgr.h"
#include "data/player/LogData.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "engine/core/Random.h"

namespace {

NativeData& record() { return *Game::dataMgr->nativeData; }

// Price of the next box of the day (0 when the table has no such row).
int nextBoxPrice() {
    // Rows are looked up by purchase number, from 1: after two paid boxes today the count is 2 and
    // row 3 sets the price.
    const TSkillBuy* row = TableData::getTSkillBuyData(record().daySkillBoxBuyCount + 1);
    return row ? row->crystal : 0;
}

}  // namespace

std::unique_ptr<ModSkillData> ModSkillData::create() { return std::make_unique<ModSkillData>(); }

void ModSkillData::initSaveData() {
    likeSkillCount = 0;
    ownSkillDic.clear();
    for (const auto& [id, saved] : record().ownSkillDic) {
        ownSkillDic.set(id, SkillData::create(saved, 1));
        if (saved->isLike) ++likeSkillCount;
    }
    skillBoxList.clear();
    // A new record has no boxes, and the repairs at load empty a list that is not three usable
    // ones.
    if (record().skillBoxList.empty()) {
        refreshSkillBoxList();
        return;
    }
    for (const auto& box : record().skillBoxList) skillBoxList.push_back(SkillBoxData::create(box->id, box->element));
}

void ModSkillData::refreshSkillBoxList() {
    auto& rand = engine::Random::shared();
    WeightedRandom<int> boxes(rand.nextU32());
    for (const TBox& box : TableData::TBoxArr) boxes.AddEntry(box.id, box.weight);
    skillBoxList.clear();
    for (int i = 0; i < 3; ++i) {
        const int id = boxes.GetRandom();
        // The upper bound is exclusive, so the element is 1 to 5.
        const int element = rand.range(1, 6);
        skillBoxList.push_back(SkillBoxData::create(id, element));
    }
    std::vector<std::shared_ptr<SaveBoxData>> saved;
    for (const auto& box : skillBoxList) saved.push_back(SaveBoxData::create(box->id, box->element));
    record().updateSkillBoxList(saved);
}

// With unlockSkillStage 3 and maxStage 5, one call moves the stage to 4 and adds only the skills
// of stage 4; stage 5 takes a second call.
bool ModSkillData::unlockSkill() {
    NativeData& d = record();
    if (d.unlockSkillStage >= d.maxStage) return false;
    d.addUnlockSkillStage();
    bool added = false;
    for (const TSkill& skill : TableData::TSkillArr) {
        // A skill already owned keeps its level and orbs.
        if (skill.type != 1 || skill.unLockStage != d.unlockSkillStage || ownSkillDic.contains(skill.id)) continue;
        ownSkillDic.set(skill.id, SkillData::create(SaveSkillData::create(skill.id, 1, 0, false), 1));
        added = true;
    }
    d.updateOwnSkillList(ownSkillDic);
    return added;
}

int ModSkillData::checkUpSkill(const SkillData& data) const {
    if (!data.saveData || !data.expData || data.saveData->level >= TConstant::skillMaxLevel) return 1;
    if (data.saveData->exp < data.expData->exp) return 2;
    return 0;
}

int ModSkillData::upSkill(SkillData& data) {
    if (int code = checkUpSkill(data)) return code;
    // Taken before the level changes and updateData runs. Surplus orbs carry over: 12 exp against
    // a need of 10 leaves 2.
    const int need = data.expData->exp;
    data.saveData->level += 1;
    data.saveData->exp -= need;
    data.updateData();
    record().updateOwnSkillList(ownSkillDic);
    RuleHelpers::sendLog(LogSkillLevelUpData::create(TLog::skillLevelUp, data.saveData->id,
                                                     data.skillData ? data.skillData->name : "", data.saveData->level));
    return 0;
}

void ModSkillData::setSkillIsLike(SkillData& data, bool isLike) {
    // The count moves whatever the mark was before, so call this only when the mark really
    // changes.
    likeSkillCount += isLike ? 1 : -1;
    if (data.saveData) record().setSkillIsLike(*data.saveData, isLike);
}

void ModSkillData::refreshSkillBox() {
    refreshSkillBoxList();
    NativeData& d = record();
    d.isFreeRefreshSkillBox = true;
    d.skillBoxRefreshCount = RuleHelpers::add(d.skillBoxRefreshCount, 1);
    NativeData::isSave = true;
}

int ModSkillData::checkBuySkillBox(const SkillBoxData&) const {
    const NativeData& d = record();
    if (d.isFreeRefreshSkillBox) return 0;
    // The cast comes before the subtraction, so an empty table gives -1 and refuses a paid box
    // instead of wrapping to a huge limit.
    if (d.daySkillBoxBuyCount >= static_cast<int>(TableData::TSkillBuyArr.size()) - 1) return 1;
    if (d.crystalNum < nextBoxPrice()) return 2;
    return 0;
}

std::vector<ItemDataPtr> ModSkillData::buySkillBox(const SkillBoxData& box) {
    std::vector<ItemDataPtr> orbs;
    if (checkBuySkillBox(box) != 0 || !box.boxData) return orbs;
    NativeData& d = record();
    // Must be read before addBuyTimes, which would move the lookup on to the following row.
    const int price = nextBoxPrice();

    std::vector<int> candidates;  // orbs of the owned skills of the box's element
    for (const auto& [id, skill] : ownSkillDic)
        if (skill->skillData && skill->skillData->element == box.element) candidates.push_back(skill->skillData->scrollId);
    auto& rand = engine::Random::shared();
    // Orbs are drawn with repeats, so one skill can get several from a box.
    for (int i = 0; i < box.boxData->dropCount && !candidates.empty(); ++i) {
        const int orb = candidates[static_cast<std::size_t>(rand.range(0, static_cast<int>(candidates.size())))];
        auto item = ItemData::createMaterial(orb, 1);
        orbs.push_back(item);
        if (item->matTypeParam.empty()) continue;
        // The orb's first parameter is the id of the skill it feeds; each orb adds 1 exp.
        if (SkillDataPtr* owner = ownSkillDic.find(item->matTypeParam[0]); owner && (*owner)->saveData)
            (*owner)->saveData->exp = RuleHelpers::add((*owner)->saveData->exp, item->num);
    }
    if (!d.isFreeRefreshSkillBox) {
        d.addBuyTimes();
        d.changePlayerCrystal(-price);
    }
    d.isFreeRefreshSkillBox = false;
    NativeData::isSave = true;
    d.updateOwnSkillList(ownSkillDic);
    RuleHelpers::sendLog(LogSkillBuyBoxData::create(TLog::skillBuyBox, box.id, box.element));
    // Comes last because it clears skillBoxList, which may release the very box passed in; box
    // must not be read after this.
    refreshSkillBoxList();
    return orbs;
}
