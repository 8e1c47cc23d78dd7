#include "data/player/NativeData.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <tuple>

#include "app/Game.h"
#include "app/tags/TLog.h"
#include "app/util/DataTool.h"
#include "app/util/StrTool.h"
#include "app/util/WeightedRandom.h"
#include "data/player/DataMgr.h"
#include "data/player/HeroData.h"
#include "data/player/LogData.h"
#include "data/player/NativeDataCodec.h"
#include "data/player/RuleHelpers.h"
#include "data/player/SkillData.h"
#include "data/tables/TConstant.h"
#include "data/tables/TableData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SaveStore.h"

namespace {

constexpr int kMaxQuality = 7;

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

// Copies the raw text of an unreadable record under a key of its own, never over an earlier
// copy. False when the copy could not be made.
bool keepUnreadable(engine::SaveStore& store, const std::string& text) {
    const std::string base = NativeData::kUnreadablePrefix + std::to_string(DataTool::getSecond());
    for (int n = 0; n < 100; ++n) {
        const std::string key = n == 0 ? base : base + "." + std::to_string(n);
        auto existing = store.load(key);
        if (!existing.ok()) return false;
        if (existing.text) continue;
        if (!store.save(key, text).ok()) return false;
        engine::Log::warning("save record: the unreadable record was kept under \"" + key + "\"");
        return true;
    }
    return false;
}

// Copies the original text of a repaired record under a key of its own and keeps only the
// newest kRepairedCopiesKept such copies. False when the copy could not be made.
bool keepRepairedText(engine::SaveStore& store, const std::string& text) {
    const std::string base = NativeData::kRepairedPrefix + std::to_string(DataTool::getSecond());
    std::string key;
    for (int n = 0; n < 100 && key.empty(); ++n) {
        const std::string candidate = n == 0 ? base : base + "." + std::to_string(n);
        auto existing = store.load(candidate);
        if (!existing.ok()) return false;
        if (!existing.text) key = candidate;
    }
    if (key.empty() || !store.save(key, text).ok()) return false;
    engine::Log::warning("save record: the record as it was before its repairs was kept under \"" + key + "\"");
    // The other copies, oldest first by the seconds in their keys (then by the counter after
    // them). The one just made stays whatever its seconds: a clock set ahead once may have
    // stamped older copies later.
    auto keys = store.keysWithPrefix(NativeData::kRepairedPrefix);
    std::erase(keys, key);
    auto order = [](const std::string& k) {
        const std::string rest = k.substr(NativeData::kRepairedPrefix.size());
        const auto dot = rest.find('.');
        auto number = [](const std::string& t) {
            long long v = 0;
            for (char c : t) {
                if (c < '0' || c > '9' || v > 1'000'000'000'000LL) return -1LL;
                v = v * 10 + (c - '0');
            }
            return v;
        };
        return std::pair{number(rest.substr(0, dot)), dot == std::string::npos ? 0LL : number(rest.substr(dot + 1))};
    };
    std::sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
    while (keys.size() + 1 > static_cast<std::size_t>(NativeData::kRepairedCopiesKept)) {
        (void)store.remove(keys.front());
        keys.erase(keys.begin());
    }
    return true;
}

template <class T>
T clamped(T v, T lo, T hi) {
    return std::clamp(v, lo, hi);
}

// Whole dates compared, year first: a clock set back never makes a date "later".
bool laterDate(int year, int month, int day, int thanYear, int thanMonth, int thanDay) {
    return std::tie(year, month, day) > std::tie(thanYear, thanMonth, thanDay);
}

}  // namespace

std::tm NativeData::earliestDate() {
    std::tm t{};
    t.tm_year = 1 - 1900;
    t.tm_mday = 1;
    return t;
}

// --- loading and saving ----------------------------------------------------------------------

