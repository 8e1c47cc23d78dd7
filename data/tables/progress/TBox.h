#pragma once

#include <string>
#include <vector>

// A kind of skill box (1-3). The three offered boxes are drawn by weight, each with an element;
// the box picture is "box_" + id + element.
struct TBox {
    int id = 0;
    std::string name;
    int dropCount = 0;  // skill orbs in the box
    int quality = 0;    // frame (TQuality.skillRect)
    std::string icon;   // only preloaded
    int weight = 0;

    static std::vector<TBox> create();
};
