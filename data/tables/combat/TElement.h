#pragma once

#include <string>
#include <vector>

// One skill element (1 fire, 2 ice, 3 lightning, 4 poison, 5 shadow). Element e's skills take
// their damage bonus from attribute e + 8.
struct TElement {
    int id = 0;
    std::string name{};
    std::string icon{};     // small badge on skill cards and boxes
    std::string iconBig{};  // picture of the skill information screen

    static std::vector<TElement> create();
};