std::unique_ptr<NativeData> NativeData::create(engine::SaveStore* store) {
    auto record = std::make_unique<NativeData>();
    if (!store) {
        engine::Log::error("save record: there is no save store; this run plays on a record that is not saved");
        record->notSaved_ = "there is no save store";
        record->init();
        return record;
    }
    if (std::string reason = store->readOnlyReason(); !reason.empty()) {
        // The player still sees their progress; nothing of this run reaches the disk.
        engine::Log::error("save record: " + reason + "; the record is loaded read-only and this run is not saved");
        record->notSaved_ = reason;
    }
    auto loaded = store->load(kSaveKey);
    if (!loaded.ok()) {
        engine::Log::error("save record: the store could not be read (" + loaded.error +
                           "); this run plays on a new record that is not saved, and the stored one stays as it is");
        record->notSaved_ = loaded.error;
        record->init();
        return record;
    }
    if (loaded.text) {
        auto read = NativeDataCodec::read(*loaded.text, *record);
        if (read.readable) {
            if (!read.skipped.empty())
                engine::Log::warning("save record: values of the wrong kind in " + joined(read.skipped) +
                                     " were left at their defaults");
            if (!read.unknown.empty())
                engine::Log::warning("save record: unknown fields " + joined(read.unknown) + " were ignored");
            record->store_ = store;
            isSave = false;
            const bool repaired = record->initUpdate() || !read.skipped.empty() || !read.unknown.empty();
            // The stored text is the only copy of what the repairs changed: it is kept before
            // this session's first save replaces it.
            if (repaired) record->repairedOriginal_ = *loaded.text;
            return record;
        }
        engine::Log::error("save record: the stored record is unreadable: " + read.error);
        if (!keepUnreadable(*store, *loaded.text)) {
            engine::Log::error("save record: the unreadable record could not be copied aside; this run plays on a "
                               "new record that is not saved");
            if (record->notSaved_.empty()) record->notSaved_ = "the unreadable record could not be copied aside";
            record->init();
            return record;
        }
    }
    record->store_ = store;
    record->init();
    return record;
}

void NativeData::init() {
    isNew = true;
    nativeId = StrTool::createRandomStr(24);
    nativeVersion = TConstant::version;
    showNotice = false;

    heroDic.clear();
    registerTime = DataTool::getSecond();
    wearEquipList.clear();
    partLevelList.clear();
    equipBagList.clear();
    materialBagDic.clear();
    ownSkillDic.clear();
    skillBoxList.clear();

    powerBackTime = DataTool::getSecond();
    shopCrystalTime = DataTool::getSecond();

    signDay = 0;
    lastSignDate = DataTool::timeStampToDate(DataTool::getMillisecond());
    isSign = true;

    for (int i = 0; i < TConstant::equipNum; ++i) {
        partLevelList.push_back(0);
        wearEquipList.push_back(nullptr);
    }
    for (const TSkill& skill : TableData::TSkillArr)
        if (skill.type == 1 && skill.unLockStage <= unlockSkillStage)
            ownSkillDic.set(skill.id, SaveSkillData::create(skill.id, 1, 0, false));
    for (const THero& hero : TableData::THeroArr) heroDic.set(hero.id, 1);
    shopCrystalGetList.assign(TableData::TShopCrystalArr.size(), false);
    createShopEquipList();
    setDateTime();
    saveData();
}

bool NativeData::initUpdate() {
    isNew = false;
    if (maxStage > TConstant::maxStageCount) maxStage = TConstant::maxStageCount;
    while (shopCrystalGetList.size() < TableData::TShopCrystalArr.size()) shopCrystalGetList.push_back(false);
    // Also adds the heroes the table gained since the record was written (by id).
    const auto notes = repairLoaded();
    if (!notes.empty()) engine::Log::warning("save record repaired: " + joined(notes));
    if (shopEquipList.empty()) createShopEquipList();
    checkNotice();
    // Times from a clock that was once ahead come down to the device's now; the first server
    // time decides for good (see acceptServerTime).
    const StoredTimes before = storedTimes();
    if (pullDownFutureTimes(DataTool::getSecond(), "the device clock", false)) loadPulled_ = before;
    return !notes.empty();
}

NativeData::StoredTimes NativeData::storedTimes() const {
    return {powerBackTime, shopCrystalTime, dateList, lastSignDate};
}

void NativeData::setStoredTimes(const StoredTimes& times) {
    powerBackTime = times.powerBackTime;
    shopCrystalTime = times.shopCrystalTime;
    dateList = times.dateList;
    lastSignDate = times.lastSignDate;
}

bool NativeData::pullDownFutureTimes(std::int64_t now, const char* clock, bool markDirty) {
    const std::int64_t limit = now + kFutureSlackSeconds;
    const std::tm today = DataTool::timeStampToDate(now * 1000);
    // A date starts later than the limit exactly when it is later than the limit's own date.
    const std::tm limitDay = DataTool::timeStampToDate(limit * 1000);
    auto afterLimit = [&](int year, int month, int day) {
        return laterDate(year, month, day, limitDay.tm_year + 1900, limitDay.tm_mon + 1, limitDay.tm_mday);
    };
    std::vector<std::string> moved;
    if (powerBackTime > limit) {
        powerBackTime = now;
        moved.emplace_back("powerBackTime");
    }
    if (shopCrystalTime > limit) {
        shopCrystalTime = now;
        moved.emplace_back("shopCrystalTime");
    }
    if (dateList.size() == 3 && afterLimit(dateList[0], dateList[1], dateList[2])) {
        dateList = {today.tm_year + 1900, today.tm_mon + 1, today.tm_mday};
        moved.emplace_back("dateList");
    }
    if (afterLimit(lastSignDate.tm_year + 1900, lastSignDate.tm_mon + 1, lastSignDate.tm_mday)) {
        lastSignDate = today;
        moved.emplace_back("lastSignDate");
    }
    if (moved.empty()) return false;
    engine::Log::warning(std::string("save record: times later than ") + clock + " by more than a day came down to it: " +
                         joined(moved));
    if (markDirty) isSave = true;
    return true;
}

