#pragma once

// The stages of an attack: none, wind-up (before the shot), recovery (after it).
enum class EAttackStage : int {
    none = 0,
    before = 1,
    after = 2,
};
