#pragma once

#include <memory>
#include <vector>

#include "data/player/ItemData.h"
#include "data/player/OrderedMap.h"
#include "data/player/SkillBoxData.h"
#include "data/player/SkillData.h"

// The skill rules: owned orb skills, their unlocking by cleared chapters, levels paid with orbs,
// the like mark, and the three skill boxes on offer. State is mirrored into the save record
// (Game::dataMgr->nativeData). As with the role rules, each action runs its check again when it
// pays and does nothing when the check fails.
class ModSkillData {
public:
    // Owned skills by id: the saved order at load, then unlocked skills in skill-table order.
    OrderedMap<int, SkillDataPtr> ownSkillDic;
    std::vector<SkillBoxDataPtr> skillBoxList;  // the three boxes on offer, in roll order
    int likeSkillCount = 0;

    static std::unique_ptr<ModSkillData> create();
    // Wraps the record's own skill records; rolls (and saves) boxes when none are saved.
    void initSaveData();
    void refreshSkillBoxList();
    // Works through one more cleared chapter, adding its skills; false when there was none to
    // add (the chapter still counts as worked through).
    bool unlockSkill();

    // 1 at the top level, 2 too few orbs.
    int checkUpSkill(const SkillData& data) const;
    int upSkill(SkillData& data);
    // The cap on liked skills is the caller's to enforce.
    void setSkillIsLike(SkillData& data, bool isLike);
    // After a rewarded video: new boxes, and the next box opens free.
    void refreshSkillBox();

    // 0 at once when the next box is free; otherwise 1 at today's limit, 2 too few crystals,
    // 0 allowed.
    int checkBuySkillBox(const SkillBoxData& data) const;
    // Opens a box: its orbs go straight into the owned skills of its element (not into the bag);
    // the list is for display. The boxes are rolled anew. Empty when the check refuses.
    std::vector<ItemDataPtr> buySkillBox(const SkillBoxData& data);
};
