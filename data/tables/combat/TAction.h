#pragma once

#include <vector>

// One action of a fighter's behaviour. The id's leading digit is the family: 1 idle, 2 attack,
// 3 run, 4 die, 5 escape.
//
// Attack rows: typeInfo = {distance (not read: the fighter's attackScope is the range),
// cooldown, wind-up, recovery}. The attack's clock runs at (1 + attackSpeedUp); the emitters
// fire at the wind-up, the action ends at wind-up + recovery, and a new attack may begin at
// cooldown + wind-up + recovery. Escape rows: typeInfo = {wait after spawn, duration}.
//
// The id 200037 stands twice; look-ups return the first row (hero 4's standing attack).
struct TAction {
    int id = 0;
    int type = 0;                   // EAction: 1 idle, 2 attack, 3 run, 4 die, 5 escape
    std::vector<float> typeInfo{};    // empty for idle, run and die
    int miniType = 0;               // attack kind: 0 plain, 1 sprint after the shot, 2 walk (heroes)
    std::vector<float> miniTypeInfo{};  // sprint: {speed, seconds}; empty otherwise
    int index = 0;                  // running number within the family; not read
    std::vector<int> emitterArr{};    // TEmitter ids fired at the shot; empty outside attacks
    std::vector<int> beginTrigger{};  // {1, TWarn id} shown when the attack begins; empty for none

    static std::vector<TAction> create();
};