void NativeData::acceptServerTime(std::int64_t nowSeconds) {
    if (loadPulled_) {
        // At load the device clock pulled some times down. A device clock set back is no
        // reason to lose them: what the server's now does not find in the future comes back.
        const StoredTimes& was = *loadPulled_;
        const std::int64_t limit = nowSeconds + kFutureSlackSeconds;
        const std::tm limitDay = DataTool::timeStampToDate(limit * 1000);
        auto withinLimit = [&](int year, int month, int day) {
            return !laterDate(year, month, day, limitDay.tm_year + 1900, limitDay.tm_mon + 1, limitDay.tm_mday);
        };
        if (was.powerBackTime <= limit) powerBackTime = std::max(powerBackTime, was.powerBackTime);
        if (was.shopCrystalTime <= limit) shopCrystalTime = std::max(shopCrystalTime, was.shopCrystalTime);
        if (was.dateList.size() == 3 && withinLimit(was.dateList[0], was.dateList[1], was.dateList[2]))
            dateList = was.dateList;
        if (withinLimit(was.lastSignDate.tm_year + 1900, was.lastSignDate.tm_mon + 1, was.lastSignDate.tm_mday))
            lastSignDate = was.lastSignDate;
        loadPulled_.reset();
    }
    pullDownFutureTimes(nowSeconds, "the server time", true);
}

// Everything here only brings a loaded record back into shape; like the fix-ups above it does
// not mark the record dirty, so a record that needed nothing is not rewritten. Each step notes
// what it changed; any note makes the original text worth keeping (see saveData).
std::vector<std::string> NativeData::repairLoaded() {
    RepairNotes notes;
    repairIdentity(notes);
    repairProgress(notes);
    repairHeroes(notes);
    repairEquipment(notes);
    repairMaterials(notes);
    repairSkills(notes);
    repairShop(notes);
    return notes;
}

// A record without an identity gets a new one; it is written at the next frame's end, so the
// player keeps one identity from then on (telemetry never sends an empty one).
void NativeData::repairIdentity(RepairNotes& notes) {
    if (!nativeId.empty()) return;
    nativeId = StrTool::createRandomStr(24);
    isSave = true;
    notes.push_back("nativeId (a new one was made)");
}

