#pragma once

// The class of a monster (TMonster::type, the id of its TMonsterType row).
enum class EMonsterType : int {
    normal = 1,
    elite = 2,  // only elites may drop ability balls
    boss = 3,   // no monster row has it
};
