#pragma once

// The combat attributes of a fighter. The values are the ids of the attribute-type table and
// the keys of every fighter's base and final attribute maps; they are not contiguous.
enum class EAttrType : int {
    attack = 1,
    hp = 2,
    crit = 3,
    moveSpeed = 4,
    defence = 5,
    attackSpeedUp = 6,
    tough = 7,
    attackScope = 8,
    fireUp = 9,
    iceUp = 10,
    lighteUp = 11,
    poisoneUp = 12,
    shadoweUp = 13,
    heartRateUp = 14,
    heratHpUp = 15,
    attackUp = 101,
    hpUp = 102,
    moveSpeedUp = 104,
};