void NativeData::repairProgress(RepairNotes& notes) {
    const int floors = static_cast<int>(TableData::TTowerArr.size());
    const int signDays = static_cast<int>(TableData::TSignArr.size());
    auto fix = [&](int& v, int lo, int hi, const char* what) {
        int c = clamped(v, lo, hi);
        if (c != v) notes.push_back(std::string(what) + " " + std::to_string(v) + " -> " + std::to_string(c));
        v = c;
    };
    fix(playerLevel, 1, TConstant::maxPlayerLevel, "playerLevel");
    if (playerLevel >= TConstant::maxPlayerLevel) playerExp = 0;
    fix(playerExp, 0, std::numeric_limits<int>::max(), "playerExp");
    fix(powerNum, 0, std::numeric_limits<int>::max(), "powerNum");
    fix(maxStage, 1, TConstant::maxStageCount, "maxStage");
    fix(rewardStage, 1, maxStage, "rewardStage");
    fix(unlockSkillStage, 1, TConstant::maxStageCount, "unlockSkillStage");
    fix(maxWave, 1, std::numeric_limits<int>::max(), "maxWave");
    fix(towerFloor, 1, std::max(floors, 1), "towerFloor");
    fix(signDay, 0, signDays, "signDay");
    if (isSign && signDay >= signDays) signDay = 0;
    // Counts play keeps at 0 or more: a count below 0 would pass every limit it is held to, and
    // the rules add to them and take them from their limits. A daily count goes no higher than
    // the day's limit (or the price table's end), which reads as used up as any higher one.
    constexpr int most = std::numeric_limits<int>::max();
    fix(goldNum, 0, most, "goldNum");
    fix(crystalNum, 0, most, "crystalNum");
    fix(dayAdsPowerCount, 0, TConstant::dayAdsPowerCount, "dayAdsPowerCount");
    fix(dayAdsGoldCount, 0, TConstant::dayAdsGoldCount, "dayAdsGoldCount");
    fix(dayAdsCrystalCount, 0, TConstant::dayAdsCrystalCount, "dayAdsCrystalCount");
    fix(dayAdvEquipCount, 0, TConstant::dayAdsEquipCount, "dayAdvEquipCount");
    fix(dayQuickAdvCount, 0, TConstant::dayQuickAdvCount, "dayQuickAdvCount");
    fix(daySkillBoxBuyCount, 0, std::max(TConstant::daySkillBuyCount, static_cast<int>(TableData::TSkillBuyArr.size())),
        "daySkillBoxBuyCount");
    fix(skillBoxRefreshCount, 0, TConstant::daySkillBoxRefreshCount, "skillBoxRefreshCount");
    fix(dayAdsCount, 0, TConstant::shopDayAdvMaxCount, "dayAdsCount");
    fix(adsCount, 0, most, "adsCount");
    fix(totalAdsCount, 0, most, "totalAdsCount");
    fix(advCount, 0, most, "advCount");
    fix(shopEquipBuyCount, 0, most, "shopEquipBuyCount");
    fix(shopEquipPower, 0, most, "shopEquipPower");
    // Unix seconds, never before the epoch: the power's regeneration takes its time from the
    // clock every frame.
    auto fixTime = [&](std::int64_t& t, const char* what) {
        if (t >= 0) return;
        notes.push_back(std::string(what) + " " + std::to_string(t) + " -> 0");
        t = 0;
    };
    fixTime(powerBackTime, "powerBackTime");
    fixTime(shopCrystalTime, "shopCrystalTime");
    auto fixVolume = [&](float& v, const char* what) {
        const float c = clamped(v, 0.0f, 1.0f);
        if (c != v) notes.push_back(std::string(what) + " " + std::to_string(v) + " -> " + std::to_string(c));
        v = c;
    };
    fixVolume(effectVolume, "effectVolume");
    fixVolume(musicVolume, "musicVolume");
}

// Heroes by id: unknown ones go, missing ones join at level 1, in table order.
void NativeData::repairHeroes(RepairNotes& notes) {
    const int maxHeroLevel = static_cast<int>(TableData::THeroLevelArr.size());
    OrderedMap<int, int> heroes;
    for (auto [id, level] : heroDic) {
        if (!TableData::getTHeroData(id)) {
            notes.push_back("unknown hero " + std::to_string(id));
            continue;
        }
        const int c = clamped(level, 1, maxHeroLevel);
        if (c != level) notes.push_back("hero " + std::to_string(id) + " level " + std::to_string(level));
        heroes.set(id, c);
    }
    for (const THero& hero : TableData::THeroArr)
        if (!heroes.contains(hero.id)) heroes.set(hero.id, 1);
    heroDic = std::move(heroes);
    if (!heroDic.contains(nowHero) && !heroDic.empty()) {
        notes.push_back("selected hero " + std::to_string(nowHero));
        nowHero = heroDic.begin()->first;
    }
}

// Equipment: unknown pieces go, qualities are clamped; a worn piece in the wrong slot (or
// beyond the six) moves to the end of the bag rather than being lost.
void NativeData::repairEquipment(RepairNotes& notes) {
    const int maxPartLevel = static_cast<int>(TableData::TEquipLevelArr.size()) - 1;
    auto usable = [&](const std::shared_ptr<SaveEquipData>& e) {
        if (!e) return false;
        if (!TableData::getTEquipData(e->id)) {
            notes.push_back("unknown equipment " + std::to_string(e->id));
            return false;
        }
        const int q = clamped(e->quality, 1, kMaxQuality);
        if (q != e->quality) notes.push_back("equipment " + std::to_string(e->id) + " quality " + std::to_string(e->quality));
        e->quality = q;
        return true;
    };
    std::vector<std::shared_ptr<SaveEquipData>> bag;
    bag.reserve(equipBagList.size());
    for (const auto& e : equipBagList)
        if (usable(e)) bag.push_back(e);
    std::vector<std::shared_ptr<SaveEquipData>> worn(TConstant::equipNum);
    for (std::size_t i = 0; i < wearEquipList.size(); ++i) {
        const auto& e = wearEquipList[i];
        if (!usable(e)) continue;
        const int part = TableData::getTEquipData(e->id)->part;
        if (i < worn.size() && part == static_cast<int>(i) + 1) {
            worn[i] = e;
        } else {
            notes.push_back("worn piece " + std::to_string(e->id) + " in slot " + std::to_string(i + 1) +
                            " moved to the bag");
            bag.push_back(e);
        }
    }
    wearEquipList = std::move(worn);
    equipBagList = std::move(bag);
    partLevelList.resize(TConstant::equipNum, 0);
    for (int& level : partLevelList) {
        const int c = clamped(level, 0, maxPartLevel);
        if (c != level) notes.push_back("part level " + std::to_string(level) + " -> " + std::to_string(c));
        level = c;
    }
}

