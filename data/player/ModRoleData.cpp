/*
 * Applies the rules for heroes, equipment and materials to live collections and copies each
 * changed collection into the save record. A paid action runs its check, takes the price, changes
 * the level or piece, writes the record and rebuilds the fighter's statistics. Gold is read
 * straight from the record, whereas materials are counted in the live bag, so initSaveData must
 * have filled the collections first. Merging turns three alike into one of the next quality,
 * either for one piece through mergeEquip or for everything in one pass through QuickMerge.
 */
#include "data/player/ModRoleData.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "app/Game.h"
#include "app/tags/TLog.h"
#include "data/player/DataMgr.h"
#include "data/player/LogData.h"
#include "data/player/RuleHelpers.h"
#include "data/tables/TableData.h"
#include "data/tables/progress/EItemType.h"
#include "data/tables/progress/EResType.h"
#include "engine/core/Log.h"

namespace {

constexpr int kHeroBadge = 301;  // the material hero levels are paid with
constexpr int kMaxQuality = 7;

NativeData& record() { return *Game::dataMgr->nativeData; }

// Parts count from 1 and the list from 0, so part 3 reads levels[2]. A part outside the list has
// level 0.
int partLevel(int part) {
    const auto& levels = record().partLevelList;
    return part >= 1 && part <= static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(part - 1)] : 0;
}

const TPlayerLevel* playerLevelRow() { return TableData::getTPlayerLevelData(record().playerLevel); }

}  // namespace

std::unique_ptr<ModRoleData> ModRoleData::create() { return std::make_unique<ModRoleData>(); }

void ModRoleData::initSaveData() {
    const NativeData& d = record();
    heroDic.clear();
    for (auto [id, level] : d.heroDic) heroDic.set(id, HeroData::create(id, level));
    equipDic.clear();
    // Slot i becomes part i + 1. An empty slot is stored as a null piece, which is why readers of
    // equipDic test both the entry and the pointer in it.
    for (std::size_t i = 0; i < d.wearEquipList.size(); ++i) {
        const auto& saved = d.wearEquipList[i];
        equipDic.set(static_cast<int>(i) + 1, saved ? ItemData::createEquip(saved->id, saved->quality) : nullptr);
    }
    equipBagList.clear();
    for (const auto& saved : d.equipBagList) {
        auto item = ItemData::createEquip(saved->id, saved->quality);
        item->isBag = true;
        equipBagList.push_back(item);
    }
    materialBagDic.clear();
    for (auto [id, count] : d.materialBagDic) materialBagDic.set(id, ItemData::createMaterial(id, count));
}

// --- heroes ----------------------------------------------------------------------------------

int ModRoleData::checkHeroLevelUp(const HeroData& data) const {
    const TPlayerLevel* cap = playerLevelRow();
    // Missing table rows are reported like the level cap, and the lines below rely on both rows
    // being there. With a cap of 10, level 9 may still rise and level 10 may not.
    if (!cap || !data.levelData || data.level >= cap->heroMaxLevel) return 1;
    if (getBagMaterialNum(kHeroBadge) < data.levelData->badge) return 2;
    if (record().goldNum < data.levelData->price) return 3;
    return 0;
}

int ModRoleData::heroLevelUp(HeroData& data) {
    if (int code = checkHeroLevelUp(data)) return code;
    // Both costs come from the row of the present level, so they are taken before the level rises
    // and init() runs.
    record().changePlayerGold(-data.levelData->price);
    changeBagMaterial(kHeroBadge, -data.levelData->badge);
    ++data.level;
    data.init();
    record().updateHero(heroDic);
    setHeroAttr();
    RuleHelpers::sendLog(LogRoleHeroLevelUpData::create(TLog::roleHeroLevelUp, data.id,
                                                        data.tableData ? data.tableData->name : "", data.level));
    return 0;
}

void ModRoleData::changeHero(const HeroData& data) {
    record().changeHero(data.id);
    if (auto& fighter = Game::dataMgr->roleData) fighter->changeHero();
}

// The hero's fighter statistics follow every change of heroes, worn pieces and part levels, so
// the role page shows the final attack and hp between battles. Before start-up has made them
// there is nothing to rebuild.
void ModRoleData::setHeroAttr() {
    if (auto& fighter = Game::dataMgr->roleData) fighter->setHeroAttr();
}

// --- wearing ---------------------------------------------------------------------------------

bool ModRoleData::isWorn(const ItemDataPtr& data) const {
    // Compares pointers, so a copy with the same id and quality does not count as worn.
    if (!data || !data->equipData) return false;
    const ItemDataPtr* slot = equipDic.find(data->equipData->part);
    return slot && *slot == data;
}

