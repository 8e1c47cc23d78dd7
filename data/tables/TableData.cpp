/*
 * Fills the design tables and answers look-ups by id. init() stores the result of each table's
 * create() in its static array, and the getters search those arrays and hand out pointers to the
 * rows inside them. Nearly all getters scan from the front; the bullet getter goes through a hash
 * index kept between calls. A missing id gives nullptr, which callers have to expect.
 */
#include "data/tables/TableData.h"

#include <unordered_map>

namespace {

// A plain scan: the tables are small (at most 301 rows), and the first row wins a duplicate id.
template <class Row>
const Row* firstWithId(const std::vector<Row>& rows, int id) {
    // Iterates by reference because the address of the row is returned; with a copy the pointer
    // would dangle as soon as the loop ended.
    for (const Row& row : rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// The same answer through an index by id, for a table looked up in the thick of a battle (every
// bullet fired reads its row). The index is made again whenever the rows are not the ones it
// was made from, and a place whose row no longer has the id falls back to the scan.
template <class Row>
class IdIndex {
public:
    // Looks up the position of the row, not a stored pointer, and takes the address from the
    // vector passed in. Callers should hand the same table to one index each time, since switching
    // between two tables would rebuild the map on every switch.
    const Row* find(const std::vector<Row>& rows, int id) {
        // Comparing address and size is cheap enough for every call. It notices a table that was
        // filled or replaced after the index was made, for example when a look-up came before
        // init(): the size was 0 then and differs now.
        if (rows.data() != data_ || rows.size() != size_) rebuild(rows);
        auto it = places_.find(id);
        if (it == places_.end()) return nullptr;
        const Row& row = rows[it->second];
        // Address and size do not reveal a row edited in place, so the id is checked once more
        // before the row is returned.
        return row.id == id ? &row : firstWithId(rows, id);
    }

private:
    void rebuild(const std::vector<Row>& rows) {
        places_.clear();
        // try_emplace leaves an existing key alone, which keeps the result equal to that of
        // firstWithId() when an id occurs twice. Plain assignment through operator[] would make
        // the last row win.
        for (std::size_t i = 0; i < rows.size(); ++i) places_.try_emplace(rows[i].id, i);  // the first row wins
        data_ = rows.data();
        size_ = rows.size();
    }

    // Used only for comparison, never read through, so it does no harm if the old rows are gone.
    const Row* data_ = nullptr;
    std::size_t size_ = 0;
    std::unordered_map<int, std::size_t> places_;
};

}  // namespace

void TableData::init() {
    // A second run would assign new vectors over the old ones and leave every row pointer already
    // handed out dangling.
    if (built) return;
    built = true;
    // Each create() returns a whole vector that replaces the empty array. A table left out here
    // raises no error: its array stays empty and its getter returns nullptr for every id.
    TEquipTypeArr = TEquipType::create();
    TShopCrystalArr = TShopCrystal::create();
    TBulletArr = TBullet::create();
    TToolArr = TTool::create();
    TBoxArr = TBox::create();
    TSkillBuyArr = TSkillBuy::create();
    TElementArr = TElement::create();
    THeroLevelArr = THeroLevel::create();
    TEquipPartArr = TEquipPart::create();
    TAbilityArr = TAbility::create();
    TPlayerLevelArr = TPlayerLevel::create();
    TEquipArr = TEquip::create();
    TAttrTypeArr = TAttrType::create();
    TActionArr = TAction::create();
    TServerArr = TServer::create();
    TDropBallArr = TDropBall::create();
    TMonsterTypeArr = TMonsterType::create();
    TEffectArr = TEffect::create();
    TMonsterArr = TMonster::create();
    TTrapArr = TTrap::create();
    TQualityArr = TQuality::create();
    TPriceArr = TPrice::create();
    THeroArr = THero::create();
    TTextArr = TText::create();
    THeartArr = THeart::create();
    TMaterialArr = TMaterial::create();
    TWarnArr = TWarn::create();
    TEmitterArr = TEmitter::create();
    TEquipLevelArr = TEquipLevel::create();
    TSkillExpArr = TSkillExp::create();
    TStageArr = TStage::create();
    TTowerArr = TTower::create();
    TActionTypeArr = TActionType::create();
    TSkillArr = TSkill::create();
    TChallengeArr = TChallenge::create();
    TWaveArr = TWave::create();
    TResArr = TRes::create();
    TSignArr = TSign::create();
}

const TEquipType* TableData::getTEquipTypeData(int id) { return firstWithId(TEquipTypeArr, id); }
const TShopCrystal* TableData::getTShopCrystalData(int id) { return firstWithId(TShopCrystalArr, id); }
const TBullet* TableData::getTBulletData(int id) {
    // Static, so the map is built once and reused by later calls. It is changed without a lock,
    // which relies on the look-ups staying on one thread.
    static IdIndex<TBullet> index;
    return index.find(TBulletArr, id);
}
const TTool* TableData::getTToolData(int id) { return firstWithId(TToolArr, id); }
const TBox* TableData::getTBoxData(int id) { return firstWithId(TBoxArr, id); }
const TSkillBuy* TableData::getTSkillBuyData(int id) { return firstWithId(TSkillBuyArr, id); }
const TElement* TableData::getTElementData(int id) { return firstWithId(TElementArr, id); }
const THeroLevel* TableData::getTHeroLevelData(int id) { return firstWithId(THeroLevelArr, id); }
const TEquipPart* TableData::getTEquipPartData(int id) { return firstWithId(TEquipPartArr, id); }
const TAbility* TableData::getTAbilityData(int id) { return firstWithId(TAbilityArr, id); }
const TPlayerLevel* TableData::getTPlayerLevelData(int id) { return firstWithId(TPlayerLevelArr, id); }
const TEquip* TableData::getTEquipData(int id) { return firstWithId(TEquipArr, id); }
const TAttrType* TableData::getTAttrTypeData(int id) { return firstWithId(TAttrTypeArr, id); }
const TAction* TableData::getTActionData(int id) { return firstWithId(TActionArr, id); }
const TServer* TableData::getTServerData(int id) { return firstWithId(TServerArr, id); }
const TDropBall* TableData::getTDropBallData(int id) { return firstWithId(TDropBallArr, id); }
const TMonsterType* TableData::getTMonsterTypeData(int id) { return firstWithId(TMonsterTypeArr, id); }
const TEffect* TableData::getTEffectData(int id) { return firstWithId(TEffectArr, id); }
// The wave draw calls this once for each monster drawn and counts a missing row as power 0, raised
// to 1.
const TMonster* TableData::getTMonsterData(int id) { return firstWithId(TMonsterArr, id); }
const TTrap* TableData::getTTrapData(int id) { return firstWithId(TTrapArr, id); }
const TQuality* TableData::getTQualityData(int id) { return firstWithId(TQualityArr, id); }
const TPrice* TableData::getTPriceData(int id) { return firstWithId(TPriceArr, id); }
const THero* TableData::getTHeroData(int id) { return firstWithId(THeroArr, id); }
const TText* TableData::getTTextData(int id) { return firstWithId(TTextArr, id); }
const THeart* TableData::getTHeartData(int id) { return firstWithId(THeartArr, id); }
const TMaterial* TableData::getTMaterialData(int id) { return firstWithId(TMaterialArr, id); }
const TWarn* TableData::getTWarnData(int id) { return firstWithId(TWarnArr, id); }
const TEmitter* TableData::getTEmitterData(int id) { return firstWithId(TEmitterArr, id); }
const TEquipLevel* TableData::getTEquipLevelData(int id) { return firstWithId(TEquipLevelArr, id); }
const TSkillExp* TableData::getTSkillExpData(int id) { return firstWithId(TSkillExpArr, id); }
const TStage* TableData::getTStageData(int id) { return firstWithId(TStageArr, id); }
const TTower* TableData::getTTowerData(int id) { return firstWithId(TTowerArr, id); }
const TActionType* TableData::getTActionTypeData(int id) { return firstWithId(TActionTypeArr, id); }
const TSkill* TableData::getTSkillData(int id) { return firstWithId(TSkillArr, id); }
const TChallenge* TableData::getTChallengeData(int id) { return firstWithId(TChallengeArr, id); }
// WaveData::create() takes nullptr for a positive wave as the sign to make a row by formula, so a
// miss here is normal and not an error.
const TWave* TableData::getTWaveData(int id) { return firstWithId(TWaveArr, id); }
const TRes* TableData::getTResData(int id) { return firstWithId(TResArr, id); }
const TSign* TableData::getTSignData(int id) { return firstWithId(TSignArr, id); }