void NativeData::repairMaterials(RepairNotes& notes) {
    OrderedMap<int, int> materials;
    for (auto [id, count] : materialBagDic) {
        if (!TableData::getTMaterialData(id) || count <= 0) {
            notes.push_back("material " + std::to_string(id));
            continue;
        }
        materials.set(id, count);
    }
    materialBagDic = std::move(materials);
}

// Skills: orb skills only, keyed by their own id; the skills the unlocked chapters give are
// always owned.
void NativeData::repairSkills(RepairNotes& notes) {
    OrderedMap<int, std::shared_ptr<SaveSkillData>> skills;
    for (const auto& [id, s] : ownSkillDic) {
        const TSkill* row = TableData::getTSkillData(id);
        if (!s || s->id != id || !row || row->type != 1) {
            notes.push_back("skill " + std::to_string(id));
            continue;
        }
        const int level = clamped(s->level, 1, TConstant::skillMaxLevel);
        if (level != s->level || s->exp < 0)
            notes.push_back("skill " + std::to_string(id) + " level " + std::to_string(s->level) + " exp " +
                            std::to_string(s->exp));
        s->level = level;
        s->exp = std::max(s->exp, 0);
        skills.set(id, s);
    }
    for (const TSkill& skill : TableData::TSkillArr)
        if (skill.type == 1 && skill.unLockStage <= unlockSkillStage && !skills.contains(skill.id))
            skills.set(skill.id, SaveSkillData::create(skill.id, 1, 0, false));
    ownSkillDic = std::move(skills);
}

// The skill boxes, the daily-reset date, the crystal piles and the lottery slots.
void NativeData::repairShop(RepairNotes& notes) {
    const bool boxesUsable = skillBoxList.size() == 3 && std::all_of(skillBoxList.begin(), skillBoxList.end(), [](auto& b) {
        return b && TableData::getTBoxData(b->id) && TableData::getTElementData(b->element);
    });
    if (!boxesUsable && !skillBoxList.empty()) {
        notes.push_back("skill boxes (rolled anew)");
        skillBoxList.clear();
    }

    if (dateList.size() != 3) {
        notes.push_back("dateList");
        dateList = {0, 0, 0};
    }
    shopCrystalGetList.resize(TableData::TShopCrystalArr.size(), false);

    const bool slotsUsable = shopEquipList.size() == static_cast<std::size_t>(TConstant::shopEquipCount) &&
                             std::all_of(shopEquipList.begin(), shopEquipList.end(), [](auto& s) {
                                 return s && TableData::getTEquipData(s->id) && s->quality >= 1 &&
                                        s->quality <= kMaxQuality;
                             });
    if (!slotsUsable) {
        if (!shopEquipList.empty()) notes.push_back("lottery slots (rolled anew)");
        shopEquipList.clear();
    } else {
        // Exactly one slot holds the highlight: the first marked one, else the first slot.
        auto first = std::find_if(shopEquipList.begin(), shopEquipList.end(), [](auto& s) { return s->isSelect; });
        if (first == shopEquipList.end()) first = shopEquipList.begin();
        for (auto& s : shopEquipList) s->isSelect = false;
        (*first)->isSelect = true;
        shopEquipPower = clamped(shopEquipPower, 20, 29);
    }
}

void NativeData::setDateTime() {
    std::tm d = DataTool::timeStampToDate(DataTool::getMillisecond());
    dateList = {d.tm_year + 1900, d.tm_mon + 1, d.tm_mday};
    isSave = true;
}

void NativeData::checkNotice() {
    if (nativeVersion == TConstant::version) return;
    showNotice = true;
    nativeVersion = TConstant::version;
    isSave = true;
}

