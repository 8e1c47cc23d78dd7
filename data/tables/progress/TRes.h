#pragma once

#include <string>
#include <vector>

// The resources (item type 1), ids EResType: gold, crystal, power, experience.
struct TRes {
    int id = 0;            // EResType
    std::string name;
    int quality = 0;       // frame (TQuality)
    std::string icon;
    std::string describe;

    static std::vector<TRes> create();
};
