#pragma once

// The battle events on which a skill may fire (TSkill::triggerType).
enum class ETrigger : int {
    onAttack = 1,  // the hero's attack action fires
    onHit = 2,     // a bullet of the hero's basic attack first touches an enemy
    beHit = 3,     // the hero takes damage; no skill uses it
};
