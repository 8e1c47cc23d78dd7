#pragma once

#include <string>
#include <vector>

// A day (1-7) of the sign-in cycle. Tools in a reward are expanded anew at each sign-in.
struct TSign {
    int id = 0;
    std::string title;
    std::string rewardArr;  // "type,id,count;..."

    static std::vector<TSign> create();
};
