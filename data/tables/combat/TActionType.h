#pragma once

#include <string>
#include <vector>

// The skeletal animation played on track 0 whenever an action of this kind becomes current.
struct TActionType {
    int id = 0;  // EAction: 1 idle, 2 attack, 3 run, 4 die, 5 escape
    std::string name{};
    std::string ani{};
    bool isLoop = false;

    static std::vector<TActionType> create();
};