void NativeData::saveData() {
    if (!store_) return;  // a record that must not be written (see create); it stays dirty
    if (!notSaved_.empty()) return;  // read-only: said once at load
    if (!repairedOriginal_.empty()) {
        // Never overwrite the only copy of what the repairs changed: no copy, no save.
        if (!keepRepaired()) return;
        repairedOriginal_.clear();
    }
    std::string text = recordText();
    // Marked though nothing changed (the sign-in marks it at every server reply while today waits):
    // the store already holds this very text, and a write waits for the disk.
    if (text == lastWritten_) {
        isSave = false;
        return;
    }
    auto result = store_->save(kSaveKey, text);
    if (result.ok()) {
        isSave = false;
        saveFailureLogged_ = false;
        lastWritten_ = std::move(text);
        return;
    }
    if (!saveFailureLogged_) {
        engine::Log::error("save record: the write failed (" + result.error + "); it is tried again every frame");
        saveFailureLogged_ = true;
    }
}

std::string NativeData::recordText() {
    if (!loadPulled_) return NativeDataCodec::write(*this);
    // Until a server time decides, the times that the device clock pulled down at load are
    // written as they were loaded: a clock set back in an offline session must not leave its
    // "now" in the record, or the next session's server time would grant the days again. (Each
    // is the later of the two; before a server time nothing moves them, but one moved up stays.)
    const StoredTimes now = storedTimes();
    const StoredTimes& was = *loadPulled_;
    StoredTimes written = now;
    written.powerBackTime = std::max(now.powerBackTime, was.powerBackTime);
    written.shopCrystalTime = std::max(now.shopCrystalTime, was.shopCrystalTime);
    if (was.dateList.size() == 3 && now.dateList.size() == 3 &&
        laterDate(was.dateList[0], was.dateList[1], was.dateList[2], now.dateList[0], now.dateList[1], now.dateList[2]))
        written.dateList = was.dateList;
    if (laterDate(was.lastSignDate.tm_year + 1900, was.lastSignDate.tm_mon + 1, was.lastSignDate.tm_mday,
                  now.lastSignDate.tm_year + 1900, now.lastSignDate.tm_mon + 1, now.lastSignDate.tm_mday))
        written.lastSignDate = was.lastSignDate;
    setStoredTimes(written);
    std::string text = NativeDataCodec::write(*this);
    setStoredTimes(now);
    return text;
}

bool NativeData::keepRepaired() {
    if (keepRepairedText(*store_, repairedOriginal_)) return true;
    if (!saveFailureLogged_) {
        engine::Log::error("save record: the record before its repairs could not be copied aside, so it is not "
                           "overwritten; saving is tried again every frame");
        saveFailureLogged_ = true;
    }
    return false;
}

std::int64_t NativeData::serverSeconds() const { return Game::dataMgr ? Game::dataMgr->serverTime / 1000 : 0; }

// --- changes ---------------------------------------------------------------------------------

void NativeData::changePlayerGold(int num) {
    goldNum = RuleHelpers::add(goldNum, num);
    isSave = true;
}

void NativeData::changePlayerCrystal(int num) {
    crystalNum = RuleHelpers::add(crystalNum, num);
    isSave = true;
}

void NativeData::changePlayerPower(int num, bool isOver) {
    const int after = RuleHelpers::add(powerNum, num);
    // A fall from full power starts the interval now. Before the first server time the device
    // clock tells when (as it does for a new player's stamps; one from the future comes down at
    // the first reply): a stamp left at the last time power was full would give back, at that
    // reply, all the power spent in between.
    if (powerNum >= TConstant::maxPower && after < TConstant::maxPower)
        setPowerBackTime(serverSeconds() > 0 ? serverSeconds() : DataTool::getSecond());
    powerNum = isOver ? after : clamped(after, 0, TConstant::maxPower);
    isSave = true;
}

void NativeData::setPowerBackTime(std::int64_t theTime) {
    if (theTime <= powerBackTime) return;
    powerBackTime = theTime;
    isSave = true;
}

void NativeData::changePlayerExp(int num) {
    if (playerLevel >= TConstant::maxPlayerLevel) return;
    playerExp = RuleHelpers::add(playerExp, num);
    while (const TPlayerLevel* row = TableData::getTPlayerLevelData(playerLevel)) {
        if (playerExp < row->exp) break;
        playerExp -= row->exp;
        ++playerLevel;
        if (playerLevel >= TConstant::maxPlayerLevel) playerExp = 0;
        RuleHelpers::sendLog(LogPlayerLevelUpData::create(TLog::playerLevelUp));
        if (playerLevel >= TConstant::maxPlayerLevel) break;
    }
    isSave = true;
}

void NativeData::SetPlayerIgnoreAds(bool ignoreAds) {
    adsIgnore = ignoreAds;
    isSave = true;
}

void NativeData::changeHero(int id) {
    nowHero = id;
    isSave = true;
}