void ModRoleData::putOnEquip(ItemDataPtr data) {
    auto it = std::find(equipBagList.begin(), equipBagList.end(), data);
    if (!data || !data->equipData || it == equipBagList.end()) return;
    data->isBag = false;
    // Erased before the old piece is taken off: takeOffEquip appends to this same list, which can
    // invalidate the iterator.
    equipBagList.erase(it);
    const int part = data->equipData->part;
    // The slot's pointer is copied because takeOffEquip sets that slot to null while it still
    // needs the piece.
    if (ItemDataPtr* worn = equipDic.find(part); worn && *worn) takeOffEquip(ItemDataPtr(*worn));
    equipDic.set(part, data);
    // takeOffEquip may already have written both lists, but with the slot empty; these writes
    // store the state with the new piece in place.
    record().changeWearEquip(equipDic);
    record().updateBagEquip(equipBagList);
    setHeroAttr();
}

void ModRoleData::takeOffEquip(ItemDataPtr data) {
    if (!isWorn(data)) return;
    // The parameter is its own pointer, so the piece outlives the cleared slot. getItem then puts
    // a fresh object in the bag, so putting on or taking off the old pointer afterwards does
    // nothing.
    equipDic.set(data->equipData->part, nullptr);
    getItem(*data);
    setHeroAttr();
    record().changeWearEquip(equipDic);
}

// --- part levels -----------------------------------------------------------------------------

int ModRoleData::checkEquipLevelUp(const ItemData& data) const {
    if (!data.equipData) return 3;
    const int p = partLevel(data.equipData->part);
    const TPlayerLevel* cap = playerLevelRow();
    // The row of the part's present level holds the price of the next one.
    const TEquipLevel* row = TableData::getTEquipLevelData(p);
    if (!cap || !row || p >= cap->equipMaxLevel) return 3;
    if (record().goldNum < row->gold) return 1;
    const TEquipPart* partRow = TableData::getTEquipPartData(data.equipData->part);
    if (!partRow || getBagMaterialNum(partRow->scrollId) < row->scoll) return 2;
    return 0;
}

int ModRoleData::equipLevelUp(const ItemData& data) {
    if (int code = checkEquipLevelUp(data)) return code;
    const int part = data.equipData->part;
    // The level belongs to the part and not to the piece, so a new piece worn there keeps it. The
    // row pointers used below were proved non-null by the check just above.
    const int p = partLevel(part);
    const TEquipLevel* row = TableData::getTEquipLevelData(p);
    record().changePlayerGold(-row->gold);
    changeBagMaterial(TableData::getTEquipPartData(part)->scrollId, -row->scoll);
    record().addEquipPartLevel(part);
    // p was read before the rise, so the log carries the old level.
    RuleHelpers::sendLog(LogRolePartLeveUpData::create(TLog::roleEquipPartLevelUp, part, p));
    setHeroAttr();
    return 0;
}

int ModRoleData::getEquipMainAttr(const ItemData& data) const {
    if (!data.equipData) return 0;
    const TEquipType* type = TableData::getTEquipTypeData(data.equipData->type);
    // A quality of 0 would wrap to a huge index here; the test below refuses it before q is used.
    const std::size_t q = static_cast<std::size_t>(data.quality - 1);
    if (!type || data.quality < 1 || q >= type->mainArr.size() || q >= type->mainUpArr.size()) return 0;
    // For quality 3 at part level 4, with 50 in mainArr[2] and 6 in mainUpArr[2], the value is 50
    // + 4 * 6 = 74.
    return type->mainArr[q] + partLevel(data.equipData->part) * type->mainUpArr[q];
}

// --- merging ---------------------------------------------------------------------------------

std::vector<ItemDataPtr> ModRoleData::getMergeEquipList(const ItemDataPtr& data) const {
    std::vector<ItemDataPtr> partners;
    if (!data) return partners;
    for (const auto& item : equipBagList) {
        // A merge uses up exactly two partners, so the search stops there.
        if (partners.size() == 2) break;
        if (item != data && item->type == data->type && item->id == data->id && item->quality == data->quality)
            partners.push_back(item);
    }
    return partners;
}

int ModRoleData::checkMergeEquip(const ItemDataPtr& data) const {
    // Tested before partners are counted, so a piece at the top quality gives 1 however many like
    // it are in the bag. A null piece gives 1 as well.
    if (!data || data->quality >= kMaxQuality) return 1;
    const std::size_t partners = mergeCheckPass_ ? static_cast<std::size_t>(mergeCheckPass_->partners(*data))
                                                 : getMergeEquipList(data).size();
    if (partners < 2) return 2;
    return 0;
}

