#pragma once

#include <string>
#include <vector>

// A service item (item type 5); the only one switches ads off. It is granted by gift codes.
struct TServer {
    int id = 0;            // EServerType
    std::string name;
    int quality = 0;       // frame (TQuality)
    std::string icon;
    std::string describe;

    static std::vector<TServer> create();
};