void NativeData::updateHero(const OrderedMap<int, std::shared_ptr<HeroData>>& liveHeroes) {
    heroDic.clear();
    for (const auto& [id, hero] : liveHeroes)
        if (hero) heroDic.set(id, hero->level);
    isSave = true;
}

void NativeData::changeWearEquip(const OrderedMap<int, ItemDataPtr>& equipDic) {
    wearEquipList.clear();
    for (const auto& [part, item] : equipDic)
        wearEquipList.push_back(item ? SaveEquipData::create(item->id, item->quality) : nullptr);
    isSave = true;
}

void NativeData::updateBagEquip(const std::vector<ItemDataPtr>& equipList) {
    equipBagList.clear();
    for (const auto& item : equipList)
        if (item) equipBagList.push_back(SaveEquipData::create(item->id, item->quality));
    isSave = true;
}

void NativeData::updateBagMaterial(const OrderedMap<int, ItemDataPtr>& matDic) {
    materialBagDic.clear();
    for (const auto& [id, item] : matDic)
        if (item && item->num > 0) materialBagDic.set(id, item->num);
    isSave = true;
}

void NativeData::addEquipPartLevel(int part) {
    if (part < 1 || part > static_cast<int>(partLevelList.size())) return;
    partLevelList[part - 1] = RuleHelpers::add(partLevelList[part - 1], 1);
    isSave = true;
}

void NativeData::addMaxStage() {
    maxStage = RuleHelpers::add(maxStage, 1);
    isSave = true;
}

void NativeData::setMaxWave(int num) {
    maxWave = num;
    isSave = true;
}

void NativeData::addRewardStage() {
    rewardStage = RuleHelpers::add(rewardStage, 1);
    isSave = true;
}

void NativeData::addTowerFloor() {
    towerFloor = RuleHelpers::add(towerFloor, 1);
    isSave = true;
}

void NativeData::addDayQuickAdvCount() {
    dayQuickAdvCount = RuleHelpers::add(dayQuickAdvCount, 1);
    isSave = true;
}

void NativeData::addUnlockSkillStage() {
    unlockSkillStage = RuleHelpers::add(unlockSkillStage, 1);
    isSave = true;
}

void NativeData::updateOwnSkillList(const OrderedMap<int, std::shared_ptr<SkillData>>& skillDic) {
    ownSkillDic.clear();
    for (const auto& [id, skill] : skillDic) {
        if (!skill || !skill->saveData) continue;
        const SaveSkillData& s = *skill->saveData;
        ownSkillDic.set(id, SaveSkillData::create(s.id, s.level, s.exp, s.isLike));
    }
    isSave = true;
}

void NativeData::setSkillIsLike(SaveSkillData& data, bool isLike) {
    data.isLike = isLike;
    if (auto* own = ownSkillDic.find(data.id); own && *own) (*own)->isLike = isLike;
    isSave = true;
}

void NativeData::addBuyTimes() {
    daySkillBoxBuyCount = RuleHelpers::add(daySkillBoxBuyCount, 1);
    isSave = true;
}

void NativeData::updateSkillBoxList(const std::vector<std::shared_ptr<SaveBoxData>>& boxList) {
    skillBoxList.clear();
    for (const auto& box : boxList)
        if (box) skillBoxList.push_back(SaveBoxData::create(box->id, box->element));
    isSave = true;
}

void NativeData::addDayAdsPowerCount() {
    dayAdsPowerCount = RuleHelpers::add(dayAdsPowerCount, 1);
    isSave = true;
}

void NativeData::addDayAdsGoldrCount() {
    dayAdsGoldCount = RuleHelpers::add(dayAdsGoldCount, 1);
    isSave = true;
}

void NativeData::addDayAdsCrystalCount() {
    dayAdsCrystalCount = RuleHelpers::add(dayAdsCrystalCount, 1);
    isSave = true;
}

void NativeData::addDayAdsEquipCount() {
    dayAdvEquipCount = RuleHelpers::add(dayAdvEquipCount, 1);
    isSave = true;
}

void NativeData::getDayFreeEquip() {
    isDayFreeEquip = false;
    isSave = true;
}

void NativeData::addAdvCount() {
    totalAdsCount = RuleHelpers::add(totalAdsCount, 1);
    if (dayAdsCount < TConstant::shopDayAdvMaxCount) {
        ++dayAdsCount;
        adsCount = RuleHelpers::add(adsCount, 1);
        RuleHelpers::sendEvent(EEvent::dayAdsChange);
    }
    isSave = true;
}

