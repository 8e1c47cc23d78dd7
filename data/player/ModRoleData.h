#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/player/EBagType.h"
#include "data/player/HeroData.h"
#include "data/player/ItemData.h"
#include "data/player/OrderedMap.h"

// The rules of heroes, worn equipment, the equipment bag and the material bag. It keeps live
// objects built from the save record (Game::dataMgr->nativeData) and writes every change back
// through the record, so live and saved collections hold the same pieces in the same order
// after every action. Items are compared by identity.
//
// The actions that move pieces take their piece by value: a caller may pass an element of
// equipBagList or equipDic itself, which the action then moves or erases.
//
// Checks return 0 (allowed) or the first failing condition in their fixed order. Each action
// runs its check again at the moment it pays and does nothing when the check fails, returning
// that code, so a stale screen can never spend what the player no longer has.
class ModRoleData {
public:
    OrderedMap<int, HeroDataPtr> heroDic;          // every hero, in the record's order
    OrderedMap<int, ItemDataPtr> equipDic;         // part 1..6 -> worn piece, null for an empty slot
    std::vector<ItemDataPtr> equipBagList;         // every item with isBag set
    OrderedMap<int, ItemDataPtr> materialBagDic;   // material id -> item whose num is the count

    // Shows a tip to the player (the one-key merge reports through it). Set by the shell to the
    // interface manager's tip; while unset, tips are only logged.
    static inline std::function<void(const std::string&)> showTip;

    static std::unique_ptr<ModRoleData> create();
    void initSaveData();

    // 1 at the player level's hero cap, 2 too few hero badges, 3 too little gold.
    int checkHeroLevelUp(const HeroData& data) const;
    int heroLevelUp(HeroData& data);
    void changeHero(const HeroData& data);

    // Wears a bag piece (a piece already worn in its part goes back to the bag as a copy).
    // Nothing happens for a piece that is not in the bag.
    void putOnEquip(ItemDataPtr data);
    // Takes a worn piece off; a copy goes to the end of the bag. Nothing for a piece not worn.
    void takeOffEquip(ItemDataPtr data);

    // For the part of the piece: 3 at the player level's part cap, 1 too little gold, 2 too few
    // rune stones.
    int checkEquipLevelUp(const ItemData& data) const;
    int equipLevelUp(const ItemData& data);

    // Up to two bag pieces identical to data (never data itself, never a worn piece).
    std::vector<ItemDataPtr> getMergeEquipList(const ItemDataPtr& data) const;
    // 1 at the top quality, 2 fewer than two identical pieces in the bag.
    int checkMergeEquip(const ItemDataPtr& data) const;
    // While one lives, merge checks count the identical bag pieces from one pass over the bag made
    // as it starts, instead of searching the bag for each piece checked: for a pass that checks
    // every piece (the role tab's notices). Nothing may change the bag while it lives.
    class MergeCheckPass {
    public:
        explicit MergeCheckPass(const ModRoleData& rules);
        ~MergeCheckPass();
        MergeCheckPass(const MergeCheckPass&) = delete;
        MergeCheckPass& operator=(const MergeCheckPass&) = delete;
        // The identical bag pieces there are for data (data itself not among them).
        int partners(const ItemData& data) const;

    private:
        const ModRoleData& rules_;
        bool owns_ = false;
        std::map<std::tuple<int, int, int>, int> counts_;  // type, id, quality -> bag pieces
        std::set<const ItemData*> inBag_;
    };
    // data rises one quality where it lies (worn or in the bag); its two partners leave the bag.
    int mergeEquip(ItemDataPtr data);
    // One pass: each worn piece once, then the bag front to back. Returns the merges made.
    int QuickMerge();

    void sortBag(EBagType type);

    // Grants one item: materials and equipment into the bags, resources into the record;
    // tools and service items grant nothing here.
    void getItem(const ItemData& data);
    // Adds (num > 0) or removes material; an entry that falls to 0 or below goes.
    void changeBagMaterial(int id, int num);
    int getBagMaterialNum(int id) const;

    // The piece's main value at its part's level.
    int getEquipMainAttr(const ItemData& data) const;

private:
    void setHeroAttr();
    bool isWorn(const ItemDataPtr& data) const;

    mutable const MergeCheckPass* mergeCheckPass_ = nullptr;  // the pass that lives, if one does
};
