#pragma once

// The action kinds (TAction type, TActionType id).
enum class EAction : int {
    idle = 1,
    attack = 2,
    run = 3,
    die = 4,
    escape = 5,
};

// The stages of an attack: none, wind-up (before the shot), recovery (after it).
enum class EAttackStage : int {
    none = 0,
    before = 1,
    after = 2,
};