void NativeData::createShopEquipList() {
    std::vector<int> candidates;
    for (const TEquip& equip : TableData::TEquipArr)
        if (equip.unLockStage <= maxStage) candidates.push_back(equip.id);
    shopEquipList.clear();
    if (candidates.empty()) {
        engine::Log::error("equipment lottery: no piece is unlocked, so there is nothing to roll");
        isSave = true;
        return;
    }
    auto& rand = engine::Random::shared();
    WeightedRandom<int> qualities(rand.nextU32());
    for (int q = 2; q <= 4; ++q)
        if (const TQuality* row = TableData::getTQualityData(q)) qualities.AddEntry(q, row->equipWeight);
    for (int i = 0; i < TConstant::shopEquipCount; ++i) {
        const int id = candidates[static_cast<std::size_t>(rand.range(0, static_cast<int>(candidates.size())))];
        const int quality = i == 0 ? 4 : qualities.GetRandom();
        shopEquipList.push_back(SaveShopEquipData::create(id, quality, false));
    }
    DataTool::Shuffle(shopEquipList);
    shopEquipList.front()->isSelect = true;
    shopEquipPower = rand.range(20, 30);
    isSave = true;
}

void NativeData::getShopEquip(SaveShopEquipData& data) {
    for (auto& slot : shopEquipList)
        if (slot) slot->isSelect = false;
    data.isGet = true;
    data.isSelect = true;
    shopEquipPower = engine::Random::shared().range(20, 30);
    isSave = true;
}

void NativeData::getShopCrystal(int index) {
    if (index < 0 || index >= static_cast<int>(shopCrystalGetList.size())) return;
    shopCrystalGetList[static_cast<std::size_t>(index)] = true;
    isSave = true;
}

std::int64_t NativeData::checkShopRefreshTime() {
    const std::int64_t now = serverSeconds();
    const std::int64_t left = shopPeriodLeft(now);
    if (left == 0) {
        shopCrystalTime = now;
        adsCount = 0;
        dayAdsCount = 0;
        std::fill(shopCrystalGetList.begin(), shopCrystalGetList.end(), false);
        isSave = true;
    }
    return left;
}

std::int64_t NativeData::shopPeriodLeft(std::int64_t now) const {
    const std::int64_t length = static_cast<std::int64_t>(TConstant::shopCrystalResetTime) * 60;
    return std::max<std::int64_t>(shopCrystalTime + length - now, 0);
}

bool NativeData::checkDateTime() {
    const std::int64_t serverMs = Game::dataMgr ? Game::dataMgr->serverTime : 0;
    const std::tm d = DataTool::timeStampToDate(serverMs);
    const int year = d.tm_year + 1900, month = d.tm_mon + 1, day = d.tm_mday;
    if (dateList.size() < 3) dateList.resize(3, 0);

    // A later date only, never merely a different one: a clock set back and forth again
    // gives no second reset of a day.
    if (laterDate(year, month, day, dateList[0], dateList[1], dateList[2])) {
        daySkillBoxBuyCount = 0;
        skillBoxRefreshCount = 0;
        dayAdsCount = 0;
        dayAdsPowerCount = 0;
        dayAdsGoldCount = 0;
        dayAdsCrystalCount = 0;
        dayAdvEquipCount = 0;
        dayQuickAdvCount = 0;
        isDayFreeEquip = true;
        dateList = {year, month, day};
        isSave = true;
        RuleHelpers::sendEvent(EEvent::newDay);
    }
    if (laterDate(year, month, day, lastSignDate.tm_year + 1900, lastSignDate.tm_mon + 1, lastSignDate.tm_mday)) {
        isSign = true;
        if (signDay >= static_cast<int>(TableData::TSignArr.size())) signDay = 0;
        isSave = true;
        RuleHelpers::sendEvent(EEvent::canSign);
        return true;
    }
    return false;
}

void NativeData::signTheDay() {
    signDay = RuleHelpers::add(signDay, 1);
    lastSignDate = DataTool::timeStampToDate(Game::dataMgr ? Game::dataMgr->serverTime : 0);
    isSign = false;
    isSave = true;
    RuleHelpers::sendEvent(EEvent::signDay);
}

void NativeData::setShowCtrl(bool isShow) {
    showCtrl = isShow;
    isSave = true;
}

void NativeData::setShowNotice(bool isShow) {
    showNotice = isShow;
    isSave = true;
}

void NativeData::setMoveAttack(bool isMove) {
    moveAttack = isMove;
    isSave = true;
}

void NativeData::setEffectValume(float valume) {
    effectVolume = valume;
    isSave = true;
}

void NativeData::setMusicVolume(float valume) {
    musicVolume = valume;
    isSave = true;
}

void NativeData::SetIosLocalUserID(std::string id) {
    localUserID = std::move(id);
    isSave = true;
}
