/*
 * Builds the four hero rows, in a fresh vector on each call. The linked ids follow the hero's own:
 * attackEmitter is 100 + id and skillId is 200 + id. Both growth columns are a fifth of their
 * level 1 value, such as attack 30 with attackGrow 6.
 */
#include "data/tables/combat/THero.h"

// Hero 2 at level 3 has attack ceil(28 + 5.6 x 2) = ceil(39.2) = 40. The order of the two action
// lists matters: moveActionArr puts the attack ahead of the run action 300001, while stopActionArr
// puts 300001 first. Designated initializers must keep the field order of THero.
std::vector<THero> THero::create() {
    return {
        {.id = 1, .name = "阿文", .crit = 0.05f, .moveSpeed = 6, .attackScope = 6, .attackEmitter = 101,
         .attack = 30, .attackGrow = 6, .hp = 150, .hpGrow = 30, .skillId = 201, .unlockStage = 1,
         .abilityArr = {10303, 11308, 10703, 10204},
         .moveActionArr = {400001, 202001, 300001, 100001},
         .stopActionArr = {400001, 300001, 200023, 100001},
         .icon = "hero_1", .iconGray = "hero_1_2", .showPrefab = "HeroShowUnit_1", .battlePrefab = "HeroUnit_1"},
        {.id = 2, .name = "虎哥", .crit = 0.05f, .moveSpeed = 6, .attackScope = 5, .attackEmitter = 102,
         .attack = 28, .attackGrow = 5.6f, .hp = 180, .hpGrow = 36, .skillId = 202, .unlockStage = 4,
         .abilityArr = {10203, 10104, 11006, 10304},
         .moveActionArr = {400001, 202002, 300001, 100001},
         .stopActionArr = {400001, 300001, 200035, 100001},
         .icon = "hero_2", .iconGray = "hero_2_2", .showPrefab = "HeroShowUnit_2", .battlePrefab = "HeroUnit_2"},
        {.id = 3, .name = "梅莉", .crit = 0.05f, .moveSpeed = 6, .attackScope = 7, .attackEmitter = 103,
         .attack = 33, .attackGrow = 6.6f, .hp = 130, .hpGrow = 26, .skillId = 203, .unlockStage = 9,
         .abilityArr = {10604, 10504, 10103, 11106},
         .moveActionArr = {400001, 202003, 300001, 100001},
         .stopActionArr = {400001, 300001, 200036, 100001},
         .icon = "hero_3", .iconGray = "hero_3_2", .showPrefab = "HeroShowUnit_3", .battlePrefab = "HeroUnit_3"},
        {.id = 4, .name = "小罗斯", .crit = 0.05f, .moveSpeed = 6, .attackScope = 6, .attackEmitter = 104,
         .attack = 32, .attackGrow = 6.4f, .hp = 135, .hpGrow = 27, .skillId = 204, .unlockStage = 15,
         .abilityArr = {10505, 10907, 11508, 10205},
         .moveActionArr = {400001, 202004, 300001, 100001},
         .stopActionArr = {400001, 300001, 200037, 100001},
         .icon = "hero_4", .iconGray = "hero_4_2", .showPrefab = "HeroShowUnit_4", .battlePrefab = "HeroUnit_4"},
    };
}
