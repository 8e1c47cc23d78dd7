#pragma once

// The action kinds (TAction type, TActionType id).
enum class EAction : int {
    idle = 1,
    attack = 2,
    run = 3,
    die = 4,
    escape = 5,
};
