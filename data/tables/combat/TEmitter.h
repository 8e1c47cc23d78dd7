#pragma once

#include <string>
#include <vector>

// An emitter: the short-lived battle object that fires bullets. The battle supplies start and
// target point, direction, attack, crit, camp and owner; the row supplies the pattern, timing,
// aiming and template. Every row fires the bullet row of its own id.
//
// typeInfo by type: 1 fan {angleInterval, radius, dirType (rounded up: 0 along the spawn
// direction, 1 a random angle per shot, else angle 0)}; 2 area {radius, isThrow (> 0)};
// 3 ring {angleInterval, radius, rotateSpeed (degrees per second)}.
struct TEmitter {
    int id = 0;
    std::string name{};
    int type = 0;                  // 1 fan, 2 area, 3 ring
    std::vector<float> typeInfo{};
    std::vector<float> otherInfo{};  // moving fan {speed}; chain {links, reach}; empty otherwise
    float lifeTime = 0;            // seconds of scaled time; 0 = gone after its single shot
    float shotInterval = 0;        // > 0: shotTimes shots, the first one interval after the start
    int shotTimes = 0;
    int bulletNum = 0;             // bullets per shot (the chain counts links instead)
    float targetScope = 0;         // > 0: re-aims every frame at the monster nearest the hero
    bool isFollow = false;         // stays on its owner and ends with the owner's death
    int bulletId = 0;              // TBullet id; equal to id in every row
    std::string shotClip{};          // "" in every row
    std::string prefab{};            // template carrying the behaviour

    static std::vector<TEmitter> create();
};