ModRoleData::MergeCheckPass::MergeCheckPass(const ModRoleData& rules) : rules_(rules) {
    // The inner pass leaves its counts empty and does not register itself; checkMergeEquip goes on
    // asking the outer one.
    if (rules.mergeCheckPass_) return;  // a pass inside a pass: the outer one counts
    for (const auto& item : rules.equipBagList) {
        // Counts are kept by kind. The addresses in inBag_ are kept apart so that partners() can
        // tell whether a piece was counted among its own kind.
        ++counts_[{item->type, item->id, item->quality}];
        inBag_.insert(item.get());
    }
    rules.mergeCheckPass_ = this;
    owns_ = true;
}

ModRoleData::MergeCheckPass::~MergeCheckPass() {
    // Only the pass that registered itself clears the pointer, so the end of an inner pass leaves
    // the outer one in force.
    if (owns_) rules_.mergeCheckPass_ = nullptr;
}

int ModRoleData::MergeCheckPass::partners(const ItemData& data) const {
    auto it = counts_.find({data.type, data.id, data.quality});
    const int same = it == counts_.end() ? 0 : it->second;
    // With three alike in the bag, one of them has 3 - 1 = 2 partners, while a worn piece of that
    // kind has all 3. The count is not capped at two as the list from getMergeEquipList is.
    return same - (inBag_.count(&data) ? 1 : 0);
}

int ModRoleData::mergeEquip(ItemDataPtr data) {
    if (int code = checkMergeEquip(data)) return code;
    // Collected before the quality rises, since partners are matched by the quality data has now.
    const auto partners = getMergeEquipList(data);
    ++data->quality;
    // Removes by identity, so further pieces of the same kind stay in the bag.
    std::erase_if(equipBagList, [&](const ItemDataPtr& item) {
        return std::find(partners.begin(), partners.end(), item) != partners.end();
    });
    if (isWorn(data)) setHeroAttr();
    record().changeWearEquip(equipDic);
    record().updateBagEquip(equipBagList);
    RuleHelpers::sendLog(LogRoleEquipMergeData::create(TLog::roleEquipMerge, data->id,
                                                       data->equipData ? data->equipData->name : "", data->quality));
    return 0;
}

// The rule as written - each worn piece once, then one pass of an index over the bag that moves
// on by one after every visit, also when partners before it left - with the partners looked
// up in an index of the bag by kind rather than by a scan per piece, and the record written
// once at the end rather than after every merge. The outcome is the same merge by merge.
int ModRoleData::QuickMerge() {
    using Kind = std::tuple<int, int, int>;  // type, id, quality: what getMergeEquipList matches
    auto kindOf = [](const ItemData& item) { return Kind{item.type, item.id, item.quality}; };
    const std::size_t size = equipBagList.size();
    constexpr std::size_t kWorn = static_cast<std::size_t>(-1);
    // Partners are marked here and not erased during the pass, which keeps the positions stored in
    // byKind valid until the end.
    std::vector<char> gone(size, 0);
    // The set is ordered, so walking it gives the partners in bag order.
    std::map<Kind, std::set<std::size_t>> byKind;  // bag positions still there, by kind
    for (std::size_t i = 0; i < size; ++i)
        if (equipBagList[i]) byKind[kindOf(*equipBagList[i])].insert(i);

    // Merges the piece at bag position self (kWorn for a worn one) with the first two other
    // pieces of its kind in bag order; counts the partners that lay before it.
    auto merge = [&](const ItemDataPtr& piece, std::size_t self, std::size_t& partnersBefore) {
        if (!piece || piece->quality >= kMaxQuality) return false;
        auto same = byKind.find(kindOf(*piece));
        if (same == byKind.end()) return false;
        std::size_t partners[2];
        int found = 0;
        for (std::size_t at : same->second) {
            if (at == self) continue;
            partners[found++] = at;
            if (found == 2) break;
        }
        if (found < 2) return false;
        for (std::size_t at : partners) {
            same->second.erase(at);
            gone[at] = 1;
            if (self != kWorn && at < self) ++partnersBefore;
        }
        // kindOf reads the quality, so the piece leaves its old kind before the rise and is filed
        // under the new one after it. From there it can be a partner for a later piece. A worn
        // piece was never indexed and is not added.
        if (self != kWorn) same->second.erase(self);
        ++piece->quality;
        if (self != kWorn) byKind[kindOf(*piece)].insert(self);
        if (isWorn(piece)) setHeroAttr();
        RuleHelpers::sendLog(LogRoleEquipMergeData::create(TLog::roleEquipMerge, piece->id,
                                                           piece->equipData ? piece->equipData->name : "", piece->quality));
        return true;
    };

    int count = 0;
    // Worn pieces choose first and so take partners ahead of the bag. Each rises by one quality at
    // most, even with four alike in the bag.
    for (const auto& [part, piece] : equipDic) {
        std::size_t ignored = 0;
        if (piece && merge(ItemDataPtr(piece), kWorn, ignored)) ++count;
    }
    std::size_t skip = 0;  // pieces still there that the index passes over, having moved down
    // Take X2, X1, X1, X1, X2, where the digit is the quality. The first finds one partner and
    // stays. The second merges with the two after it and becomes X2. The last then merges with
    // positions 0 and 1, both before it, so the next two remaining pieces are passed over, just as
    // an index into a shrinking list would do.
    for (std::size_t at = 0; at < size; ++at) {
        if (gone[at]) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        std::size_t before = 0;
        if (merge(equipBagList[at], at, before)) {
            ++count;
            skip = before;
        }
    }
    if (count > 0) {
        std::vector<ItemDataPtr> kept;
        kept.reserve(size);
        // Survivors move over in their old order, so only the gaps close.
        for (std::size_t i = 0; i < size; ++i)
            if (!gone[i]) kept.push_back(std::move(equipBagList[i]));
        equipBagList = std::move(kept);
        record().changeWearEquip(equipDic);
    }
    const std::string tip = RuleHelpers::text(count > 0 ? 76 : 77);
    if (showTip)
        showTip(tip);
    else
        engine::Log::info("tip: " + tip);
    record().updateBagEquip(equipBagList);
    // Goes out after the live bag and the record agree, and also when nothing was merged.
    RuleHelpers::sendEvent(EEvent::changeEquip);
    return count;
}

