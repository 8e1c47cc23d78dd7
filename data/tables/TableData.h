/*
 * Gives the whole program one shared set of design tables, stored as static arrays with a look-up
 * by id beside each. Code that needs a single row asks a getter, as the wave draw does for a
 * monster's power, while code that needs them all walks the array. Both ways lead to the same row
 * objects, because the getters return addresses inside the arrays. A new table needs its include,
 * its array, its getter and a create() line in init().
 */
#pragma once

#include "data/tables/combat/TAbility.h"
#include "data/tables/combat/TAction.h"
#include "data/tables/combat/TActionType.h"
#include "data/tables/combat/TAttrType.h"
#include "data/tables/combat/TBullet.h"
#include "data/tables/combat/TDropBall.h"
#include "data/tables/combat/TEffect.h"
#include "data/tables/combat/TElement.h"
#include "data/tables/combat/TEmitter.h"
#include "data/tables/combat/THeart.h"
#include "data/tables/combat/THero.h"
#include "data/tables/combat/TMonster.h"
#include "data/tables/combat/TMonsterType.h"
#include "data/tables/combat/TSkill.h"
#include "data/tables/combat/TTrap.h"
#include "data/tables/combat/TWarn.h"
#include "data/tables/combat/TWave.h"

#include "data/tables/progress/TBox.h"
#include "data/tables/progress/TChallenge.h"
#include "data/tables/progress/TEquip.h"
#include "data/tables/progress/TEquipLevel.h"
#include "data/tables/progress/TEquipPart.h"
#include "data/tables/progress/TEquipType.h"
#include "data/tables/progress/THeroLevel.h"
#include "data/tables/progress/TMaterial.h"
#include "data/tables/progress/TPlayerLevel.h"
#include "data/tables/progress/TPrice.h"
#include "data/tables/progress/TQuality.h"
#include "data/tables/progress/TRes.h"
#include "data/tables/progress/TServer.h"
#include "data/tables/progress/TShopCrystal.h"
#include "data/tables/progress/TSign.h"
#include "data/tables/progress/TSkillBuy.h"
#include "data/tables/progress/TSkillExp.h"
#include "data/tables/progress/TStage.h"
#include "data/tables/progress/TText.h"
#include "data/tables/progress/TTool.h"
#include "data/tables/progress/TTower.h"

#include <vector>

// The registry of the design tables. init() builds every table once, in a fixed order, as the
// first step of the player data's start-up; after that the arrays and their rows never change
// and live for the whole process, so a row pointer from a look-up stays valid for good.
// Everything runs on the main thread.
//
// The arrays are public because screens and rules walk them in row order (ascending id). Each
// look-up returns the first row with that id, or nullptr (also before init); ids are unique
// except 200037 in TActionArr, whose first row wins.
struct TableData {
    // No objects of this type exist; all state is static and is reached through the type's name.
    TableData() = delete;

    // Builds all tables; calls after the first change nothing, so held rows stay valid.
    static void init();

