#pragma once

#include <string>
#include <vector>

// One kind of bullet: projectiles, hit zones, beams, falling and lobbed shots, explosions and
// the zones traps and skills leave behind. The behaviour on the template at prefab moves it and
// reads typeInfo and otherInfo in its own layout; type records that behaviour's family
// (1 straight, 2 falling, 3 homing, 4 boomerang, 5 timed pulses, 6 lobbed, 7 beam, 8 wave).
//
// An empty array stands for an absent one. Ids of other tables stored in float arrays (effect
// ids, follow-up emitter ids) are read back by rounding up. Every bullet of an id shares its
// row and never writes to it.
//
// Orb-skill bullets come in triples b, b+1, b+2 (the skill variants 0 to 2) on b's template:
// b+1 is b with at most one upgrade, b+2 is b+1 with 1.5 times its attack ratio and, where
// otherInfo names a follow-up emitter, the next follow-up id.
struct TBullet {
    int id = 0;
    std::string name{};                // designer label; not read
    int type = 0;                    // family 1 to 8; not read
    std::vector<float> typeInfo{};     // motion values by family; empty only in family 8
    std::vector<float> otherInfo{};    // values of a specialised behaviour (follow-up ids, scales, ranges)
    float attackRatio = 0;           // final attack = attackRatio x the emitter's attack; 0 never hits
    float scale = 0;                 // x and y scale at spawn
    float lifeTime = 0;              // seconds of physics time; <= 0 unlimited
    int totalHitTimes = 0;           // hit budget; <= 0 unlimited
    int hitTimes = 0;                // not read
    float hitOneInterval = 0;        // > 0: a unit staying inside is hit again after this many seconds
    int repelType = 0;               // ERepelType: 1 along the bullet's direction, 2 away from it
    float repel = 0;                 // knock-back per damaging hit; negative pulls
    bool isRotate = false;           // turned to its direction at spawn
    bool isHeroAttack = false;       // a first contact fires the hero's on-hit skills
    bool isFollow = false;           // moved onto its owner every frame
    int warnId = 0;                  // > 0: TWarn shown at the target point at spawn
    std::string hitClip{};             // non-empty: every damaging hit plays a random hit sound
    std::vector<float> hitEffect{};    // {TEffect id, scale} at the hit unit, unless effects are reduced
    std::vector<float> removeEffect{};  // {TEffect id, scale} where the bullet leaves the battle
    std::string prefab{};
    std::vector<std::vector<int>> triggerArr{};  // rows {kind, TAbility id}: 1 lend on enter, 2 take on exit

    static std::vector<TBullet> create();
};
