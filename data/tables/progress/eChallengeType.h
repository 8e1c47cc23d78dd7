#pragma once

// The challenge entries; also the ids of TChallenge.
enum class eChallengeType : int {
    tower = 1,
    endless = 2,
    element = 3,
};