    // Inline static members are defined right here, and all source files that include the header
    // share the one array. The arrays are not const, because init() has to fill them. Other code
    // must only read them: adding or removing a row could move the storage and break the pointers
    // already handed out.
    inline static std::vector<TEquipType> TEquipTypeArr;
    inline static std::vector<TShopCrystal> TShopCrystalArr;
    // The one array with an index in front of its getter. The index notices a new address or size
    // of this vector and rebuilds itself.
    inline static std::vector<TBullet> TBulletArr;
    inline static std::vector<TTool> TToolArr;
    inline static std::vector<TBox> TBoxArr;
    inline static std::vector<TSkillBuy> TSkillBuyArr;
    inline static std::vector<TElement> TElementArr;
    inline static std::vector<THeroLevel> THeroLevelArr;
    inline static std::vector<TEquipPart> TEquipPartArr;
    // Ids have wide gaps between their blocks: single rows up to 201, skill variants from 2001 and
    // 3001, level steps from 10101 to 11520. An id is therefore not a position in the array.
    inline static std::vector<TAbility> TAbilityArr;
    inline static std::vector<TPlayerLevel> TPlayerLevelArr;
    inline static std::vector<TEquip> TEquipArr;
    inline static std::vector<TAttrType> TAttrTypeArr;
    inline static std::vector<TAction> TActionArr;
    inline static std::vector<TServer> TServerArr;
    inline static std::vector<TDropBall> TDropBallArr;
    inline static std::vector<TMonsterType> TMonsterTypeArr;
    inline static std::vector<TEffect> TEffectArr;
    // The power of these rows is what a wave's budget is spent on.
    inline static std::vector<TMonster> TMonsterArr;
    inline static std::vector<TTrap> TTrapArr;
    inline static std::vector<TQuality> TQualityArr;
    inline static std::vector<TPrice> TPriceArr;
    inline static std::vector<THero> THeroArr;
    // Texts may hold numbered placeholders, which TextFormat fills in.
    inline static std::vector<TText> TTextArr;
    inline static std::vector<THeart> THeartArr;
    inline static std::vector<TMaterial> TMaterialArr;
    inline static std::vector<TWarn> TWarnArr;
    inline static std::vector<TEmitter> TEmitterArr;
    inline static std::vector<TEquipLevel> TEquipLevelArr;
    inline static std::vector<TSkillExp> TSkillExpArr;
    inline static std::vector<TStage> TStageArr;
    inline static std::vector<TTower> TTowerArr;
    inline static std::vector<TActionType> TActionTypeArr;
    inline static std::vector<TSkill> TSkillArr;
    inline static std::vector<TChallenge> TChallengeArr;
    // Holds only the fixed waves. Rows made by formula for later waves live in their WaveData
    // record and are never added here, so walking this array does not meet them.
    inline static std::vector<TWave> TWaveArr;
    inline static std::vector<TRes> TResArr;
    inline static std::vector<TSign> TSignArr;

    // The getters lend a pointer to a row that the table keeps owning, so callers must not delete
    // it. They do not log a miss; the caller has to test for nullptr before reading a field.
    static const TEquipType* getTEquipTypeData(int id);
    static const TShopCrystal* getTShopCrystalData(int id);
    // Costs about the same however long the table is, unlike its neighbours, whose cost grows with
    // the position of the row. A neighbour that comes to be called many times per frame can be
    // given an index in the same way, without a change to its callers.
    static const TBullet* getTBulletData(int id);
    static const TTool* getTToolData(int id);
    static const TBox* getTBoxData(int id);
    static const TSkillBuy* getTSkillBuyData(int id);
    static const TElement* getTElementData(int id);
    static const THeroLevel* getTHeroLevelData(int id);
    static const TEquipPart* getTEquipPartData(int id);
    static const TAbility* getTAbilityData(int id);
    static const TPlayerLevel* getTPlayerLevelData(int id);
    static const TEquip* getTEquipData(int id);
    static const TAttrType* getTAttrTypeData(int id);
    static const TAction* getTActionData(int id);
    static const TServer* getTServerData(int id);
    static const TDropBall* getTDropBallData(int id);
    static const TMonsterType* getTMonsterTypeData(int id);
    static const TEffect* getTEffectData(int id);
    static const TMonster* getTMonsterData(int id);
    static const TTrap* getTTrapData(int id);
    static const TQuality* getTQualityData(int id);
    static const TPrice* getTPriceData(int id);
    static const THero* getTHeroData(int id);
    static const TText* getTTextData(int id);
    static const THeart* getTHeartData(int id);
    static const TMaterial* getTMaterialData(int id);
    static const TWarn* getTWarnData(int id);
    static const TEmitter* getTEmitterData(int id);
    static const TEquipLevel* getTEquipLevelData(int id);
    static const TSkillExp* getTSkillExpData(int id);
    static const TStage* getTStageData(int id);
    static const TTower* getTTowerData(int id);
    static const TActionType* getTActionTypeData(int id);
    static const TSkill* getTSkillData(int id);
    static const TChallenge* getTChallengeData(int id);
    // Returns nullptr past the last fixed wave. Code that needs a row for any positive wave should
    // go through WaveData::create(), which fills that gap.
    static const TWave* getTWaveData(int id);
    static const TRes* getTResData(int id);
    static const TSign* getTSignData(int id);

private:
    // Set at the start of init() and never cleared, so the tables cannot be reloaded while the
    // program runs.
    inline static bool built = false;
};
