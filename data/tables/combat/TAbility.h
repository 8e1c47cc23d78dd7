#pragma once

#include <string>
#include <vector>

// A passive modifier a fighter can hold. resultType 1 adds resultInfo = {EAttrType, delta} to
// the fighter's base attribute while held (the attribute is read back by truncation);
// resultType 2 puts the skill resultInfo = {TSkill id} once more into the fighter's
// skill-variant list, raising that skill's emitter ids by one.
struct TAbility {
    int id = 0;
    int moment = 0;                // 1 = applied when added; every row
    std::string condition{};         // empty in every row
    std::string icon{};              // HUD sprite while held by a hero; empty but for the balls
    float duration = 0;            // seconds of scaled time; 0 = until its source takes it away
    int resultType = 0;            // 1 attribute change, 2 skill variant
    std::vector<float> resultInfo{};
    std::string describe{};          // text on the equipment and hero screens

    static std::vector<TAbility> create();
};
