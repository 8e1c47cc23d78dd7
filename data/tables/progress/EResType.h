#pragma once

// The resources; also the ids of TRes.
enum class EResType : int {
    gold = 1,
    crystal = 2,
    power = 3,
    exp = 4,  // player experience
};
