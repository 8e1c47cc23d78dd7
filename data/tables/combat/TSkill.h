#pragma once

#include <string>
#include <vector>

// A skill: 36 orb skills (type 1) owned as chapters are reached and picked in battle, and one
// own skill per hero (type 2). When its trigger event happens and a roll below its chance
// succeeds it fires every emitter of emitterArr, each id raised by the fighter's variant of
// this skill (0 to 2; hero skills never have one).
struct TSkill {
    int id = 0;
    std::string name{};
    int type = 0;                 // 1 orb skill, 2 hero skill
    int element = 0;              // TElement id
    int index = 0;                // ordinal within the type; not read
    std::vector<int> emitterArr{};  // base TEmitter ids
    int triggerType = 0;          // ETrigger
    std::string icon{};
    int unLockStage = 0;          // orb skills: chapter to reach; hero skills: 999
    int scrollId = 0;             // TMaterial id of the skill's orb (id + 100); 0 for hero skills
    std::vector<int> ratioArr{};    // chance in percent by quality 1 to 6
    std::string describe{};

    static std::vector<TSkill> create();
};
