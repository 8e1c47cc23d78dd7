#pragma once

#include <string>
#include <vector>

// An attack warning: a marker that fills over lifeTime where an attack is about to land. Its
// template is "Warn_" + type (1 circle, 2 strip, 3 line).
struct TWarn {
    int id = 0;
    int type = 0;
    int index = 0;        // not read
    float lifeTime = 0;   // seconds the marker shows
    float scale = 0;      // x and y scale of the marker
    float length = 0;     // strip width (type 2) or line length (type 3); 0 for circles
    std::string prefab{};   // "Warn_" + type
    std::string describe{}; // designer label; not read

    static std::vector<TWarn> create();
};
