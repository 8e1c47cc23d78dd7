#pragma once

#include <string>
#include <vector>

// A challenge entry (eChallengeType: tower, endless, element) and the card it is shown on.
struct TChallenge {
    int id = 0;           // eChallengeType
    std::string name;     // card title
    std::string prefab;   // unit tag and template address of the card

    static std::vector<TChallenge> create();
};