// --- bags ------------------------------------------------------------------------------------

void ModRoleData::sortBag(EBagType type) {
    if (type == EBagType::equip) {
        std::vector<ItemDataPtr> sorted = equipBagList;
        // Two stable sorts, with the stronger key last: quality from high to low, then id from low
        // to high, then the earlier order. Pieces 5 at quality 1, 2 at quality 3 and 1 at quality
        // 1 end up as 2, 1, 5.
        std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a->id < b->id; });
        std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a->quality > b->quality; });
        equipBagList = std::move(sorted);
        record().updateBagEquip(equipBagList);
    } else {
        auto& entries = materialBagDic.entries();
        std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.first < b.first; });
        record().updateBagMaterial(materialBagDic);
    }
}

void ModRoleData::getItem(const ItemData& data) {
    switch (static_cast<EItemType>(data.type)) {
        case EItemType::material:
            if (!data.matData) {
                engine::Log::warning("reward: unknown material " + std::to_string(data.id) + " was not granted");
                return;
            }
            changeBagMaterial(data.id, data.num);
            return;
        case EItemType::equip: {
            if (!data.equipData) {
                engine::Log::warning("reward: unknown equipment " + std::to_string(data.id) + " was not granted");
                return;
            }
            // The bag gets an object of its own, so the item passed in stays separate. Each call
            // adds one piece, whatever data.num says.
            auto piece = ItemData::createEquip(data.id, data.quality);
            piece->isBag = true;
            equipBagList.push_back(piece);
            record().updateBagEquip(equipBagList);
            return;
        }
        case EItemType::res:
            switch (static_cast<EResType>(data.id)) {
                case EResType::gold: record().changePlayerGold(data.num); return;
                case EResType::crystal: record().changePlayerCrystal(data.num); return;
                case EResType::power: record().changePlayerPower(data.num, true); return;
                case EResType::exp: record().changePlayerExp(data.num); return;
            }
            return;
        case EItemType::tool:
        case EItemType::server:
            return;
    }
}

void ModRoleData::changeBagMaterial(int id, int num) {
    ItemDataPtr* entry = materialBagDic.find(id);
    if (num > 0) {
        if (entry && *entry)
            (*entry)->num = RuleHelpers::add((*entry)->num, num);
        else
            materialBagDic.set(id, ItemData::createMaterial(id, num));
    } else if (entry && *entry) {
        (*entry)->num = RuleHelpers::add((*entry)->num, num);
        // Taking 5 or 7 from a count of 5 removes the entry, and getBagMaterialNum then reports 0.
        // A negative num for a material that is not held leaves the bag as it is.
        if ((*entry)->num <= 0) materialBagDic.erase(id);
    }
    record().updateBagMaterial(materialBagDic);
}

int ModRoleData::getBagMaterialNum(int id) const {
    const ItemDataPtr* entry = materialBagDic.find(id);
    return entry && *entry ? (*entry)->num : 0;
}
